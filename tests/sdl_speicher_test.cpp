// The game host's local store: the store file in SDL's preference folder, kept
// from one start to the next; a store in memory when no folder can be had; and
// the small notice the host shows while the state is not being kept.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

#include "platform/sdl/schrift.h"
#include "platform/sdl/speicher_sdl.h"
#include "platform/sdl/wirt_sdl.h"

namespace glimmo::sdl {
namespace {

// Sets an environment variable for the test's time and puts it back after.
class umgebung {
public:
    umgebung(const char* name, const char* wert) : name_(name) {
        if (const char* alt = std::getenv(name)) alt_ = alt;
        if (wert) setenv(name, wert, 1);
        else unsetenv(name);
    }
    ~umgebung() {
        if (alt_) setenv(name_, alt_->c_str(), 1);
        else unsetenv(name_);
    }
    umgebung(const umgebung&) = delete;
    umgebung& operator=(const umgebung&) = delete;

private:
    const char* name_;
    std::optional<std::string> alt_;
};

TEST(SpeicherSdl, DateiImDatenordnerBleibtBisZumNaechstenStart) {
    const auto ordner = std::filesystem::temp_directory_path() /
                        ("glimmo_speicher_sdl_" + std::to_string(static_cast<long>(::getpid())));
    std::filesystem::remove_all(ordner);
    const umgebung daten("XDG_DATA_HOME", ordner.c_str());
    {
        speicher_sdl s;
        EXPECT_EQ(s.pfad(), (ordner / "glimmo" / "glimmo" / "glimmo.store").string());
        s.ablage().schreibe("coins", 32415.0);
        s.ablage().schreibe("kundenid", std::string("4711"));
        s.ablage().sichere();
        EXPECT_TRUE(std::filesystem::is_regular_file(s.pfad()));
    }
    speicher_sdl wieder;
    EXPECT_EQ(wieder.ablage().lies("coins"), speicher_wert(32415.0));
    EXPECT_EQ(wieder.ablage().lies("kundenid"), speicher_wert(std::string("4711")));
    std::filesystem::remove_all(ordner);
}

TEST(SpeicherSdl, OhneOrdnerImSpeicher) {
    const umgebung daten("XDG_DATA_HOME", nullptr);
    const umgebung heim("HOME", nullptr);
    speicher_sdl s;
    EXPECT_EQ(s.pfad(), "");
    s.ablage().schreibe("vol", 30.0);
    s.ablage().sichere();
    EXPECT_EQ(s.ablage().lies("vol"), speicher_wert(30.0));
}

// Whether the state lasts: the file saves; a store path that is a folder, a
// second game on the same store and the store in memory do not.
TEST(SpeicherSdl, SagtObDerStandGehaltenWird) {
    const auto ordner = std::filesystem::temp_directory_path() /
                        ("glimmo_speicher_sdl_halt_" + std::to_string(static_cast<long>(::getpid())));
    std::filesystem::remove_all(ordner);
    const umgebung daten("XDG_DATA_HOME", ordner.c_str());
    {
        speicher_sdl erstes;
        EXPECT_TRUE(erstes.haelt_den_stand());
        speicher_sdl zweites;
        EXPECT_FALSE(zweites.haelt_den_stand()) << "the store is in use by the first game";
    }
    EXPECT_EQ(speicher_sdl(false).pfad(), "") << "a web edition keeps no file, not even a lock";
    std::filesystem::create_directories(ordner / "glimmo" / "glimmo" / "glimmo.store");
    EXPECT_FALSE(speicher_sdl().haelt_den_stand()) << "a folder as the store";
    std::filesystem::remove_all(ordner);
    const umgebung ohne_daten("XDG_DATA_HOME", nullptr);
    const umgebung heim("HOME", nullptr);
    EXPECT_FALSE(speicher_sdl().haelt_den_stand()) << "the store in memory";
}

// The notice: a small line at the lower left of the window, drawn over what is
// there; gone again when the text is cleared.
TEST(SpeicherSdl, HinweisZeileKleinUntenLinks) {
    const umgebung treiber("SDL_VIDEODRIVER", "offscreen");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* fenster = SDL_CreateWindow("test", 0, 0, 400, 640, 0);
    ASSERT_NE(fenster, nullptr) << SDL_GetError();
    SDL_Renderer* r = SDL_CreateRenderer(fenster, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(r, nullptr) << SDL_GetError();
    schrift text;
    if (!text.da()) GTEST_SKIP() << "no font";
    // The bounding box of the pixels that are not the black of the cleared window.
    auto zeichne = [&](const hinweis_zeile& h) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        h.zeichne();
        std::vector<uint32_t> px(400 * 640);
        EXPECT_EQ(SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), 400 * 4), 0);
        SDL_Rect box{400, 640, -1, -1};  // x0, y0, x1, y1
        for (int y = 0; y < 640; ++y)
            for (int x = 0; x < 400; ++x)
                if ((px[static_cast<size_t>(y) * 400 + static_cast<size_t>(x)] & 0xffffff) != 0) {
                    box = {std::min(box.x, x), std::min(box.y, y), std::max(box.w, x), std::max(box.h, y)};
                }
        return box;
    };
    {
        hinweis_zeile h(r, text);
        EXPECT_TRUE(h.setze(hinweis_zeile::nicht_gespeichert));
        EXPECT_FALSE(h.setze(hinweis_zeile::nicht_gespeichert)) << "the same line is not set again";
        const SDL_Rect box = zeichne(h);
        EXPECT_GE(box.x, 4);
        EXPECT_LT(box.x, 20);
        EXPECT_LE(box.h, 640 - 4) << "the lowest row it touches";
        EXPECT_GT(box.h, 600);
        EXPECT_LT(box.h - box.y, 32) << "one small line";
        EXPECT_GT(box.w - box.x, 100) << "the text is there";
        EXPECT_LT(box.w, 400) << "it fits the window";
        EXPECT_TRUE(h.setze(""));
        EXPECT_EQ(zeichne(h).w, -1) << "nothing drawn without a text";
    }
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(fenster);
    SDL_Quit();
}

}  // namespace
}  // namespace glimmo::sdl
