/*
 * Keeps the frames of all assets in one flat array: erster_ and anzahl_ give an asset's start and
 * length there, and fertig_ tells which entries are filled. The constructor lays out the array and
 * fills the entries of assets that have a usable PNG; the others wait until frame() sends them to
 * male_standard. New pictures from either way go through textur_aus, which records the texture in
 * eigene_ for the destructor. Painting happens inside const methods, so the members it changes are
 * mutable.
 */
#include "platform/sdl/bildvorrat.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/sdl/maler.h"

namespace glimmo::sdl {

bildvorrat::bildvorrat(SDL_Renderer* r, const std::string& ordner, schrift& s) : r_(r), schrift_(s) {
    erster_.resize(bild_anzahl);
    anzahl_.resize(bild_anzahl);
    for (size_t i = 0; i < bild_anzahl; ++i) {
        const bild_asset& info = bild_info(static_cast<asset_id>(i));
        erster_[i] = static_cast<int32_t>(frames_.size());
        // A clip that states zero frames still gets one entry, so the clamping in frame() has
        // something to land on.
        anzahl_[i] = info.clip ? std::max<int32_t>(info.frames, 1) : 1;
        frames_.resize(frames_.size() + static_cast<size_t>(anzahl_[i]));
    }
    fertig_.assign(frames_.size(), 0);
    std::error_code fehler;
    if (ordner.empty() || !std::filesystem::is_directory(ordner, fehler)) return;
    // Files load only after every asset has its place and fertig_ its size, because lade_datei
    // writes by those positions.
    for (size_t i = 0; i < bild_anzahl; ++i) {
        const auto id = static_cast<asset_id>(i);
        const std::string pfad = ordner + "/" + std::string(bild_info(id).name) + ".png";
        if (std::filesystem::is_regular_file(pfad, fehler) && lade_datei(pfad, id)) ++aus_dateien_;
    }
}

bildvorrat::~bildvorrat() {
    // Walks eigene_ rather than frames_, because several frames may hold the same texture and it
    // must be destroyed only once.
    for (SDL_Texture* t : eigene_) SDL_DestroyTexture(t);
}

bool bildvorrat::vollstaendig() const {
    for (size_t i = 0; i < bild_anzahl; ++i)
        for (int32_t f = 1; f <= anzahl_[i]; ++f)
            if (!frame(static_cast<asset_id>(i), f).textur) return false;
    return true;
}

size_t bildvorrat::gemalt() const {
    return static_cast<size_t>(std::count(fertig_.begin(), fertig_.end(), uint8_t{1}));
}

bild_textur bildvorrat::textur_aus(const leinwand& l) const {
    bild_textur t;
    t.breite = l.breite();
    t.hoehe = l.hoehe();
    t.inhalt = l.inhalt();
    t.textur = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, t.breite, t.hoehe);
    if (t.textur) {
        SDL_UpdateTexture(t.textur, nullptr, l.pixel().data(), t.breite * 4);
        SDL_SetTextureBlendMode(t.textur, SDL_BLENDMODE_BLEND);
        eigene_.push_back(t.textur);
    }
    return t;
}

SDL_Texture* bildvorrat::leer_textur() const {
    if (!leer_) {
        const uint32_t klar = 0;
        leer_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
        if (leer_) {
            SDL_UpdateTexture(leer_, nullptr, &klar, 4);
            SDL_SetTextureBlendMode(leer_, SDL_BLENDMODE_BLEND);
            eigene_.push_back(leer_);
        }
    }
    return leer_;
}

void bildvorrat::male_standard(asset_id asset, int32_t k) const {
    const aussehen a = aussehen_fuer(bild_info(asset).name);
    const int32_t n = anzahl_[asset];
    const auto erster = static_cast<size_t>(erster_[asset]);
    const frame_bild fb = frame_von(a, k + 1, n);
    bild_textur t;
    int32_t gleich = 0;  // equal frames share one texture
    // Frame k is itself still unfinished, so it cannot match itself. If frames 1 and 4 show alike
    // and frame 1 is done, frame 4 takes over its texture.
    while (gleich < n && !(fertig_[erster + static_cast<size_t>(gleich)] && frame_von(a, gleich + 1, n) == fb))
        ++gleich;
    if (gleich < n) {
        t = frames_[erster + static_cast<size_t>(gleich)];
    } else if (zeigt_nichts(a, fb)) {
        // The entry keeps the look's full width and height although the texture is one pixel, so
        // breite() answers as for a painted frame.
        t = {leer_textur(), a.breite, a.hoehe, {}};  // nothing to see: no picture of its size
    } else {
        t = textur_aus(male(a, fb, schrift_));
    }
    frames_[erster + static_cast<size_t>(k)] = t;
    fertig_[erster + static_cast<size_t>(k)] = 1;
}

bool bildvorrat::lade_datei(const std::string& pfad, asset_id asset) {
    SDL_Surface* roh = IMG_Load(pfad.c_str());
    if (!roh) return false;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(roh, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(roh);
    if (!s) return false;
    const int32_t n = anzahl_[asset];
    const auto erster = static_cast<size_t>(erster_[asset]);
    // For a clip of 4 frames, a file 400 pixels wide is cut into pieces of 100; one 402 wide
    // serves whole for all four.
    const bool streifen = n > 1 && s->w % n == 0;
    const int b = streifen ? s->w / n : s->w;
    SDL_LockSurface(s);
    for (int32_t f = 0; f < n; ++f) {
        const size_t i = erster + static_cast<size_t>(f);
        fertig_[i] = 1;
        if (f > 0 && !streifen) {
            frames_[i] = frames_[erster];  // one picture for every frame
            continue;
        }
        leinwand l(b, s->h);
        for (int y = 0; y < s->h; ++y) {
            // Rows are found through the pitch, which counts bytes and may exceed the width times
            // four.
            const auto* zeile = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < b; ++x)
                l.pixel()[static_cast<size_t>(y) * static_cast<size_t>(b) + static_cast<size_t>(x)] = zeile[f * b + x];
        }
        frames_[i] = textur_aus(l);
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return true;
}

}  // namespace glimmo::sdl
