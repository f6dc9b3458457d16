// The picture store and the drawing, on SDL's offscreen video driver with the
// software renderer: every asset gets its textures, files replace defaults by
// name, a frame of the running machine draws without error, a clip's parts
// show only on its frames, and the objects' texts are set only when they change.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "machine/layout.h"
#include "platform/kopflos/kopflos.h"
#include "platform/sdl/bildvorrat.h"
#include "platform/sdl/zeichner.h"
#include "tests/sdl_neue_bloecke.h"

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

    // The face as last drawn, as ARGB pixels row by row.
    std::vector<uint32_t> foto(const zeichner& z) {
        const auto datei = ordner / "foto.bmp";
        EXPECT_TRUE(z.bildschirmfoto(datei.string())) << SDL_GetError();
        SDL_Surface* roh = SDL_LoadBMP(datei.c_str());
        EXPECT_NE(roh, nullptr) << SDL_GetError();
        if (!roh) return {};
        SDL_Surface* s = SDL_ConvertSurfaceFormat(roh, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(roh);
        std::vector<uint32_t> px(static_cast<size_t>(gesicht_breite) * gesicht_hoehe);
        for (int y = 0; y < gesicht_hoehe; ++y) {
            const auto* zeile = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
            std::copy(zeile, zeile + gesicht_breite, px.begin() + static_cast<std::ptrdiff_t>(y) * gesicht_breite);
        }
        SDL_FreeSurface(s);
        return px;
    }
    static uint32_t bei(const std::vector<uint32_t>& px, int x, int y) {
        return px[static_cast<size_t>(y) * gesicht_breite + static_cast<size_t>(x)];
    }
    // Pixels in the box that differ from the cabinet (the top-left corner's colour).
    static int gemalt(const std::vector<uint32_t>& px, int x, int y, int b, int h) {
        int n = 0;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + b; ++i) n += bei(px, i, j) != px[0];
        return n;
    }
    // The middle across of those pixels.
    static double mitte_x(const std::vector<uint32_t>& px, int x, int y, int b, int h) {
        int links = x + b, rechts = x - 1;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + b; ++i)
                if (bei(px, i, j) != px[0]) links = std::min(links, i), rechts = std::max(rechts, i);
        return (links + rechts + 1) / 2.0;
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
        {"button_stop_5", 4, 77, 33}, {"pot_u", 1, 96, 70},  // no file: the default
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
    zeichner z(r, vorrat, text);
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

// A part of a clip (a knob, its label) is drawn only on the clip's frames given
// for it, and its text is set only when it is drawn.
TEST_F(Offscreen, TeilEinesClipsNurAufSeinenFrames) {
    if (!text.da()) GTEST_SKIP() << "no font";
    bildvorrat vorrat(r, "", text);
    zeichner z(r, vorrat, text);
    szene s;
    const bild_nr clip = s.erzeuge(bild_id("_fenster_einstellungen"));
    s.platziere(clip, 100, 100);
    const bild_nr knopf = s.erzeuge(bild_id("head"));  // beside the window, on the bare cabinet
    s.platziere(knopf, 60, 1040);
    s.als_teil(knopf, clip, 8, 9);
    const bild_nr label = s.erzeuge(bild_id("txtTF"));
    s.platziere(label, 60, 1006);
    s.als_teil(label, clip, 8, 9);
    s.setze_text(label, "30%");
    struct fall {
        int16_t frame;
        bool zu_sehen;
    };
    const fall faelle[] = {{1, false}, {2, false}, {5, false}, {7, false}, {8, true}, {9, true}, {10, false}, {14, false}};
    for (const fall& f : faelle) {
        s.setze_frame(clip, f.frame);
        ASSERT_TRUE(z.zeichne(s, false)) << SDL_GetError();
        const std::vector<uint32_t> px = foto(z);
        ASSERT_FALSE(px.empty());
        EXPECT_EQ(bei(px, 80, 1060) != px[0], f.zu_sehen) << "knob, frame " << f.frame;
        EXPECT_EQ(gemalt(px, 20, 1006, 120, 28) > 20, f.zu_sehen) << "label, frame " << f.frame;
    }
    EXPECT_EQ(z.texte().satz_anzahl(), 1);
    s.setze_frame(clip, 8);
    s.zeige(clip, false);  // the clip out of view hides its parts on every frame
    ASSERT_TRUE(z.zeichne(s, false));
    EXPECT_EQ(bei(foto(z), 80, 1060), bei(foto(z), 0, 0));
}

// A text is set once and kept while it stays; a new text, or the same text on a
// new object of another look in the same slot, is set anew. An unchanged frame
// allocates nothing.
TEST_F(Offscreen, TextNurNeuGesetztWennErSichAendert) {
    if (!text.da()) GTEST_SKIP() << "no font";
    bildvorrat vorrat(r, "", text);
    zeichner z(r, vorrat, text);
    szene s;
    const bild_nr label = s.erzeuge(bild_id("txtTF"));
    s.platziere(label, 300, 300);
    s.setze_text(label, "30%");
    const bild_nr leer = s.erzeuge(bild_id("txtTF"));  // no text: nothing to set
    s.platziere(leer, 300, 600);

    auto zeichne = [&] { ASSERT_TRUE(z.zeichne(s, false)) << SDL_GetError(); };
    zeichne();
    EXPECT_EQ(z.texte().satz_anzahl(), 1);
    const int64_t vorher = neue_bloecke.load();
    zeichne();
    zeichne();
    EXPECT_EQ(neue_bloecke.load(), vorher) << "an unchanged frame allocates";
    s.setze_text(label, "30%");  // the same text again
    zeichne();
    EXPECT_EQ(z.texte().satz_anzahl(), 1);
    const std::vector<uint32_t> dreissig = foto(z);
    EXPECT_GT(gemalt(dreissig, 260, 300, 120, 28), 20);
    EXPECT_NEAR(mitte_x(dreissig, 250, 300, 140, 28), 320, 4);  // centred over a knob at the label's x
    EXPECT_EQ(gemalt(dreissig, 250, 600, 140, 28), 0);

    s.setze_text(label, "100%");
    zeichne();
    EXPECT_EQ(z.texte().satz_anzahl(), 2);
    const std::vector<uint32_t> hundert = foto(z);
    EXPECT_GT(gemalt(hundert, 250, 300, 140, 28), gemalt(dreissig, 250, 300, 140, 28));
    EXPECT_NEAR(mitte_x(hundert, 250, 300, 140, 28), 320, 4);
    s.entferne(label);
    const bild_nr neu = s.erzeuge(bild_id("fenster_laden"));  // takes the freed slot
    ASSERT_EQ(neu, label);
    s.platziere(neu, 150, 300);
    s.setze_text(neu, "100%");
    zeichne();
    EXPECT_EQ(z.texte().satz_anzahl(), 3);
}

}  // namespace
}  // namespace glimmo::sdl
