#include "platform/sdl/bildvorrat.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <system_error>

#include "platform/sdl/maler.h"

namespace glimmo::sdl {

bildvorrat::bildvorrat(SDL_Renderer* r, const std::string& ordner, schrift& s) {
    erster_.resize(bild_anzahl);
    anzahl_.resize(bild_anzahl);
    for (size_t i = 0; i < bild_anzahl; ++i) {
        const auto id = static_cast<asset_id>(i);
        const bild_asset& info = bild_info(id);
        erster_[i] = static_cast<int32_t>(frames_.size());
        anzahl_[i] = info.clip ? std::max<int32_t>(info.frames, 1) : 1;
        const std::string pfad = ordner.empty() ? std::string() : ordner + "/" + std::string(info.name) + ".png";
        std::error_code fehler;
        if (!pfad.empty() && std::filesystem::is_regular_file(pfad, fehler) && lade_datei(r, pfad, id)) {
            ++aus_dateien_;
            continue;
        }
        frames_.resize(static_cast<size_t>(erster_[i]));  // drop what a failed file left
        male_standard(r, id, s);
    }
}

bildvorrat::~bildvorrat() {
    for (SDL_Texture* t : eigene_) SDL_DestroyTexture(t);
}

bool bildvorrat::vollstaendig() const {
    for (size_t i = 0; i < bild_anzahl; ++i)
        for (int32_t f = 1; f <= anzahl_[i]; ++f)
            if (!frame(static_cast<asset_id>(i), f).textur) return false;
    return true;
}

bild_textur bildvorrat::textur_aus(SDL_Renderer* r, const leinwand& l) {
    bild_textur t;
    t.breite = l.breite();
    t.hoehe = l.hoehe();
    t.inhalt = l.inhalt();
    t.textur = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, t.breite, t.hoehe);
    if (t.textur) {
        SDL_UpdateTexture(t.textur, nullptr, l.pixel().data(), t.breite * 4);
        SDL_SetTextureBlendMode(t.textur, SDL_BLENDMODE_BLEND);
        eigene_.push_back(t.textur);
    }
    return t;
}

void bildvorrat::male_standard(SDL_Renderer* r, asset_id asset, schrift& s) {
    const aussehen a = aussehen_fuer(bild_info(asset).name);
    const int32_t n = anzahl_[asset];
    std::vector<frame_bild> gemalt;  // equal frames share one texture
    for (int32_t f = 1; f <= n; ++f) {
        const frame_bild fb = frame_von(a, f, n);
        size_t gleich = 0;
        while (gleich < gemalt.size() && !(gemalt[gleich] == fb)) ++gleich;
        if (gleich < gemalt.size()) {
            const bild_textur geteilt = frames_[static_cast<size_t>(erster_[asset]) + gleich];
            frames_.push_back(geteilt);
            gemalt.push_back(fb);
            continue;
        }
        frames_.push_back(textur_aus(r, male(a, fb, s)));
        gemalt.push_back(fb);
    }
}

bool bildvorrat::lade_datei(SDL_Renderer* r, const std::string& pfad, asset_id asset) {
    SDL_Surface* roh = IMG_Load(pfad.c_str());
    if (!roh) return false;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(roh, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(roh);
    if (!s) return false;
    const int32_t n = anzahl_[asset];
    const bool streifen = n > 1 && s->w % n == 0;
    const int b = streifen ? s->w / n : s->w;
    SDL_LockSurface(s);
    for (int32_t f = 0; f < n; ++f) {
        if (f > 0 && !streifen) {
            const bild_textur geteilt = frames_.back();  // one picture for every frame
            frames_.push_back(geteilt);
            continue;
        }
        leinwand l(b, s->h);
        for (int y = 0; y < s->h; ++y) {
            const auto* zeile = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < b; ++x)
                l.pixel()[static_cast<size_t>(y) * static_cast<size_t>(b) + static_cast<size_t>(x)] = zeile[f * b + x];
        }
        frames_.push_back(textur_aus(r, l));
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return true;
}

}  // namespace glimmo::sdl
