// The picture store and the drawing, on SDL's offscreen video driver with the
// software renderer: every asset gets its textures, files replace defaults by
// name, and a frame of the running machine draws without error.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "machine/layout.h"
#include "platform/kopflos/kopflos.h"
#include "platform/sdl/bildvorrat.h"
#include "platform/sdl/zeichner.h"

namespace glimmo::sdl {
namespace {

class Offscreen : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        IMG_Init(IMG_INIT_PNG);
    }
    static void TearDownTestSuite() {
        IMG_Quit();
        SDL_Quit();
    }
    void SetUp() override {
        fenster = SDL_CreateWindow("test", 0, 0, 360, 640, 0);
        ASSERT_NE(fenster, nullptr) << SDL_GetError();
        r = SDL_CreateRenderer(fenster, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        ASSERT_NE(r, nullptr) << SDL_GetError();
        ordner = std::filesystem::temp_directory_path() /
                 ("glimmo_bilder_" + std::to_string(static_cast<long>(::getpid())));
        std::filesystem::create_directories(ordner);
    }
    void TearDown() override {
        std::filesystem::remove_all(ordner);
        if (r) SDL_DestroyRenderer(r);
        if (fenster) SDL_DestroyWindow(fenster);
    }
    // Writes a PNG of b x h in one colour under the asset's name.
    void schreibe_png(std::string_view name, int b, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, b, h, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(s, nullptr);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 30, 30, 255));
        ASSERT_EQ(IMG_SavePNG(s, (ordner / (std::string(name) + ".png")).c_str()), 0) << SDL_GetError();
        SDL_FreeSurface(s);
    }

    SDL_Window* fenster = nullptr;
    SDL_Renderer* r = nullptr;
    std::filesystem::path ordner;
    schrift text;
};

TEST_F(Offscreen, JedesAssetBekommtSeineTexturen) {
    bildvorrat vorrat(r, "", text);
    EXPECT_TRUE(vorrat.vollstaendig());
    EXPECT_EQ(vorrat.aus_dateien(), 0u);
    for (size_t i = 0; i < bild_anzahl; ++i) {
        const auto id = static_cast<asset_id>(i);
        const bild_asset& info = bild_info(id);
        EXPECT_EQ(vorrat.frames(id), info.clip ? info.frames : 1) << info.name;
        const aussehen a = aussehen_fuer(info.name);
        EXPECT_EQ(vorrat.frame(id, 1).breite, a.breite) << info.name;
        EXPECT_EQ(vorrat.frame(id, 1).hoehe, a.hoehe) << info.name;
    }
    // the panel buttons can be hit; the loop-only clips show nothing
    EXPECT_FALSE(vorrat.umriss(bild_id("button_start_3"), 1).leer());
    EXPECT_TRUE(vorrat.umriss(bild_id("volume_6"), 1).leer());
    EXPECT_TRUE(vorrat.umriss(bild_id("_fenster_einstellungen"), 1).leer());  // closed
    EXPECT_FALSE(vorrat.umriss(bild_id("_fenster_einstellungen"), 8).leer());  // open
}

TEST_F(Offscreen, PngDateiErsetztDenStandardNachNamen) {
    schreibe_png("pot_o", 30, 20);
    schreibe_png("button_start_3", 6 * 50, 40);  // six frames side by side
    schreibe_png("button_stop_5", 77, 33);       // not a strip: one picture for every frame
    bildvorrat vorrat(r, ordner.string(), text);
    EXPECT_EQ(vorrat.aus_dateien(), 3u);
    EXPECT_TRUE(vorrat.vollstaendig());
    struct fall {
        std::string_view name;
        int32_t frame;
        int b, h;
    };
    const fall faelle[] = {
        {"pot_o", 1, 30, 20},         {"button_start_3", 1, 50, 40}, {"button_start_3", 6, 50, 40},
        {"button_stop_5", 4, 77, 33}, {"pot_u", 1, 100, 60},  // no file: the default
    };
    for (const fall& f : faelle) {
        const auto id = *bild_von(f.name);
        EXPECT_EQ(vorrat.frame(id, f.frame).breite, f.b) << f.name;
        EXPECT_EQ(vorrat.frame(id, f.frame).hoehe, f.h) << f.name;
        if (f.name != "pot_u") {  // the files are opaque to their edges
            EXPECT_EQ(vorrat.umriss(id, f.frame).b, f.b) << f.name;
        }
    }
}

TEST_F(Offscreen, EinBildDerLaufendenMaschine) {
    bildvorrat vorrat(r, "", text);
    kopflos::geraete g;
    automat a(g.plattform_());
    for (int i = 0; i < 40; ++i) {
        a.takt();
        a.uhr(int64_t{i + 1} * 1'000'000 / 30);
    }
    zeichner z(r, vorrat);
    ASSERT_TRUE(z.bereit()) << SDL_GetError();
    for (const bool fuellen : {false, true}) EXPECT_TRUE(z.zeichne(a.bilder(), fuellen)) << SDL_GetError();
    const auto datei = ordner / "gesicht.png";
    ASSERT_TRUE(z.bildschirmfoto(datei.string())) << SDL_GetError();
    SDL_Surface* foto = IMG_Load(datei.c_str());
    ASSERT_NE(foto, nullptr) << SDL_GetError();
    EXPECT_EQ(foto->w, gesicht_breite);
    EXPECT_EQ(foto->h, gesicht_hoehe);
    // the start button stands at its layout place: its pixels differ from the cabinet's
    SDL_Surface* s = SDL_ConvertSurfaceFormat(foto, SDL_PIXELFORMAT_ARGB8888, 0);
    const bild& start = a.bilder().objekt(a.button_start_3);
    const auto* px = static_cast<const uint32_t*>(s->pixels);
    const uint32_t mitte = px[static_cast<size_t>(start.y + 40) * static_cast<size_t>(s->pitch / 4) +
                              static_cast<size_t>(start.x + 64)];
    const uint32_t ecke = px[0];
    EXPECT_NE(mitte, ecke);
    SDL_FreeSurface(s);
    SDL_FreeSurface(foto);
}

}  // namespace
}  // namespace glimmo::sdl
