// The default looks: labels from names, name patterns, a look for every
// picture name the face is built from, and looks that fit the face's layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/assets.h"
#include "machine/automat.h"
#include "machine/bildnamen.h"
#include "machine/layout.h"
#include "platform/kopflos/kopflos.h"
#include "platform/sdl/aussehen.h"
#include "platform/sdl/maler.h"

namespace glimmo::sdl {
namespace {

// Checks the default looks that aussehen_fuer() gives for a picture's name: its text, size, lit
// state and the state of its clip frames. Tables of names and expected results cover
// beschriftung() and passt() directly, and gesichtsnamen() builds the long list whose entries must
// all be recognised. The brightness test sends looks through frame_von() and male() and measures
// the pixels, while the frame test reads the result of frame_von() alone. The last test runs a
// machine on the kopflos devices and sets the looks' sizes against the positions in its scene.
TEST(Beschriftung, AusDemNamen) {
    struct fall {
        std::string_view name, text;
    };
    // The ending "_on" does not change a label: "a200_cent_on" gives "200". Cent amounts lose
    // their unit, while s, j and mjs keep one after a space, and "a00" gives a single 0. A name
    // without digits gives an empty label.
    const fall faelle[] = {
        {"a20_cent", "20"},   {"a200_cent_on", "200"}, {"a00", "0"},      {"a4s", "4 S"},
        {"a32s_on", "32 S"},  {"a30j", "30 J"},        {"a60j_on", "60 J"}, {"a50mjs", "50 mjs"},
        {"a150mjs_on", "150 mjs"}, {"s_red_7", "7"},   {"s_green_0", "0"}, {"s_blue_9", "9"},
        {"g3", "3"},          {"y0", "0"},             {"40_u_on", "40"},  {"200_m", "200"},
        {"pot_o", ""},        {"glimmo", ""},          {"knopf_rot", ""},  {"serie_red", ""},
        {"a", ""},            {"_on", ""},
    };
    for (const fall& f : faelle) EXPECT_EQ(beschriftung(f.name), f.text) << f.name;
}

TEST(Beschriftung, FesteTexteDerKnoepfeUndFenster) {
    struct fall {
        std::string_view name, text;
    };
    // The number at the end of a button's name is not its label: "button_start_3" reads "Start".
    // "glimmo_on" has a text here although beschriftung("glimmo") is empty, and "a16s" shows that
    // number labels arrive through aussehen_fuer() as well.
    const fall faelle[] = {
        {"button_start_automatik_4", "Automatik"}, {"button_start_3", "Start"},
        {"button_stop_5", "Stopp"},                 {"button_risiko_1", "Risiko"},
        {"_fenster_einstellungen", "Einstellungen"}, {"rss_restart", "Neustart"},
        {"rss_full_screen", "Vollbild"},            {"btn_exit", "Beenden"},
        {"slider", "Lautstärke"},                   {"slider2", "Auszahlquote"},
        {"glimmo_on", "glimmo"},                    {"a16s", "16 S"},
    };
    for (const fall& f : faelle) EXPECT_EQ(aussehen_fuer(f.name).text, f.text) << f.name;
}

TEST(Muster, ZiffernUndSterne) {
    struct fall {
        std::string_view muster, name;
        bool passt;
    };
    // A # stands for one or more digits, so "a#s" takes "a4s" but not "as", and in "#_*" it covers
    // all of 120. A pattern must fit the whole name: "a#" refuses "a00x" for its last letter.
    const fall faelle[] = {
        {"a#s", "a4s", true},        {"a#s", "as", false},        {"a#s", "a50mjs", false},
        {"a#", "a00", true},         {"a#", "a00x", false},       {"bg_*_red", "bg_mitte_red", true},
        {"bg_*_red", "bg_mitte", false}, {"#_*", "120_u", true},   {"#_*", "pot_u", false},
        {"panel_gelb*", "panel_gelb_link", true}, {"g#", "glimmo", false},
    };
    for (const fall& f : faelle) EXPECT_EQ(passt(f.muster, f.name), f.passt) << f.muster << " " << f.name;
}

// Every picture name the face is built from, with its lit twin where it has one.
std::vector<std::string> gesichtsnamen() {
    // Each name here is entered twice below, plain and with "_on"; a picture without a lit twin
    // belongs in the second list.
    std::vector<std::string> mit_zwilling = {
        "blitz_1", "blitz_2", "blitz_5", "blitz_6", "win_tafel_links", "win_tafel_rechts", "win_tafel_oben",
        "a50mjs", "a60mjs", "a70mjs", "a80mjs", "a90mjs", "a100mjs", "a150mjs",
        "a00", "a30_cent", "a60_cent", "a120_cent", "a200_cent", "a4s", "a8s", "a16s", "a32s", "a30j", "a60j",
        "glimmo", "a20_cent", "a40_cent", "a80_cent", "a160_cent", "a3s", "a6s", "a12s", "a24s", "a20j", "a40j",
        "panel_gelb_link", "panel_gelb_rechts", "panel_rot_links", "panel_rot_rechts", "panel_green_links",
        "panel_green_rechts", "knopf_green", "knopf_start", "knopf_rot", "pfeil", "pot_jackpot", "pot",
        "lady_links", "lady_rechts", "logo_glimmo"};
    std::vector<std::string> namen = {
        "_button_set", "lady_mitte", "bg_black", "display_jumbo", "display_coins", "serie_aus", "serie_red",
        "serie_green", "serie_blue", "freispiel", "freispiel1", "sprung_1", "sprung_2", "schrift_pot", "raster",
        "start_automatik_1", "start_automatik_2", "start_automatik_3", "walzen_display", "fenster_laden",
        "fenster_fehler", "display_p", "_fenster_einstellungen", "fenster_bg", "rss_close", "rss_restart",
        "rss_full_screen", "btn_exit", "slider", "slider2", "head"};
    for (const std::string& n : mit_zwilling) {
        namen.push_back(n);
        namen.push_back(n + "_on");
    }
    // Three reels in four variants make 12 names; the empty colour gives the plain background.
    for (const char* reel : {"bg_links", "bg_mitte", "bg_rechts"})
        for (const char* farbe : {"", "_red", "_green", "_blue"}) namen.push_back(std::string(reel) + farbe);
    for (int d = 0; d <= 9; ++d)
        for (const char* reihe : {"s_red_", "s_green_", "s_blue_", "g", "y"})
            namen.push_back(reihe + std::to_string(d));
    // Adds the names of the whole asset table, so a new asset without a look fails the test. A
    // name that is already in the list is merely checked again.
    for (size_t i = 0; i < bild_anzahl; ++i) namen.emplace_back(bild_info(static_cast<asset_id>(i)).name);
    return namen;
}

TEST(Aussehen, JederGesichtsnameHatSeineFamilie) {
    for (const std::string& n : gesichtsnamen()) {
        const aussehen a = aussehen_fuer(n);
        EXPECT_TRUE(a.bekannt) << n;
        EXPECT_GT(a.breite, 0) << n;
        EXPECT_GT(a.hoehe, 0) << n;
        const std::string_view basis = ohne_on(n);
        // An unchanged length means that there was no "_on" to strip, so the name has no base to
        // be compared with.
        if (basis.size() == n.size()) continue;
        const aussehen b = aussehen_fuer(basis);  // a twin covers its base exactly
        EXPECT_EQ(a.breite, b.breite) << n;
        EXPECT_EQ(a.hoehe, b.hoehe) << n;
        EXPECT_TRUE(a.hell) << n;
        EXPECT_FALSE(b.hell) << n;
    }
    // The counter-check: if unknown names were also reported as known, the loop above would prove
    // nothing.
    EXPECT_FALSE(aussehen_fuer("kein_solcher_name").bekannt);
}

// Mean brightness of the visible pixels.
double helligkeit(const leinwand& l) {
    double summe = 0;
    int n = 0;
    for (uint32_t p : l.pixel()) {
        // Pixels less than half opaque are left out, so the empty surroundings of a shape do not
        // pull its mean down.
        if ((p >> 24) < 128) continue;
        // The weights add up to 1, so the result runs from 0 to 255: white gives 255, pure red 0.3
        // * 255 = 76.5.
        summe += 0.3 * ((p >> 16) & 0xff) + 0.59 * ((p >> 8) & 0xff) + 0.11 * (p & 0xff);
        ++n;
    }
    // A picture without visible pixels counts as 0 instead of dividing by zero.
    return n ? summe / n : 0;
}

TEST(Aussehen, LeuchtenderZwillingIstDeutlichHeller) {
    schrift text;
    for (const char* n : {"a20_cent", "a4s", "a30j", "a50mjs", "pot", "knopf_rot", "blitz_1", "40_o", "pot_u"}) {
        const std::string on = std::string(n) + "_on";
        const aussehen basis = aussehen_fuer(n), zwilling = aussehen_fuer(on);
        const double dunkel = helligkeit(male(basis, frame_von(basis, 1, 1), text));
        const double hell = helligkeit(male(zwilling, frame_von(zwilling, 1, 1), text));
        // The twin must lead by more than 50 of the 255 brightness levels; a slight tint is not
        // enough.
        EXPECT_GT(hell, dunkel + 50) << n;
    }
}

TEST(Aussehen, FramesDerKnopfClipsUndDesFensters) {
    struct fall {
        std::string_view name;
        int32_t frames;
        std::string_view hell;  // per frame: 'x' lit, '.' dark, '-' nothing to see
    };
    // Each string needs one character for every frame, because frame k is looked up at k - 1.
    const fall faelle[] = {
        {"button_risiko_1", 6, ".xx..."},   {"button_start_3", 6, "...xxx"},
        {"button_stop_5", 6, "...xxx"},     {"button_start_automatik_4", 8, ".xxx...."},
        {"freispiel1", 6, ".xx..."},        {"_fenster_einstellungen", 16, "--.............."},
        {"fenster_laden", 14, ".............-"},
    };
    for (const fall& f : faelle) {
        const aussehen a = aussehen_fuer(f.name);
        for (int32_t k = 1; k <= f.frames; ++k) {
            const frame_bild b = frame_von(a, k, f.frames);
            // Visibility is asked first, so a hidden frame reads '-' whatever its lit state.
            const char ist = !b.sichtbar ? '-' : b.hell ? 'x' : '.';
            EXPECT_EQ(ist, f.hell[static_cast<size_t>(k - 1)]) << f.name << " frame " << k;
        }
    }
    const aussehen fenster = aussehen_fuer("_fenster_einstellungen");
    // The settings window opens up to frame 8, stands fully open on 8 and 9 and closes after that.
    // Its last frame, 16, is narrower than 10 but still above 0, in line with the visible '.' in
    // the table.
    EXPECT_EQ(frame_von(fenster, 8, 16).offen, 1.0f);
    EXPECT_EQ(frame_von(fenster, 9, 16).offen, 1.0f);
    EXPECT_LT(frame_von(fenster, 3, 16).offen, frame_von(fenster, 7, 16).offen);
    EXPECT_GT(frame_von(fenster, 10, 16).offen, frame_von(fenster, 16, 16).offen);
    EXPECT_GT(frame_von(fenster, 16, 16).offen, 0.0f);
    // The loading window stands open through its loop (7 and 8), then closes for good.
    const aussehen laden = aussehen_fuer("fenster_laden");
    for (int32_t k = 1; k <= 8; ++k) EXPECT_EQ(frame_von(laden, k, 14).offen, 1.0f) << "frame " << k;
    // Closing begins right behind the loop, on frame 9, and has gone further by 13; the table
    // above has frame 14 hidden.
    EXPECT_LT(frame_von(laden, 9, 14).offen, 1.0f);
    EXPECT_GT(frame_von(laden, 9, 14).offen, frame_von(laden, 13, 14).offen);
}

// Every picture of the running machine, the settings window open, lies on the
// face at its look's size; the reel symbols lie inside the reel window.
TEST(Aussehen, PasstZurAnordnungDesGesichts) {
    // Declared before the machine, which is built on these devices, so that they are destroyed
    // after it.
    kopflos::geraete g;
    automat a(g.plattform_());
    int64_t uhr = 0;
    auto takte = [&](int n) {
        for (int i = 0; i < n; ++i) {
            a.takt();
            // Multiplying before dividing keeps the rounding from adding up: cycle 1 gives 33333,
            // cycle 30 exactly 1000000. The counter lives outside the lambda, so the second run
            // goes on from 61 and time never jumps back.
            a.uhr(++uhr * 1'000'000 / 30);
        }
    };
    takte(60);
    // Set between two cycles; the 12 that follow give the machine time to bring the window up,
    // which the ASSERT confirms before anything is measured.
    a.windows_einstellungen = 1;
    takte(12);
    const szene& s = a.bilder();
    ASSERT_TRUE(s.gezeigt(a.einstellungen.fenster_bg));
    for (const bild_nr nr : s.zeichenfolge()) {
        const bild& b = s.objekt(nr);
        const aussehen l = aussehen_fuer(bild_info(b.asset).name);
        if (l.f == form::leer) continue;
        const std::string_view name = bild_info(b.asset).name;
        EXPECT_GE(b.x, 0) << name;
        EXPECT_GE(b.y, 0) << name;
        // The right and lower edges are exclusive, so a picture as wide as the face still fits at
        // x = 0.
        EXPECT_LE(b.x + l.breite, gesicht_breite) << name;
        EXPECT_LE(b.y + l.hoehe, gesicht_hoehe) << name;
    }
    const bild& fenster = s.objekt(bild_mit_namen(a, "walzen_display"));
    const aussehen f = aussehen_fuer("walzen_display");
    for (int i = 1; i <= 11; ++i) {
        // The place comes from the object named w_pos_1 to w_pos_11, the size from the look of the
        // asset it holds at this moment.
        const bild& b = s.objekt(bild_mit_namen(a, "w_pos_" + std::to_string(i)));
        const aussehen l = aussehen_fuer(bild_info(b.asset).name);
        // Strict on all four sides, unlike the face's bounds above: a symbol may not even touch
        // the edge of walzen_display.
        EXPECT_GT(b.x, fenster.x) << i;
        EXPECT_GT(b.y, fenster.y) << i;
        EXPECT_LT(b.x + l.breite, fenster.x + f.breite) << i;
        EXPECT_LT(b.y + l.hoehe, fenster.y + f.hoehe) << i;
    }
}

}  // namespace
}  // namespace glimmo::sdl
