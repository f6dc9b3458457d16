// A test fixture with an offscreen SDL window and its software renderer, the
// way the game host draws (pixel-identical from run to run).
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace glimmo::sdl {

template <class Basis = ::testing::Test>
class im_fenster : public Basis {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    static void TearDownTestSuite() { SDL_Quit(); }
    void SetUp() override {
        fenster = SDL_CreateWindow("test", 0, 0, 360, 640, 0);
        ASSERT_NE(fenster, nullptr) << SDL_GetError();
        r = SDL_CreateRenderer(fenster, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        ASSERT_NE(r, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        if (r) SDL_DestroyRenderer(r);
        if (fenster) SDL_DestroyWindow(fenster);
    }

    SDL_Window* fenster = nullptr;
    SDL_Renderer* r = nullptr;
};

}  // namespace glimmo::sdl
