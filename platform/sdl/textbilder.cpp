/*
 * Keeps one entry per object number and compares its asset and text at every request, so that an
 * unchanged text costs a comparison and no typesetting. A changed one is set in the field its
 * asset's look prescribes, uploaded as a texture and placed relative to the object.
 */
#include "platform/sdl/textbilder.h"

#include <SDL.h>

#include "platform/sdl/aussehen.h"
#include "platform/sdl/maler.h"

namespace glimmo::sdl {

namespace {

// The smallest size, in face pixels, of a text set as lines: readable on a
// window that shows the face at half its size.
constexpr int kleinste_zeile = 16;

}  // namespace

textbilder::textbilder(SDL_Renderer* r, schrift& s) : r_(r), schrift_(s) { eintraege_.reserve(64); }

textbilder::~textbilder() {
    for (eintrag& e : eintraege_)
        if (e.t.textur) SDL_DestroyTexture(e.t.textur);
}

// The pointer leads into eintraege_: a later call with a higher number may move the entries and
// leave it dangling.
const text_textur* textbilder::fuer(bild_nr nr, const bild& b, const std::string& text) {
    if (text.empty() || nr < 0) return nullptr;
    const auto i = static_cast<size_t>(nr);
    if (i >= eintraege_.size()) eintraege_.resize(i + 1);  // only for an object not seen before
    eintrag& e = eintraege_[i];
    if (!e.belegt || e.asset != b.asset || e.text != text) setze(e, b, text);
    return &e.t;
}

void textbilder::setze(eintrag& e, const bild& b, const std::string& text) {
    ++gesetzt_;
    if (e.t.textur) SDL_DestroyTexture(e.t.textur);
    e.t = {};
    // Noted before the outcome is known, so a text that yields no picture is not set again on
    // every request.
    e.belegt = true;
    e.asset = b.asset;
    e.text = text;
    const aussehen a = aussehen_fuer(bild_info(b.asset).name);
    textfeld f = a.feld;
    // A look without a usable text field gives the text its whole area.
    if (f.b <= 0 || f.h <= 0) f = {0, 0, a.breite, a.hoehe, f.f};
    const gesetzt w = f.zeilen > 0 ? schrift_.setze_zeilen(text, f.f, f.b, f.h, f.zeilen, kleinste_zeile)
                                   : schrift_.setze(text, f.f, f.b, f.h);
    if (w.bild.inhalt().leer()) return;
    e.t.textur = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w.bild.breite(),
                                   w.bild.hoehe());
    if (!e.t.textur) return;
    SDL_UpdateTexture(e.t.textur, nullptr, w.bild.pixel().data(), w.bild.breite() * 4);
    SDL_SetTextureBlendMode(e.t.textur, SDL_BLENDMODE_BLEND);
    const punkt p = text_platz(w, f.x, f.y, f.b, f.h);
    e.t.x = p.x;
    e.t.y = p.y;
    e.t.breite = w.bild.breite();
    e.t.hoehe = w.bild.hoehe();
}

}  // namespace glimmo::sdl
