/*
 * Answers the machine's requests for start parameters and random numbers, and draws the notice
 * line. The line is typeset once per change in setze and kept as a texture, which zeichne copies
 * into the window on each drawing.
 */
#include "platform/sdl/wirt_sdl.h"

#include <SDL.h>

#include <chrono>

#include "platform/sdl/leinwand.h"
#include "platform/sdl/schrift.h"

namespace glimmo::sdl {

std::optional<std::string> wirt_sdl::startparameter(std::string_view name) const {
    auto it = parameter_.find(name);
    if (it == parameter_.end()) return std::nullopt;
    return it->second;
}

zufall_uhr::zufall_uhr()
    : mt_(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
          static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {}

double zufall_uhr::naechste() {
    // Dropping 11 of 64 bits leaves 53, as many as a double holds exactly; the largest result is 1
    // - 2^-53, so 1 itself never comes out.
    return static_cast<double>(mt_() >> 11) * 0x1.0p-53;  // 53 random bits in [0, 1)
}

hinweis_zeile::~hinweis_zeile() {
    if (textur_) SDL_DestroyTexture(textur_);
}

bool hinweis_zeile::setze(std::string_view text) {
    if (text == text_) return false;
    text_ = text;
    if (textur_) SDL_DestroyTexture(textur_);
    // Cleared before the early returns below, so that zeichne draws nothing for an empty or failed
    // line.
    textur_ = nullptr;
    if (text_.empty()) return true;
    const gesetzt g = schrift_.setze(text_, farbe{255, 226, 150, 255}, 400, 16, false);
    const rechteck innen = g.bild.inhalt();
    if (innen.leer()) return true;  // no font: standard error has said it all the same
    constexpr int rand = 5;
    leinwand bild(innen.b + 2 * rand, innen.h + 2 * rand);
    const farbe grund{0, 0, 0, 176};
    bild.rundrechteck(0, 0, static_cast<float>(bild.breite()), static_cast<float>(bild.hoehe()), 4, grund, grund);
    // Moves the ink's corner to the margin: ink starting at column 7 is shifted by -2 and lands at
    // 5.
    bild.lege_bild(g.bild, rand - innen.x, rand - innen.y);
    textur_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, bild.breite(),
                                bild.hoehe());
    if (!textur_) return true;
    SDL_UpdateTexture(textur_, nullptr, bild.pixel().data(), bild.breite() * 4);
    SDL_SetTextureBlendMode(textur_, SDL_BLENDMODE_BLEND);
    breite_ = bild.breite();
    hoehe_ = bild.hoehe();
    return true;
}

void hinweis_zeile::zeichne() const {
    if (!textur_) return;
    int b = 0, h = 0;
    SDL_GetRendererOutputSize(r_, &b, &h);
    const SDL_Rect ziel{4, h - hoehe_ - 4, breite_, hoehe_};
    SDL_RenderCopy(r_, textur_, nullptr, &ziel);
}

}  // namespace glimmo::sdl
