// The web editions' windows as the game host draws them: the loading window's
// status lines, its network error and the error window's text stand as lines of
// a readable size inside their window, on its plain ground, clear of its title
// and spinner. Each face is kept as a PNG in the build folder.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "machine/automat.h"
#include "machine/gesicht.h"
#include "machine/layout.h"
#include "machine/server.h"
#include "platform/kopflos/kopflos.h"
#include "platform/sdl/aussehen.h"
#include "platform/sdl/bildvorrat.h"
#include "platform/sdl/zeichner.h"
#include "tests/sdl_fenster.h"

#ifndef GLIMMO_FOTO_ORDNER
#define GLIMMO_FOTO_ORDNER "."
#endif

namespace glimmo::sdl {
namespace {

// A face as ARGB pixels, row by row.
struct foto {
    std::vector<uint32_t> px;
    uint32_t at(int x, int y) const { return px[static_cast<size_t>(y) * gesicht_breite + static_cast<size_t>(x)]; }
};

struct kasten {
    int x0 = gesicht_breite, y0 = gesicht_hoehe, x1 = -1, y1 = -1;  // inclusive; empty while x1 < x0
    bool leer() const { return x1 < x0; }
};

// A run of rows that hold ink, with a row of none above and below it.
struct band {
    int von, bis;  // inclusive
    int hoehe() const { return bis - von + 1; }
};

// The PNG as written, read back; empty when it cannot be read.
foto lies_png(const std::string& datei) {
    foto f;
    SDL_Surface* roh = IMG_Load(datei.c_str());
    if (!roh) return f;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(roh, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(roh);
    if (!s) return f;
    if (s->w == gesicht_breite && s->h == gesicht_hoehe) {
        for (int y = 0; y < s->h; ++y) {
            const auto* zeile = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
            f.px.insert(f.px.end(), zeile, zeile + s->w);
        }
    }
    SDL_FreeSurface(s);
    return f;
}

// A web edition (io 0) on the scripted HTTP stand-in, in every build.
struct web_maschine {
    kopflos::geraete g;
    automat a{g.plattform_()};
    web_maschine() {
        a.takt();
        a.io = 0;  // step 1 set the build's edition; the steps after it test io
        a.link = "http://127.0.0.1:9/glimmo/glimmo3.php";
    }
    void takte(int n) {
        for (int i = 0; i < n; ++i) {
            http_antwort r;
            while (g.http.abholen(r)) a.http_fertig(r);
            a.takt();
        }
    }
};

struct fall {
    const char* name;                      // also the PNG's name
    std::function<void(web_maschine&)> bis_dahin;
    bool fehlerfenster;                    // the text stands in the error window, else in the loading window
    int zeilen_mindestens, zeilen_hoechstens;
};

void PrintTo(const fall& f, std::ostream* os) { *os << f.name; }

const fall faelle[] = {
    {"fenster_laden", [](web_maschine& m) { m.takte(30); }, false, 2, 2},
    {"fenster_laden_netzfehler",
     [](web_maschine& m) {
         m.takte(12);
         m.g.http.antworte(false, "");
         m.takte(20);
     },
     false, 1, 2},
    // a status from the server far too long for the window: cut to its box
    {"fenster_laden_langer_status",
     [](web_maschine& m) {
         m.takte(10);
         m.g.http.antworte(true, "daten=;;;;;;;;;;;;;;Wartung" + std::string(150, '-') +
                                     "+bitte+spaeter+noch+einmal+versuchen+wenn+der+Server+wieder+laeuft");
         m.takte(6);
     },
     false, 2, 3},
    // the 41st attempt: the longest status line, 41 dots
    {"fenster_laden_letzter_versuch", [](web_maschine& m) { m.takte(293); }, false, 2, 3},
    {"fenster_fehler", [](web_maschine& m) { m.takte(400); }, true, 2, 6},
};

class FensterText : public im_fenster<::testing::TestWithParam<fall>> {
protected:
    void SetUp() override {
        im_fenster::SetUp();
        if (!text.da()) GTEST_SKIP() << "no DejaVu font: texts are not drawn";
    }
    // Draws the whole face and writes it to `datei`, then reads it back.
    foto aufnahme(zeichner& z, const szene& s, const std::string& datei) {
        EXPECT_TRUE(z.zeichne(s, false)) << SDL_GetError();
        EXPECT_TRUE(z.bildschirmfoto(datei)) << SDL_GetError();
        foto f = lies_png(datei);
        EXPECT_FALSE(f.px.empty()) << datei;
        return f;
    }

    schrift text;
};

TEST_P(FensterText, ZeilenLesbarImFensterAufFreiemGrund) {
    const fall& f = GetParam();
    bildvorrat vorrat(r, "", text);
    zeichner z(r, vorrat, text);
    web_maschine m;
    f.bis_dahin(m);
    automat& a = m.a;
    szene& s = a.bilder();
    const bild_nr fenster_nr = f.fehlerfenster ? a.face.fenster_fehler : a.face.fenster_laden;
    const bild_nr text_nr = f.fehlerfenster ? a.server.text_fehler : a.server.text_laden;
    ASSERT_TRUE(s.gezeigt(fenster_nr));
    ASSERT_TRUE(s.gezeigt(text_nr));
    ASSERT_EQ(s.gezeigt(a.face.fenster_fehler), f.fehlerfenster);
    const std::string inhalt = s.text(text_nr);
    ASSERT_FALSE(inhalt.empty());

    const std::string ordner = GLIMMO_FOTO_ORDNER;
    const foto mit = aufnahme(z, s, ordner + "/" + f.name + ".png");
    s.setze_text(text_nr, "");
    const foto ohne = aufnahme(z, s, ordner + "/" + f.name + "_ohne_text.png");
    s.setze_text(text_nr, inhalt);
    ASSERT_FALSE(mit.px.empty());
    ASSERT_FALSE(ohne.px.empty());

    // The text's ink: every pixel that its text changes.
    kasten tinte;
    std::vector<bool> zeile_mit_tinte(gesicht_hoehe, false);
    for (int y = 0; y < gesicht_hoehe; ++y)
        for (int x = 0; x < gesicht_breite; ++x)
            if (mit.at(x, y) != ohne.at(x, y)) {
                tinte = {std::min(tinte.x0, x), std::min(tinte.y0, y), std::max(tinte.x1, x), std::max(tinte.y1, y)};
                zeile_mit_tinte[static_cast<size_t>(y)] = true;
            }
    ASSERT_FALSE(tinte.leer()) << "the text is not drawn";

    // Inside its window, 10 px clear of the window's edge.
    const bild& w = s.objekt(fenster_nr);
    const aussehen wa = aussehen_fuer(bild_info(w.asset).name);
    const int rand = 10, wx = static_cast<int>(w.x), wy = static_cast<int>(w.y);
    EXPECT_GE(tinte.x0, wx + rand);
    EXPECT_GE(tinte.y0, wy + rand);
    EXPECT_LE(tinte.x1, wx + wa.breite - 1 - rand);
    EXPECT_LE(tinte.y1, wy + wa.hoehe - 1 - rand);

    // Set as lines: bands of ink with clear rows between them, each as tall as a
    // line of a readable size (a line squeezed into its box is some 6 px tall; a
    // line break drawn as a glyph leaves a single band running wide).
    std::vector<band> baender;
    for (int y = tinte.y0; y <= tinte.y1; ++y) {
        if (!zeile_mit_tinte[static_cast<size_t>(y)]) continue;
        if (!baender.empty() && baender.back().bis == y - 1) baender.back().bis = y;
        else baender.push_back({y, y});
    }
    EXPECT_GE(static_cast<int>(baender.size()), f.zeilen_mindestens) << inhalt;
    EXPECT_LE(static_cast<int>(baender.size()), f.zeilen_hoechstens) << inhalt;
    for (const band& b : baender) EXPECT_GE(b.hoehe(), 12) << "rows " << b.von << " to " << b.bis;

    // Beneath the text, and 3 px around it, the window shows its plain ground
    // only (one colour a row): no title, no spinner dot, no edge under a letter.
    const int x0 = std::max(0, tinte.x0 - 3), x1 = std::min(gesicht_breite - 1, tinte.x1 + 3);
    int bunte_zeilen = 0, erste = -1;
    for (int y = std::max(0, tinte.y0 - 3); y <= std::min(gesicht_hoehe - 1, tinte.y1 + 3); ++y) {
        bool anders = false;
        for (int x = x0; x <= x1; ++x) anders = anders || ohne.at(x, y) != ohne.at(x0, y);
        if (anders && erste < 0) erste = y;
        bunte_zeilen += anders;
    }
    EXPECT_EQ(bunte_zeilen, 0) << "rows under the text that are not plain ground, the first " << erste;

    // A network error of an attempt still in flight changes nothing on the
    // face once the error window is up.
    if (f.fehlerfenster) {
        ASSERT_TRUE(m.g.http.antworte(false, ""));
        m.takte(2);
        const foto danach = aufnahme(z, s, ordner + "/" + f.name + "_spaeter_netzfehler.png");
        EXPECT_TRUE(danach.px == mit.px) << "a late network error shows on the error window";
    }
}

INSTANTIATE_TEST_SUITE_P(Web, FensterText, ::testing::ValuesIn(faelle),
                         [](const ::testing::TestParamInfo<fall>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace glimmo::sdl
