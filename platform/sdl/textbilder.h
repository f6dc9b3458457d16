// The texts of scene objects (a text field's "30%", a window's status lines) as
// textures: one per object, set anew only when its text or asset changed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/schrift.h"
#include "kernel/szene.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace glimmo::sdl {

// An object's text as set: its texture and its place relative to the object.
struct text_textur {
    SDL_Texture* textur = nullptr;  // nullptr: nothing to draw (no font, empty text)
    float x = 0, y = 0;
    int breite = 0, hoehe = 0;
};

class textbilder {
public:
    textbilder(SDL_Renderer* r, schrift& s);
    ~textbilder();
    textbilder(const textbilder&) = delete;
    textbilder& operator=(const textbilder&) = delete;

    // The text of object `nr` as set, set now if it changed since it was last
    // asked for; nullptr for an object without text.
    const text_textur* fuer(bild_nr nr, const bild& b, const std::string& text);
    // How often a text was set so far.
    int64_t satz_anzahl() const { return gesetzt_; }

private:
    struct eintrag {
        bool belegt = false;
        asset_id asset = 0;
        std::string text;
        text_textur t;
    };
    void setze(eintrag& e, const bild& b, const std::string& text);

    SDL_Renderer* r_;
    schrift& schrift_;
    std::vector<eintrag> eintraege_;  // by object number
    int64_t gesetzt_ = 0;
};

}  // namespace glimmo::sdl
