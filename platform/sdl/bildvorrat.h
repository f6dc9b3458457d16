// Every picture of the asset table as textures, one set per asset name: a PNG
// file named after the asset replaces its default look, loaded at start-up; a
// default look is painted when one of its frames is first asked for, so the
// first frame waits only for the looks it shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "assets/assets.h"
#include "platform/sdl/schrift.h"
#include "platform/sdl/zeiger.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace glimmo::sdl {

// One frame of a picture.
struct bild_textur {
    SDL_Texture* textur = nullptr;
    int breite = 0, hoehe = 0;
    rechteck inhalt;  // its visible pixels; empty for a frame that shows nothing
};

class bildvorrat final : public umrisse {
public:
    // Loads every asset that has a file; the others are painted on first use. A file
    // "<ordner>/<name>.png" replaces the default; for a clip of F frames it holds them
    // side by side when its width divides by F. `r` and `s` must outlive the store.
    bildvorrat(SDL_Renderer* r, const std::string& ordner, schrift& s);
    ~bildvorrat() override;
    bildvorrat(const bildvorrat&) = delete;
    bildvorrat& operator=(const bildvorrat&) = delete;

    // Frame `frame` (from 1, clamped to the asset's frames) of an asset, painted
    // now when it has not been asked for before.
    const bild_textur& frame(asset_id asset, int32_t frame) const {
        const int32_t n = anzahl_[asset];
        const int32_t k = frame < 1 ? 0 : frame > n ? n - 1 : frame - 1;
        const auto i = static_cast<size_t>(erster_[asset] + k);
        if (!fertig_[i]) male_standard(asset, k);
        return frames_[i];
    }
    rechteck umriss(asset_id asset, int32_t f) const override { return frame(asset, f).inhalt; }
    int breite(asset_id asset, int32_t f) const override { return frame(asset, f).breite; }

    // Frames held for an asset, and how many assets came from files.
    int32_t frames(asset_id asset) const { return anzahl_[asset]; }
    size_t aus_dateien() const { return aus_dateien_; }
    // Whether every frame of every asset has its texture (painting all that are not yet).
    bool vollstaendig() const;
    // Frames painted or loaded so far.
    size_t gemalt() const;

private:
    bool lade_datei(const std::string& pfad, asset_id asset);
    // Paints frame `k` (from 0) of an asset's default look, or shares the texture
    // of an equal frame painted before.
    void male_standard(asset_id asset, int32_t k) const;
    bild_textur textur_aus(const leinwand& l) const;
    // One clear pixel, shared by every frame that shows nothing.
    SDL_Texture* leer_textur() const;

    SDL_Renderer* r_;
    schrift& schrift_;
    std::vector<int32_t> erster_;                // per asset: its first entry in frames_
    std::vector<int32_t> anzahl_;                // per asset: its frames
    mutable std::vector<bild_textur> frames_;    // may share a texture between equal frames
    mutable std::vector<uint8_t> fertig_;        // per entry of frames_: painted or loaded
    mutable std::vector<SDL_Texture*> eigene_;   // every texture made, to free
    mutable SDL_Texture* leer_ = nullptr;
    size_t aus_dateien_ = 0;
};

}  // namespace glimmo::sdl
