#include "kernel/szene.h"

#include <algorithm>

#include "kernel/clip.h"
#include "kernel/pruefung.h"

namespace glimmo {

szene::szene() {
    objekte_.reserve(1024);
    texte_.reserve(1024);
    platz_.reserve(1024);
    ordnung_.reserve(1024);
    frei_.reserve(64);
    laeufe_.reserve(32);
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
        platz_.push_back(-1);
    }
    bild& b = objekte_[static_cast<size_t>(nr)];
    b = bild{};
    b.asset = asset;
    b.lebt = true;
    platz_[static_cast<size_t>(nr)] = static_cast<int32_t>(ordnung_.size());
    ordnung_.push_back(nr);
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
    if (gibt_es(nr)) objekte_[static_cast<size_t>(nr)].frame = frame;
}

void szene::zeige_frames_von(bild_nr nr, const clip& c) {
    if (!gibt_es(nr)) return;
    const auto lauf = std::find(laeufe_.begin(), laeufe_.end(), &c);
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
    if (!gezeigt(b.teil_von)) return false;
    const int16_t f = objekt(b.teil_von).frame;
    return f >= b.von_frame && f <= b.bis_frame;
}

int32_t szene::tiefe(bild_nr nr) const {
    if (nr < 0 || static_cast<size_t>(nr) >= platz_.size()) return -1;
    return platz_[static_cast<size_t>(nr)];
}

void szene::nummeriere(size_t von, size_t bis) {
    for (size_t i = von; i <= bis; ++i) platz_[static_cast<size_t>(ordnung_[i])] = static_cast<int32_t>(i);
}

void szene::einfuegen(bild_nr nr, size_t tiefe) {
    const int32_t jetzt = this->tiefe(nr);
    GLIMMO_PRUEFE(jetzt >= 0, "inserting a missing picture %d", nr);
    if (jetzt < 0) return;
    const auto von = static_cast<size_t>(jetzt);
    const size_t nach = std::min(tiefe, ordnung_.size() - 1);
    const auto anfang = ordnung_.begin();
    if (nach < von) {
        std::rotate(anfang + static_cast<std::ptrdiff_t>(nach), anfang + static_cast<std::ptrdiff_t>(von),
                    anfang + static_cast<std::ptrdiff_t>(von) + 1);
        nummeriere(nach, von);
    } else if (nach > von) {
        std::rotate(anfang + static_cast<std::ptrdiff_t>(von), anfang + static_cast<std::ptrdiff_t>(von) + 1,
                    anfang + static_cast<std::ptrdiff_t>(nach) + 1);
        nummeriere(von, nach);
    }
}

void szene::entferne(bild_nr nr) {
    if (!gibt_es(nr)) return;
    bild& b = objekte_[static_cast<size_t>(nr)];
    b.lebt = false;
    b.lauf = -1;
    const auto p = static_cast<size_t>(platz_[static_cast<size_t>(nr)]);
    ordnung_.erase(ordnung_.begin() + static_cast<std::ptrdiff_t>(p));
    platz_[static_cast<size_t>(nr)] = -1;
    if (p < ordnung_.size()) nummeriere(p, ordnung_.size() - 1);
    frei_.push_back(nr);
}

bild_nr szene::letztes_von(asset_id asset) const {
    for (auto it = ordnung_.rbegin(); it != ordnung_.rend(); ++it)
        if (objekte_[static_cast<size_t>(*it)].asset == asset) return *it;
    return kein_bild;
}

}  // namespace glimmo
