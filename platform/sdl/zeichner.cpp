#include "platform/sdl/zeichner.h"

#include <SDL.h>
#include <SDL_image.h>

#include <vector>

#include "machine/layout.h"
#include "platform/sdl/zeiger.h"

namespace glimmo::sdl {

namespace {
constexpr SDL_Color gehaeuse{22, 18, 34, 255};  // the cabinet behind every picture
}

zeichner::zeichner(SDL_Renderer* r, const bildvorrat& bilder, schrift& s)
    : r_(r), bilder_(bilder), texte_(r, s) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // smooth scaling of the face copy
    gesicht_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, gesicht_breite,
                                 gesicht_hoehe);
}

zeichner::~zeichner() {
    if (gesicht_) SDL_DestroyTexture(gesicht_);
}

bool zeichner::zeichne(const szene& s, bool fuellen) {
    if (!gesicht_ || SDL_SetRenderTarget(r_, gesicht_) != 0) return false;
    bool ok = SDL_SetRenderDrawColor(r_, gehaeuse.r, gehaeuse.g, gehaeuse.b, gehaeuse.a) == 0 &&
              SDL_RenderClear(r_) == 0;
    for (const bild_nr nr : s.zeichenfolge()) {
        if (!s.gezeigt(nr)) continue;
        const bild& b = s.objekt(nr);
        const bild_textur& t = bilder_.frame(b.asset, b.frame);
        if (t.textur && !t.inhalt.leer()) {
            const SDL_FRect ziel{b.x, b.y, static_cast<float>(t.breite), static_cast<float>(t.hoehe)};
            ok = SDL_RenderCopyF(r_, t.textur, nullptr, &ziel) == 0 && ok;
        }
        const text_textur* text = texte_.fuer(nr, b);
        if (!text || !text->textur) continue;
        const SDL_FRect ziel{b.x + text->x, b.y + text->y, static_cast<float>(text->breite),
                             static_cast<float>(text->hoehe)};
        ok = SDL_RenderCopyF(r_, text->textur, nullptr, &ziel) == 0 && ok;
    }
    ok = SDL_SetRenderTarget(r_, nullptr) == 0 && ok;
    int breite = 0, hoehe = 0;
    SDL_GetRendererOutputSize(r_, &breite, &hoehe);
    const gesicht_lage l = lage_im_fenster(breite, hoehe, fuellen);
    const SDL_FRect ziel{l.x, l.y, l.b, l.h};
    ok = SDL_SetRenderDrawColor(r_, 0, 0, 0, 255) == 0 && SDL_RenderClear(r_) == 0 && ok;
    ok = SDL_RenderCopyF(r_, gesicht_, nullptr, &ziel) == 0 && ok;
    return ok;
}

void zeichner::zeige() { SDL_RenderPresent(r_); }

bool zeichner::bildschirmfoto(const std::string& datei) const {
    if (!gesicht_ || SDL_SetRenderTarget(r_, gesicht_) != 0) return false;
    std::vector<uint32_t> pixel(static_cast<size_t>(gesicht_breite) * gesicht_hoehe);
    const bool gelesen = SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixel.data(),
                                              gesicht_breite * 4) == 0;
    SDL_SetRenderTarget(r_, nullptr);
    if (!gelesen) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixel.data(), gesicht_breite, gesicht_hoehe, 32,
                                                        gesicht_breite * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    const bool bmp = datei.size() >= 4 && datei.compare(datei.size() - 4, 4, ".bmp") == 0;
    const bool ok = (bmp ? SDL_SaveBMP(s, datei.c_str()) : IMG_SavePNG(s, datei.c_str())) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace glimmo::sdl
