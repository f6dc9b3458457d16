// Draws the core's scene: every picture the scene shows, in draw order, with
// its own text on top, into a target texture of the face's size, then copies
// it to the window (fit or fill).
#pragma once

#include <string>

#include "platform/sdl/bildvorrat.h"
#include "platform/sdl/textbilder.h"
#include "platform/szene.h"

namespace glimmo::sdl {

class zeichner {
public:
    zeichner(SDL_Renderer* r, const bildvorrat& bilder, schrift& s);
    ~zeichner();
    zeichner(const zeichner&) = delete;
    zeichner& operator=(const zeichner&) = delete;

    // Whether the face texture could be made.
    bool bereit() const { return gesicht_ != nullptr; }
    // Draws the scene onto the face and the face into the window; false on an SDL error.
    bool zeichne(const szene& s, bool fuellen);
    // Shows what was drawn.
    void zeige();
    // Writes the face as last drawn to a PNG file (a BMP for a name ending in ".bmp").
    bool bildschirmfoto(const std::string& datei) const;
    // The objects' texts as set so far.
    const textbilder& texte() const { return texte_; }

private:
    SDL_Renderer* r_;
    const bildvorrat& bilder_;
    textbilder texte_;
    SDL_Texture* gesicht_ = nullptr;
};

}  // namespace glimmo::sdl
