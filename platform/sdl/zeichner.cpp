/*
 * Draws the scene into a texture, the face, and scales that into the window. sammle turns the
 * scene into a draw list in jetzt_; geaendert compares it with zuletzt_, the list the face was
 * last painted from, and yields the rectangle that differs. male then repaints that rectangle or
 * the whole face, and the result goes into the window, by way of a few remembered window pictures
 * when only a part changed. After each pass the lists are swapped, so zuletzt_ keeps matching the
 * face.
 */
#include "platform/sdl/zeichner.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>
#include <vector>

#include "machine/layout.h"
#include "platform/sdl/zeiger.h"

namespace glimmo::sdl {

namespace {
constexpr SDL_Color gehaeuse{22, 18, 34, 255};  // the cabinet behind every picture
}

zeichner::zeichner(SDL_Renderer* r, const bildvorrat& bilder, schrift& s)
    : r_(r), bilder_(bilder), texte_(r, s) {
    // SDL reads this hint when a texture is created, so it has to precede the face's creation.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // smooth scaling of the face copy
    gesicht_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, gesicht_breite,
                                 gesicht_hoehe);
    // Room for every picture of the face: a frame allocates nothing.
    for (auto* liste : {&jetzt_, &zuletzt_}) liste->reserve(2048);
    for (auto* marken : {&in_jetzt_, &in_zuletzt_}) marken->reserve(2048);
    SDL_RendererInfo info{};
    // The software renderer draws into a surface that keeps its content after presenting. Other
    // renderers promise no such thing, so for them im_fenster returns the whole window.
    fenster_bleibt_ = SDL_GetRendererInfo(r_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

zeichner::~zeichner() {
    if (gesicht_) SDL_DestroyTexture(gesicht_);
    for (fensterbild& f : fensterbilder_)
        if (f.textur) SDL_DestroyTexture(f.textur);
}

// Equal means the same pixels at the same place. flaeche is not compared because it is derived
// from the rest, nor is the text's size, which follows from the text and asset behind
// text_kennung.
bool zeichner::zug::operator==(const zug& z) const {
    return nr == z.nr && textur == z.textur && ziel.x == z.ziel.x && ziel.y == z.ziel.y && ziel.w == z.ziel.w &&
           ziel.h == z.ziel.h && text == z.text && text_kennung == z.text_kennung &&
           text_ziel.x == z.text_ziel.x && text_ziel.y == z.text_ziel.y;
}

namespace {

// The whole pixels a rectangle may touch, one more on each side for rounding.
SDL_Rect pixel_von(const SDL_FRect& r) {
    // A picture at x = 10.4 with width 5 ends at 15.4: x0 is 9, x1 is 17, and the area is 8 wide.
    const int x0 = static_cast<int>(std::floor(r.x)) - 1, y0 = static_cast<int>(std::floor(r.y)) - 1;
    const int x1 = static_cast<int>(std::ceil(r.x + r.w)) + 1, y1 = static_cast<int>(std::ceil(r.y + r.h)) + 1;
    return {x0, y0, x1 - x0, y1 - y0};
}

// An empty rectangle adds nothing, so a union can start from 0 x 0 without pulling in the corner
// at the origin.
SDL_Rect vereint(const SDL_Rect& a, const SDL_Rect& b) {
    if (a.w <= 0 || a.h <= 0) return b;
    if (b.w <= 0 || b.h <= 0) return a;
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

}  // namespace

// Keeps the scene's draw order, back to front, on which both male and the comparison in geaendert
// rely. An object with neither visible picture nor text gets no entry.
void zeichner::sammle(const szene& s) {
    jetzt_.clear();
    for (const bild_nr nr : s.zeichenfolge()) {
        if (!s.gezeigt(nr)) continue;
        const bild& b = s.objekt(nr);
        const bild_textur& t = bilder_.frame(b.asset, b.frame);
        zug z;
        z.nr = nr;
        if (t.textur && !t.inhalt.leer()) {
            z.textur = t.textur;
            z.ziel = {b.x, b.y, static_cast<float>(t.breite), static_cast<float>(t.hoehe)};
            z.flaeche = pixel_von(z.ziel);
        }
        if (const text_textur* text = texte_.fuer(nr, b, s.text(nr)); text && text->textur) {
            z.text = text->textur;
            z.text_ziel = {b.x + text->x, b.y + text->y, static_cast<float>(text->breite),
                           static_cast<float>(text->hoehe)};
            // A newly set text may get the address of the texture just destroyed, so the pointer
            // alone could hide a change. The hash tells the texts apart, and the asset is mixed
            // into its upper bits.
            z.text_kennung = std::hash<std::string_view>{}(s.text(nr)) ^ (uint64_t{b.asset} << 48);
            z.flaeche = vereint(z.flaeche, pixel_von(z.text_ziel));
        }
        if (z.textur || z.text) jetzt_.push_back(z);
    }
}

// Walks both lists side by side. From 1, 2, 3 to 1, 3, 4, object 1 pairs up, 2 is gone, 3 pairs up
// and 4 is new, so the area covers 2 and 4. From 1, 2 to 2, 1 neither head is missing from the
// other list, which means a new order. Returns false when the whole face should be painted;
// flaeche is then of no use to the caller.
bool zeichner::geaendert(SDL_Rect& flaeche) {
    // Each object seen in this pass is marked in the list it is in.
    if (++durchgang_ == 0) {
        std::fill(in_jetzt_.begin(), in_jetzt_.end(), 0u);
        std::fill(in_zuletzt_.begin(), in_zuletzt_.end(), 0u);
        durchgang_ = 1;
    }
    auto markiere = [this](std::vector<uint32_t>& m, const std::vector<zug>& l) {
        for (const zug& z : l) {
            const auto i = static_cast<size_t>(z.nr);
            if (i >= m.size()) m.resize(i + 1, 0u);  // only for an object not seen before
            m[i] = durchgang_;
        }
    };
    markiere(in_jetzt_, jetzt_);
    markiere(in_zuletzt_, zuletzt_);
    auto in = [this](const std::vector<uint32_t>& m, bild_nr nr) {
        return static_cast<size_t>(nr) < m.size() && m[static_cast<size_t>(nr)] == durchgang_;
    };
    flaeche = {0, 0, 0, 0};
    size_t i = 0, j = 0;
    while (i < zuletzt_.size() || j < jetzt_.size()) {
        if (i < zuletzt_.size() && j < jetzt_.size() && zuletzt_[i].nr == jetzt_[j].nr) {
            // The old area belongs in it as well, since what lay beneath the picture there must be
            // painted again.
            if (!(zuletzt_[i] == jetzt_[j])) flaeche = vereint(vereint(flaeche, zuletzt_[i].flaeche), jetzt_[j].flaeche);
            ++i, ++j;
        } else if (i < zuletzt_.size() && !in(in_jetzt_, zuletzt_[i].nr)) {
            flaeche = vereint(flaeche, zuletzt_[i++].flaeche);  // gone from view
        } else if (j < jetzt_.size() && !in(in_zuletzt_, jetzt_[j].nr)) {
            flaeche = vereint(flaeche, jetzt_[j++].flaeche);    // come into view
        } else {
            return false;  // the draw order changed
        }
    }
    const SDL_Rect ganz{0, 0, gesicht_breite, gesicht_hoehe};
    SDL_Rect innen{0, 0, 0, 0};
    // Changes wholly outside the face leave an empty area, which still returns true;
    // zeichne_falls_geaendert then draws nothing.
    if (flaeche.w > 0 && flaeche.h > 0 && !SDL_IntersectRect(&flaeche, &ganz, &innen)) innen = {0, 0, 0, 0};
    flaeche = innen;
    // Past half the face a whole face costs no more.
    return int64_t{flaeche.w} * flaeche.h <= int64_t{gesicht_breite} * gesicht_hoehe / 2;
}

// Paints jetzt_ into the face, all of it for nullptr, otherwise within flaeche. The part relies on
// the face still holding the last picture elsewhere. Each call stands before "&& ok", so one
// failure does not keep the remaining pictures from being drawn.
bool zeichner::male(const SDL_Rect* flaeche) {
    if (!gesicht_ || SDL_SetRenderTarget(r_, gesicht_) != 0) return false;
    bool ok = SDL_SetRenderDrawColor(r_, gehaeuse.r, gehaeuse.g, gehaeuse.b, gehaeuse.a) == 0;
    if (flaeche) ok = SDL_RenderSetClipRect(r_, flaeche) == 0 && SDL_RenderFillRect(r_, flaeche) == 0 && ok;
    else ok = SDL_RenderClear(r_) == 0 && ok;
    for (const zug& z : jetzt_) {
        // An unchanged picture that touches the area is drawn too, as the fill above has wiped its
        // share; the clip keeps it from blending twice outside.
        if (flaeche && !SDL_HasIntersection(&z.flaeche, flaeche)) continue;
        if (z.textur) ok = SDL_RenderCopyF(r_, z.textur, nullptr, &z.ziel) == 0 && ok;
        if (z.text) ok = SDL_RenderCopyF(r_, z.text, nullptr, &z.text_ziel) == 0 && ok;
    }
    if (flaeche) SDL_RenderSetClipRect(r_, nullptr);
    return SDL_SetRenderTarget(r_, nullptr) == 0 && ok;
}

// Draws into whatever target is set, the window or a remembered picture of the same size. The
// noted size and mode tell zeichne_falls_geaendert when the whole must be drawn anew.
bool zeichner::ins_fenster(bool fuellen) {
    int breite = 0, hoehe = 0;
    SDL_GetRendererOutputSize(r_, &breite, &hoehe);
    fenster_b_ = breite;
    fenster_h_ = hoehe;
    fuellen_ = fuellen;
    const gesicht_lage l = lage_im_fenster(breite, hoehe, fuellen);
    const SDL_FRect ziel{l.x, l.y, l.b, l.h};
    return SDL_SetRenderDrawColor(r_, 0, 0, 0, 255) == 0 && SDL_RenderClear(r_) == 0 &&
           SDL_RenderCopyF(r_, gesicht_, nullptr, &ziel) == 0;
}

SDL_Rect zeichner::im_fenster(const SDL_Rect& flaeche, int breite, int hoehe, bool fuellen) const {
    if (!fenster_bleibt_) return {0, 0, breite, hoehe};
    const gesicht_lage l = lage_im_fenster(breite, hoehe, fuellen);
    const float sx = l.b / static_cast<float>(gesicht_breite), sy = l.h / static_cast<float>(gesicht_hoehe);
    // A window pixel mixes the face pixels around the point it maps to: a margin of
    // two face pixels' width on each side holds every window pixel they reach.
    const int rand = 2 + 2 * static_cast<int>(std::ceil(std::max({sx, sy, 1.0f})));
    const int x0 = static_cast<int>(std::floor(l.x + static_cast<float>(flaeche.x) * sx)) - rand;
    const int y0 = static_cast<int>(std::floor(l.y + static_cast<float>(flaeche.y) * sy)) - rand;
    const int x1 = static_cast<int>(std::ceil(l.x + static_cast<float>(flaeche.x + flaeche.w) * sx)) + rand;
    const int y1 = static_cast<int>(std::ceil(l.y + static_cast<float>(flaeche.y + flaeche.h) * sy)) + rand;
    const SDL_Rect ganz{0, 0, breite, hoehe}, teil{x0, y0, x1 - x0, y1 - y0};
    SDL_Rect innen{0, 0, 0, 0};
    SDL_IntersectRect(&teil, &ganz, &innen);
    return innen;
}

// Remembers finished window pictures by size, mode and draw list. When the scene returns to a
// remembered state, a plain copy replaces the scaling. The face must already show jetzt_, because
// a picture not yet remembered is scaled from it.
bool zeichner::ins_fenster_gemerkt(bool fuellen, const SDL_Rect& flaeche) {
    int breite = 0, hoehe = 0;
    SDL_GetRendererOutputSize(r_, &breite, &hoehe);
    // The window holds the last face; only where this one differs must it change.
    const SDL_Rect teil = im_fenster(flaeche, breite, hoehe, fuellen);
    fensterbild* frei = &fensterbilder_[0];
    for (fensterbild& f : fensterbilder_) {
        if (f.textur && f.b == breite && f.h == hoehe && f.fuellen == fuellen && f.liste == jetzt_) {
            f.benutzt = ++fensteruhr_;
            fenster_b_ = breite;
            fenster_h_ = hoehe;
            fuellen_ = fuellen;
            return SDL_RenderCopy(r_, f.textur, &teil, &teil) == 0;
        }
        // fensteruhr_ grows with each use, so the smallest value marks the picture unused for
        // longest, which is replaced.
        if (f.benutzt < frei->benutzt) frei = &f;
    }
    if (frei->textur && (frei->b != breite || frei->h != hoehe)) {
        SDL_DestroyTexture(frei->textur);
        frei->textur = nullptr;
    }
    if (!frei->textur) {
        // In the window's own format the copy into the window is a plain copy of rows.
        SDL_Window* w = SDL_RenderGetWindow(r_);
        uint32_t format = w ? SDL_GetWindowPixelFormat(w) : uint32_t{SDL_PIXELFORMAT_UNKNOWN};
        if (format == SDL_PIXELFORMAT_UNKNOWN) format = SDL_PIXELFORMAT_ARGB8888;
        frei->textur = SDL_CreateTexture(r_, format, SDL_TEXTUREACCESS_TARGET, breite, hoehe);
        if (!frei->textur)
            frei->textur = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, breite, hoehe);
        // Without a texture to remember it in, the face is scaled straight into the window.
        if (!frei->textur) return ins_fenster(fuellen);
        SDL_SetTextureBlendMode(frei->textur, SDL_BLENDMODE_NONE);
        frei->b = breite;
        frei->h = hoehe;
    }
    frei->benutzt = ++fensteruhr_;
    frei->fuellen = fuellen;
    frei->liste = jetzt_;
    // Scales the whole face, not just teil, since this texture may hold a much older picture and
    // will later be taken as complete.
    const bool ok = SDL_SetRenderTarget(r_, frei->textur) == 0 && ins_fenster(fuellen);
    if (!ok) frei->liste.clear();  // holds no face
    // The target goes back to the window even after a failure, or later drawing would land in the
    // remembered picture.
    return SDL_SetRenderTarget(r_, nullptr) == 0 && SDL_RenderCopy(r_, frei->textur, &teil, &teil) == 0 && ok;
}

bool zeichner::zeichne(const szene& s, bool fuellen) {
    sammle(s);
    const bool ok = male(nullptr) && ins_fenster(fuellen);
    gezeichnet_ = ok;
    // zuletzt_ now describes the face just painted, and the old list's memory serves the next
    // sammle.
    jetzt_.swap(zuletzt_);
    ++ganze_;
    return ok;
}

bool zeichner::zeichne_falls_geaendert(const szene& s, bool fuellen) {
    int breite = 0, hoehe = 0;
    SDL_GetRendererOutputSize(r_, &breite, &hoehe);
    // Without a sound last picture, or with another window size or mode, there is nothing a
    // partial drawing could build on.
    if (!gezeichnet_ || breite != fenster_b_ || hoehe != fenster_h_ || fuellen != fuellen_) {
        zeichne(s, fuellen);
        return true;
    }
    sammle(s);
    SDL_Rect flaeche;
    if (!geaendert(flaeche)) {
        zeichne(s, fuellen);  // a new order, or most of the face
        return true;
    }
    if (flaeche.w <= 0 || flaeche.h <= 0) {
        // Swapped even though nothing is drawn, so the next comparison starts from the objects'
        // present places.
        jetzt_.swap(zuletzt_);  // the same pictures, perhaps changed in what cannot be seen
        return false;
    }
    // After a failure here the next call paints everything again, since the face or window may be
    // incomplete.
    gezeichnet_ = male(&flaeche) && ins_fenster_gemerkt(fuellen, flaeche);
    jetzt_.swap(zuletzt_);
    ++teile_;
    return true;
}

void zeichner::zeige() { SDL_RenderPresent(r_); }

// Saves the face at its own size, whatever the window's scaling, as last painted by zeichne or
// zeichne_falls_geaendert.
bool zeichner::bildschirmfoto(const std::string& datei) const {
    if (!gesicht_ || SDL_SetRenderTarget(r_, gesicht_) != 0) return false;
    std::vector<uint32_t> pixel(static_cast<size_t>(gesicht_breite) * gesicht_hoehe);
    const bool gelesen = SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixel.data(),
                                              gesicht_breite * 4) == 0;
    SDL_SetRenderTarget(r_, nullptr);
    if (!gelesen) return false;
    // The surface borrows the memory of pixel instead of copying it, so it must be freed while the
    // vector is alive.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixel.data(), gesicht_breite, gesicht_hoehe, 32,
                                                        gesicht_breite * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    // Only a name ending in lower-case ".bmp" gives a BMP; every other name, shorter ones
    // included, gives a PNG.
    const bool bmp = datei.size() >= 4 && datei.compare(datei.size() - 4, 4, ".bmp") == 0;
    const bool ok = (bmp ? SDL_SaveBMP(s, datei.c_str()) : IMG_SavePNG(s, datei.c_str())) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace glimmo::sdl
