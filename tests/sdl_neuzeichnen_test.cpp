// The host draws only when the face has changed: the fingerprint of what would
// be drawn follows every visible change and ignores what cannot be seen.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "machine/automat.h"
#include "machine/gesicht.h"
#include "platform/kopflos/kopflos.h"
#include "platform/sdl/bildvorrat.h"
#include "platform/sdl/zeichner.h"

namespace glimmo::sdl {
namespace {

class Neuzeichnen : public ::testing::Test {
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
    // Ticks on a clock of 30 ticks a second, as the game host runs them.
    void takte(automat& a, int n) {
        for (int i = 0; i < n; ++i) {
            a.takt();
            a.uhr(++gelaufen * 1'000'000 / 30);
        }
    }

    // The face as the drawer last drew it, as ARGB pixels.
    std::vector<uint32_t> foto(const zeichner& z) {
        const auto datei = std::filesystem::temp_directory_path() /
                           ("glimmo_neu_" + std::to_string(static_cast<long>(::getpid())) + ".bmp");
        EXPECT_TRUE(z.bildschirmfoto(datei.string())) << SDL_GetError();
        SDL_Surface* roh = SDL_LoadBMP(datei.c_str());
        std::filesystem::remove(datei);
        if (!roh) return {};
        SDL_Surface* f = SDL_ConvertSurfaceFormat(roh, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(roh);
        std::vector<uint32_t> px;
        for (int y = 0; y < f->h; ++y) {
            const auto* zeile = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(f->pixels) + y * f->pitch);
            px.insert(px.end(), zeile, zeile + f->w);
        }
        SDL_FreeSurface(f);
        return px;
    }

    SDL_Window* fenster = nullptr;
    SDL_Renderer* r = nullptr;
    schrift text;
    int64_t gelaufen = 0;
};

TEST_F(Neuzeichnen, NurEineSichtbareAenderungZeichnetNeu) {
    bildvorrat vorrat(r, "", text);
    zeichner z(r, vorrat, text);
    kopflos::geraete g;
    automat a(g.plattform_());
    takte(a, 40);
    szene& s = a.bilder();
    struct fall {
        const char* was;
        void (*aendern)(automat&);
        bool zeichnet;
    };
    const fall faelle[] = {
        {"nothing", [](automat&) {}, false},
        {"a lamp lit", [](automat& m) { m.bilder().zeige(m.face.logo_glimmo_on, true); }, true},
        {"the same lamp lit again", [](automat& m) { m.bilder().zeige(m.face.logo_glimmo_on, true); }, false},
        {"the lamp off", [](automat& m) { m.bilder().zeige(m.face.logo_glimmo_on, false); }, true},
        {"a button moved", [](automat& m) { m.bilder().platziere(m.button_stop_5, 430, 1150); }, true},
        {"an unseen clip's frame", [](automat& m) { m.bilder().setze_frame(m.volume_6, 2); }, false},
        {"the credit's digits", [](automat& m) { m.coins.aendern(1230); }, true},
    };
    ASSERT_TRUE(z.zeichne_falls_geaendert(s, false));
    int64_t uhr_us = gelaufen * 1'000'000 / 30;
    for (const fall& f : faelle) {
        f.aendern(a);
        a.uhr(uhr_us += 130'000);  // the display refresh shows the counters
        EXPECT_EQ(z.zeichne_falls_geaendert(s, false), f.zeichnet) << f.was;
    }
    EXPECT_TRUE(z.zeichne_falls_geaendert(s, true)) << "the scaling changed";
    EXPECT_FALSE(z.zeichne_falls_geaendert(s, true));
    z.vergiss();
    EXPECT_TRUE(z.zeichne_falls_geaendert(s, true)) << "after vergiss";
    ASSERT_TRUE(z.zeichne(s, true));
    EXPECT_FALSE(z.zeichne_falls_geaendert(s, true)) << "after a whole face of the same scene";
}

// With the automatic start off the machine idles, and only the automatic-start
// button blinks: the face is drawn on exactly the ticks its look changes.
TEST_F(Neuzeichnen, LeerlaufZeichnetNurDasBlinken) {
    bildvorrat vorrat(r, "", text);
    zeichner z(r, vorrat, text);
    kopflos::geraete g;
    automat a(g.plattform_());
    takte(a, 60);
    auto aussehen = [&] {
        const bild& knopf = a.bilder().objekt(a.button_start_automatik_4);
        return vorrat.frame(knopf.asset, knopf.frame).textur;
    };
    z.zeichne_falls_geaendert(a.bilder(), false);
    int gezeichnet = 0, wechsel = 0;
    for (int i = 0; i < 300; ++i) {
        const SDL_Texture* vorher = aussehen();
        takte(a, 1);
        wechsel += aussehen() != vorher;
        gezeichnet += z.zeichne_falls_geaendert(a.bilder(), false);
    }
    EXPECT_EQ(gezeichnet, wechsel);
    EXPECT_GT(wechsel, 0);
    EXPECT_LE(gezeichnet, 300 / 3) << "of 300 idle ticks";
}

// Drawing only the changed area gives the very pixels of a whole face, through
// games with lamps, reels, digits and ladder lights.
TEST_F(Neuzeichnen, TeilbildGleichtDemGanzenBild) {
    bildvorrat vorrat(r, "", text);
    zeichner teile(r, vorrat, text), ganz(r, vorrat, text);
    kopflos::geraete g;
    g.zufall.saat(5);
    automat a(g.plattform_());
    takte(a, 40);
    a.start_automatik = 1;
    int verglichen = 0;
    for (int i = 0; i < 1500; ++i) {
        takte(a, 1);
        teile.zeichne_falls_geaendert(a.bilder(), false);
        if (i % 50 != 49) continue;
        ASSERT_TRUE(ganz.zeichne(a.bilder(), false));
        const std::vector<uint32_t> soll = foto(ganz), ist = foto(teile);
        ASSERT_FALSE(soll.empty());
        EXPECT_TRUE(ist == soll) << "tick " << i << ", step " << a.schritt();
        ++verglichen;
    }
    EXPECT_EQ(verglichen, 30);
    EXPECT_GT(teile.teilbilder(), teile.ganze_bilder()) << "most changes redraw a part";
}

}  // namespace
}  // namespace glimmo::sdl
