#include "kernel/szene.h"

#include <algorithm>

#include "kernel/pruefung.h"

namespace glimmo {

szene::szene() {
    objekte_.reserve(1024);
    ordnung_.reserve(1024);
    frei_.reserve(64);
}

bild_nr szene::erzeuge(asset_id asset) {
    bild_nr nr;
    if (!frei_.empty()) {
        nr = frei_.back();
        frei_.pop_back();
    } else {
        nr = static_cast<bild_nr>(objekte_.size());
        objekte_.emplace_back();
    }
    bild& b = objekte_[static_cast<size_t>(nr)];
    b = bild{};
    b.asset = asset;
    b.lebt = true;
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

void szene::als_teil(bild_nr nr, bild_nr clip, int16_t von, int16_t bis) {
    if (!gibt_es(nr)) return;
    bild& b = objekte_[static_cast<size_t>(nr)];
    b.teil_von = clip;
    b.von_frame = von;
    b.bis_frame = bis;
}

void szene::setze_text(bild_nr nr, std::string_view text) {
    if (gibt_es(nr)) objekte_[static_cast<size_t>(nr)].text.assign(text);
}

bool szene::gezeigt(bild_nr nr) const {
    if (!gibt_es(nr)) return false;
    const bild& b = objekt(nr);
    if (!b.im_bild) return false;
    if (b.teil_von == kein_bild) return true;
    if (!gezeigt(b.teil_von)) return false;
    const int16_t f = objekt(b.teil_von).frame;
    return f >= b.von_frame && f <= b.bis_frame;
}

int32_t szene::tiefe(bild_nr nr) const {
    auto it = std::find(ordnung_.begin(), ordnung_.end(), nr);
    return it == ordnung_.end() ? -1 : static_cast<int32_t>(it - ordnung_.begin());
}

void szene::einfuegen(bild_nr nr, size_t tiefe) {
    auto it = std::find(ordnung_.begin(), ordnung_.end(), nr);
    GLIMMO_PRUEFE(it != ordnung_.end(), "inserting a missing picture %d", nr);
    if (it == ordnung_.end()) return;
    ordnung_.erase(it);
    tiefe = std::min(tiefe, ordnung_.size());
    ordnung_.insert(ordnung_.begin() + static_cast<std::ptrdiff_t>(tiefe), nr);
}

void szene::entferne(bild_nr nr) {
    if (!gibt_es(nr)) return;
    objekte_[static_cast<size_t>(nr)].lebt = false;
    ordnung_.erase(std::find(ordnung_.begin(), ordnung_.end(), nr));
    frei_.push_back(nr);
}

bild_nr szene::letztes_von(asset_id asset) const {
    for (auto it = ordnung_.rbegin(); it != ordnung_.rend(); ++it)
        if (objekte_[static_cast<size_t>(*it)].asset == asset) return *it;
    return kein_bild;
}

}  // namespace glimmo
