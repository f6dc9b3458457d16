// glimmo-leeres-fenster [--idle MS]
// The floor of the game host's figures: the game's window with the game's
// renderer, cleared and shown once, then closed. With --idle it then waits in
// an event loop as the game host does (events, a 10 ms sleep) for MS ms.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/sdl/fenster.h"

int main(int argc, char** argv) {
    long warten_ms = 0;
    if (argc == 3 && std::strcmp(argv[1], "--idle") == 0) warten_ms = std::strtol(argv[2], nullptr, 10);
    else if (argc != 1) {
        std::fprintf(stderr, "usage: glimmo-leeres-fenster [--idle MS]\n");
        return 2;
    }
    glimmo::sdl::fenster_hinweise();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    SDL_Window* f = glimmo::sdl::mache_fenster();
    SDL_Renderer* r = f ? SDL_CreateRenderer(f, -1, SDL_RENDERER_TARGETTEXTURE) : nullptr;
    if (!r) return 1;
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    const uint64_t ende = SDL_GetTicks64() + static_cast<uint64_t>(warten_ms);
    for (bool weiter = warten_ms > 0; weiter && SDL_GetTicks64() < ende;) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) weiter = false;
        SDL_Delay(10);
    }
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(f);
    SDL_Quit();
    return 0;
}
