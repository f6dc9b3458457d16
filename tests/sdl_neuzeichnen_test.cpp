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
#include "tests/anlauf.h"
#include "tests/sdl_fenster.h"

namespace glimmo::sdl {
namespace {

class Neuzeichnen : public im_fenster<> {
protected:
    // Ticks on a clock of 30 ticks a second, as the game host runs them.
    void takte(automat& a, int n) {
        for (int i = 0; i < n; ++i) {
            a.takt();
            a.uhr(++gelaufen * 1'000'000 / 30);
        }
    }
    // Start-up on that clock to the idle loop, in either edition (a web edition's load
    // answered by the stand-in server), then `n` ticks more.
    void anlaufen(kopflos::geraete& g, automat& a, int n) {
        server_da(g);
        for (int i = 0; i < 200 && a.schritt() != 33; ++i) {
            takt_mit_netz(g, a);
            a.uhr(++gelaufen * 1'000'000 / 30);
        }
        g.http.antwort_auf_alles.reset();
        ASSERT_EQ(a.schritt(), 33);
        takte(a, n);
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

    schrift text;
    int64_t gelaufen = 0;
};

TEST_F(Neuzeichnen, NurEineSichtbareAenderungZeichnetNeu) {
    bildvorrat vorrat(r, "", text);
    zeichner z(r, vorrat, text);
    kopflos::geraete g;
    automat a(g.plattform_());
    anlaufen(g, a, 7);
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
    anlaufen(g, a, 27);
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
    anlaufen(g, a, 7);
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

// A face seen before goes into the window from the window-sized picture kept of
// it, and only where it differs from the last: the window's pixels are those of
// the face scaled again, in both scalings, smaller and larger than the face and
// at sizes that do not divide it.
TEST_F(Neuzeichnen, GemerktesFensterbildGleichtDemNeuSkalierten) {
    struct groesse {
        int b, h;
    };
    for (const groesse& fenstergroesse : {groesse{413, 733}, groesse{1013, 1601}}) {
        SDL_SetWindowSize(fenster, fenstergroesse.b, fenstergroesse.h);
        bildvorrat vorrat(r, "", text);
        zeichner wirt(r, vorrat, text), direkt(r, vorrat, text);
        kopflos::geraete g;
        automat a(g.plattform_());
        gelaufen = 0;
        takte(a, 60);
        auto fensterpixel = [&] {
            int b = 0, h = 0;
            SDL_GetRendererOutputSize(r, &b, &h);
            EXPECT_EQ(b, fenstergroesse.b);
            std::vector<uint32_t> px(static_cast<size_t>(b) * static_cast<size_t>(h));
            EXPECT_EQ(SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), b * 4), 0)
                << SDL_GetError();
            return px;
        };
        for (const bool fuellen : {false, true}) {
            int verglichen = 0;
            for (int i = 0; i < 60; ++i) {
                takte(a, 1);
                if (!wirt.zeichne_falls_geaendert(a.bilder(), fuellen)) continue;
                const std::vector<uint32_t> ist = fensterpixel();
                ASSERT_TRUE(direkt.zeichne(a.bilder(), fuellen));
                EXPECT_TRUE(fensterpixel() == ist) << fenstergroesse.b << " x " << fenstergroesse.h << ", tick "
                                                   << i << (fuellen ? ", fill" : ", fit");
                ++verglichen;
            }
            EXPECT_GT(verglichen, 6) << "the automatic-start button blinks";
        }
        // An opaque plate, to its very edges, shown and hidden at places between pixels.
        szene platte;
        const bild_nr nr = platte.erzeuge(bild_id("bg_black"));
        wirt.vergiss();
        for (const punkt ort : {punkt{100.3f, 200.7f}, punkt{401.5f, 977.25f}, punkt{0, 0}, punkt{408, 980}}) {
            platte.platziere(nr, ort.x, ort.y);
            for (const bool da : {true, false, true, false}) {
                platte.zeige(nr, da);
                wirt.zeichne_falls_geaendert(platte, false);
                const std::vector<uint32_t> ist = fensterpixel();
                ASSERT_TRUE(direkt.zeichne(platte, false));
                EXPECT_TRUE(fensterpixel() == ist) << fenstergroesse.b << " x " << fenstergroesse.h << ", plate at "
                                                   << ort.x << ", " << ort.y << (da ? " shown" : " hidden");
            }
        }
        EXPECT_GT(wirt.teilbilder(), 0);
    }
}

// The looks are painted when first drawn: the face comes out pixel for pixel as
// from a store painted whole up front, from the first frame through play and the
// settings window opening, and the first frame paints only what it shows.
TEST_F(Neuzeichnen, ErstBeimZeichnenGemaltGleichtDemVorabGemalten) {
    bildvorrat faul(r, "", text), vorab(r, "", text);
    ASSERT_TRUE(vorab.vollstaendig());
    EXPECT_EQ(faul.gemalt(), 0u) << "nothing painted before it is drawn";
    zeichner z_faul(r, faul, text), z_vorab(r, vorab, text);
    kopflos::geraete g;
    g.zufall.saat(9);
    automat a(g.plattform_());
    auto gleich = [&](const char* wann) {
        ASSERT_TRUE(z_vorab.zeichne(a.bilder(), false));
        const std::vector<uint32_t> soll = foto(z_vorab), ist = foto(z_faul);
        ASSERT_FALSE(soll.empty());
        EXPECT_TRUE(ist == soll) << wann << ", step " << a.schritt();
    };
    ASSERT_TRUE(z_faul.zeichne(a.bilder(), false));
    gleich("first frame");
    EXPECT_GT(faul.gemalt(), 0u);
    EXPECT_LT(faul.gemalt(), vorab.gemalt()) << "the first frame paints only what it shows";
    auto spiele = [&](int n) {
        for (int i = 0; i < n; ++i) {
            takte(a, 1);
            z_faul.zeichne_falls_geaendert(a.bilder(), false);
        }
    };
    spiele(60);
    a.windows_einstellungen = 1;
    for (int i = 0; i < 8; ++i) {
        spiele(1);
        gleich("the settings window opening");
    }
    a.windows_einstellungen = 0;
    spiele(40);
    a.start_automatik = 1;
    for (int i = 0; i < 6; ++i) {
        spiele(173);
        gleich("in play");
    }
    // Painted in any order, two frames of a look share one texture exactly when they show alike.
    for (size_t i = bild_anzahl; i-- > 0;) {
        const auto id = static_cast<asset_id>(i);
        const aussehen look = aussehen_fuer(bild_info(id).name);
        const int32_t n = faul.frames(id);
        for (int32_t f = n; f >= 1; --f)
            for (int32_t e = 1; e < f; ++e)
                ASSERT_EQ(faul.frame(id, f).textur == faul.frame(id, e).textur,
                          frame_von(look, f, n) == frame_von(look, e, n))
                    << bild_info(id).name << " frames " << e << " and " << f;
    }
}

}  // namespace
}  // namespace glimmo::sdl
