/*
 * Settles once, at construction, where the state lives: datei_ is filled when SDL yields a folder,
 * and while it stays empty ablage() hands out ram_.
 */
#include "platform/sdl/speicher_sdl.h"

#include <SDL.h>

#include <cstdio>

namespace glimmo::sdl {

speicher_sdl::speicher_sdl(bool datei) {
    if (!datei) return;
    char* ordner = SDL_GetPrefPath("glimmo", "glimmo");
    if (!ordner) {
        std::fprintf(stderr, "glimmo: no folder for the store (%s); nothing is kept after the game\n",
                     SDL_GetError());
        return;
    }
    const std::string pfad = speicher_pfad(ordner);
    SDL_free(ordner);
    datei_ = std::make_unique<speicher_datei>(pfad);
}

}  // namespace glimmo::sdl
