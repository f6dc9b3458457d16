/*
 * Keeps picture records in slots addressed by handle, and the draw order apart from them as blocks
 * of handles. Slots are recycled through frei_, so a handle can later mean another picture.
 * Changes of order go through setze_ein() and nimm_heraus(), which keep block_von_, anzahl_ and
 * the blocks in step and mark the flat list of zeichenfolge() stale. A picture tied to a clip gets
 * its frame through laeufe_ when it is read.
 */
#include "kernel/szene.h"

#include <algorithm>

#include "kernel/clip.h"
#include "kernel/pruefung.h"

namespace glimmo {

szene::szene() {
    objekte_.reserve(1024);
    texte_.reserve(1024);
    block_von_.reserve(1024);
    ordnung_.reserve(1024);
    frei_.reserve(64);
    laeufe_.reserve(32);
    bloecke_.reserve(64);
    folge_.reserve(64);
    freie_bloecke_.reserve(64);
    // One place beyond the limit, because setze_ein() inserts before it splits: a block briefly
    // holds 65 handles.
    bloecke_.emplace_back().reserve(block_groesse + 1);
    // folge_ holds at least one block from here on; setze_ein() reads its first entry even in an
    // empty scene.
    folge_.push_back(0);
}

bild_nr szene::erzeuge(asset_id asset) {
    bild_nr nr;
    if (!frei_.empty()) {
        nr = frei_.back();
        frei_.pop_back();
        texte_[static_cast<size_t>(nr)].clear();
    } else {
        nr = static_cast<bild_nr>(objekte_.size());
        objekte_.emplace_back();
        texte_.emplace_back();
        block_von_.push_back(-1);
    }
    bild& b = objekte_[static_cast<size_t>(nr)];
    // Wipes what a recycled slot still holds, such as its place, frame and part range.
    b = bild{};
    b.asset = asset;
    b.lebt = true;
    setze_ein(nr, anzahl());
    return nr;
}

bool szene::gibt_es(bild_nr nr) const {
    return nr >= 0 && static_cast<size_t>(nr) < objekte_.size() &&
           objekte_[static_cast<size_t>(nr)].lebt;
}

void szene::platziere(bild_nr nr, float x, float y) {
    GLIMMO_PRUEFE(gibt_es(nr), "placing a missing picture %d", nr);
    if (!gibt_es(nr)) return;
    objekte_[static_cast<size_t>(nr)].x = x;
    objekte_[static_cast<size_t>(nr)].y = y;
}

void szene::zeige(bild_nr nr, bool im_bild) {
    GLIMMO_PRUEFE(gibt_es(nr), "showing a missing picture %d", nr);
    if (!gibt_es(nr)) return;
    objekte_[static_cast<size_t>(nr)].im_bild = im_bild;
}

void szene::setze_frame(bild_nr nr, int16_t frame) {
    // Lasts only while the picture has no clip: with lauf set, objekt() overwrites the frame on
    // the next read.
    if (gibt_es(nr)) objekte_[static_cast<size_t>(nr)].frame = frame;
}

void szene::zeige_frames_von(bild_nr nr, const clip& c) {
    if (!gibt_es(nr)) return;
    const auto lauf = std::find(laeufe_.begin(), laeufe_.end(), &c);
    // For a clip not yet listed this is the old size, the very index push_back() then gives it. It
    // must come first, as push_back() invalidates `lauf`.
    objekte_[static_cast<size_t>(nr)].lauf = static_cast<int16_t>(lauf - laeufe_.begin());
    if (lauf == laeufe_.end()) laeufe_.push_back(&c);
}

int16_t szene::clip_frame(int16_t lauf) const {
    return static_cast<int16_t>(laeufe_[static_cast<size_t>(lauf)]->frame());
}

void szene::als_teil(bild_nr nr, bild_nr clip, int16_t von, int16_t bis) {
    if (!gibt_es(nr)) return;
    bild& b = objekte_[static_cast<size_t>(nr)];
    b.teil_von = clip;
    b.von_frame = von;
    b.bis_frame = bis;
}

void szene::setze_text(bild_nr nr, std::string_view text) {
    if (gibt_es(nr)) texte_[static_cast<size_t>(nr)].assign(text);
}

bool szene::gezeigt(bild_nr nr) const {
    if (!gibt_es(nr)) return false;
    const bild& b = objekte_[static_cast<size_t>(nr)];
    if (!b.im_bild) return false;
    if (b.teil_von == kein_bild) return true;
    // The owner can be a part itself, so this climbs to a picture without one; the chain must not
    // form a loop.
    if (!gezeigt(b.teil_von)) return false;
    const int16_t f = objekt(b.teil_von).frame;
    return f >= b.von_frame && f <= b.bis_frame;
}

// --- the draw order ------------------------------------------------------------------

szene::stelle szene::finde(bild_nr nr) const {
    // Needs a picture that is in the draw order: with -1 the search below would find no matching
    // block.
    const int32_t block = block_von_[static_cast<size_t>(nr)];
    size_t f = 0;
    while (folge_[f] != block) ++f;
    const std::vector<bild_nr>& b = bloecke_[static_cast<size_t>(block)];
    return {f, static_cast<size_t>(std::find(b.begin(), b.end(), nr) - b.begin())};
}

void szene::setze_ein(bild_nr nr, size_t tiefe) {
    // The block that holds position `tiefe`; the last one for a place on top.
    size_t f = 0;
    // With blocks of 40 and 30, depth 50 becomes place 10 in the second; depth 40 stays in the
    // first, at its end.
    while (f + 1 < folge_.size() && tiefe > bloecke_[static_cast<size_t>(folge_[f])].size()) {
        tiefe -= bloecke_[static_cast<size_t>(folge_[f])].size();
        ++f;
    }
    const int32_t id = folge_[f];
    std::vector<bild_nr>& b = bloecke_[static_cast<size_t>(id)];
    b.insert(b.begin() + static_cast<std::ptrdiff_t>(std::min(tiefe, b.size())), nr);
    block_von_[static_cast<size_t>(nr)] = id;
    ++anzahl_;
    ordnung_gilt_ = false;
    if (b.size() <= block_groesse) return;
    // A full block splits: its upper half goes to a block of its own, right above.
    int32_t neu;
    if (!freie_bloecke_.empty()) {
        neu = freie_bloecke_.back();
        freie_bloecke_.pop_back();
    } else {
        neu = static_cast<int32_t>(bloecke_.size());
        bloecke_.emplace_back().reserve(block_groesse + 1);
    }
    // Looked up afresh, since emplace_back() may have moved the blocks and left `b` dangling.
    std::vector<bild_nr>& unten = bloecke_[static_cast<size_t>(id)];
    std::vector<bild_nr>& oben = bloecke_[static_cast<size_t>(neu)];
    // Of 65 handles, 32 stay and 33 move up.
    const auto mitte = unten.begin() + static_cast<std::ptrdiff_t>(unten.size() / 2);
    oben.assign(mitte, unten.end());
    unten.erase(mitte, unten.end());
    for (bild_nr o : oben) block_von_[static_cast<size_t>(o)] = neu;
    folge_.insert(folge_.begin() + static_cast<std::ptrdiff_t>(f) + 1, neu);
}

void szene::nimm_heraus(bild_nr nr) {
    const stelle st = finde(nr);
    const int32_t id = folge_[st.folge];
    std::vector<bild_nr>& b = bloecke_[static_cast<size_t>(id)];
    b.erase(b.begin() + static_cast<std::ptrdiff_t>(st.index));
    block_von_[static_cast<size_t>(nr)] = -1;
    --anzahl_;
    ordnung_gilt_ = false;
    // An emptied block leaves the row and its number is reused; the last one stays even when
    // empty.
    if (b.empty() && folge_.size() > 1) {
        folge_.erase(folge_.begin() + static_cast<std::ptrdiff_t>(st.folge));
        freie_bloecke_.push_back(id);
    }
}

int32_t szene::tiefe(bild_nr nr) const {
    if (nr < 0 || static_cast<size_t>(nr) >= block_von_.size() || block_von_[static_cast<size_t>(nr)] < 0)
        return -1;
    const stelle st = finde(nr);
    size_t t = st.index;
    for (size_t f = 0; f < st.folge; ++f) t += bloecke_[static_cast<size_t>(folge_[f])].size();
    return static_cast<int32_t>(t);
}

void szene::einfuegen(bild_nr nr, size_t tiefe) {
    const bool drin = this->tiefe(nr) >= 0;
    GLIMMO_PRUEFE(drin, "inserting a missing picture %d", nr);
    if (!drin) return;
    // Taken out first, so `tiefe` counts the other pictures only: of 10, 9 remain and depth 9 is
    // the top.
    nimm_heraus(nr);
    setze_ein(nr, std::min(tiefe, anzahl()));
}

void szene::entferne(bild_nr nr) {
    if (!gibt_es(nr)) return;
    bild& b = objekte_[static_cast<size_t>(nr)];
    b.lebt = false;
    // Cuts the tie to the clip, so reading the dead record no longer asks it for a frame.
    b.lauf = -1;
    nimm_heraus(nr);
    frei_.push_back(nr);
}

// The reference is to a shared buffer, refilled by the first call after a change of order.
const std::vector<bild_nr>& szene::zeichenfolge() const {
    if (!ordnung_gilt_) {
        ordnung_.clear();
        for (int32_t id : folge_) {
            const std::vector<bild_nr>& b = bloecke_[static_cast<size_t>(id)];
            ordnung_.insert(ordnung_.end(), b.begin(), b.end());
        }
        ordnung_gilt_ = true;
    }
    return ordnung_;
}

// Walks the draw order from the top down, so among several matches the topmost is returned.
bild_nr szene::letztes_von(asset_id asset) const {
    for (auto f = folge_.rbegin(); f != folge_.rend(); ++f) {
        const std::vector<bild_nr>& b = bloecke_[static_cast<size_t>(*f)];
        for (auto it = b.rbegin(); it != b.rend(); ++it)
            if (objekte_[static_cast<size_t>(*it)].asset == asset) return *it;
    }
    return kein_bild;
}

}  // namespace glimmo
