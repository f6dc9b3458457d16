#include "platform/sdl/fenster.h"

#include <SDL.h>

#include <algorithm>

#include "machine/layout.h"

namespace glimmo::sdl {

void fenster_hinweise() {
    // The software renderer draws the face in a few milliseconds a frame and
    // gives the same pixels on every run.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

SDL_Window* mache_fenster() {
    int b = gesicht_breite, h = gesicht_hoehe;
    SDL_Rect platz;
    if (SDL_GetDisplayUsableBounds(0, &platz) == 0 && platz.w > 0 && platz.h > 0) {
        const double s = std::min({1.0, platz.w * 0.95 / gesicht_breite, platz.h * 0.92 / gesicht_hoehe});
        b = std::max(1, static_cast<int>(gesicht_breite * s));
        h = std::max(1, static_cast<int>(gesicht_hoehe * s));
    }
    return SDL_CreateWindow("glimmo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, b, h,
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

}  // namespace glimmo::sdl
