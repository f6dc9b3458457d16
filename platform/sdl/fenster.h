// The game's window: as large as fits the screen, the face's shape, never
// above the face's size.
#pragma once

struct SDL_Window;

namespace glimmo::sdl {

// The hints every window of the game host is made under: the software
// renderer unless the environment names another, no hidden OpenGL context.
void fenster_hinweise();
// Makes the window "glimmo" centred on the first display; nullptr on an SDL error.
SDL_Window* mache_fenster();

}  // namespace glimmo::sdl
