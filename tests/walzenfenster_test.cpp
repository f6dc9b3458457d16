// The reel window of step 3: backgrounds, window and lamps, the symbol band,
// walzenbild with its rows and bounce, the first positions, the web windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base_game/walzenregeln.h"
#include "machine/automat.h"
#include "machine/gesicht.h"
#include "machine/walzenfenster.h"
#include "platform/kopflos/kopflos.h"

namespace glimmo {
namespace {

using namen = std::vector<std::string>;

// Builds the face and the reel window on headless devices and looks pictures up by name at the
// moment of each check. That matters because walzenbild replaces a reel's pictures, so an object
// number kept from before a rebuild may no longer be the one on show. The lookups need baue to
// have run.
struct Walzenfenster : ::testing::Test {
    kopflos::geraete g;
    automat a{g.plattform_()};

    // Steps 2 and 3 with the first positions drawn from u1, u2, u3.
    void baue(double u1 = 0.5, double u2 = 0.5, double u3 = 0.5) {
        // The face comes first, as the window's pictures go on top of it. The three draws are
        // queued between the two builds so that they are the next ones baue_walzenfenster takes,
        // for reels 1, 2 and 3 in that order.
        baue_gesicht(a);
        for (double u : {u1, u2, u3}) g.zufall.einreihen(u);
        baue_walzenfenster(a);
    }
    bild_nr nr(const std::string& name) const {
        const bild_nr b = gesicht_bild(a, name);
        // A fatal assertion cannot stand in a function that returns a value, so an unknown name is
        // recorded as a failure and the caller goes on with kein_bild.
        EXPECT_NE(b, kein_bild) << name;
        return b;
    }
    bool gezeigt(const std::string& name) const { return a.bilder().gezeigt(nr(name)); }
    int32_t tiefe(const std::string& name) const { return a.bilder().tiefe(nr(name)); }
    std::string asset(const std::string& name) const {
        // The object's name tells the place and the asset tells the drawing: w_pos_1 keeps its
        // name while its asset goes from 160_o at position 22 to 30_o at position 23.
        return std::string(bild_info(a.bilder().objekt(nr(name)).asset).name);
    }
    float y(const std::string& name) const { return a.bilder().objekt(nr(name)).y; }
    // The pictures of one reel, in band order.
    namen der_walze(int walze) const {
        namen n;
        for (const symbol_platz& p : symbolband)
            if (p.walze == walze) n.emplace_back(p.name);
        return n;
    }
    // The band lies right above bg_black in its fixed order, display_jumbo right above it.
    void band_in_ordnung() const {
        // Symbol i has to lie at boden + 1 + i. With bg_black at depth 10, for example, the first
        // symbol is at 11; a picture slipped in between, or put back at the wrong place, shifts
        // its neighbours and fails here.
        const int32_t boden = a.bilder().tiefe(a.face.bg_black);
        for (size_t i = 0; i < std::size(symbolband); ++i)
            EXPECT_EQ(tiefe(std::string(symbolband[i].name)), boden + 1 + static_cast<int32_t>(i))
                << symbolband[i].name;
        EXPECT_EQ(a.bilder().tiefe(a.face.display_jumbo),
                  boden + 1 + static_cast<int32_t>(std::size(symbolband)));
    }
};

TEST(ErstePosition, RundetUndNimmt24Als23) {
    struct fall {
        double u;
        int32_t pos;
    };
    // The position is u * 24, rounded: 0.02 gives 0.48 and so 0, 0.03 gives 0.72 and so 1. The
    // strip's indices end at 23, and a result of 24 is held at 23 here, whereas a stop in the reel
    // run takes it as 0.
    const fall faelle[] = {{0.0, 0},     {0.02, 0},        {0.03, 1},  {0.5, 12},
                           {0.9375, 23},  // 22.5 rounds half up
                           {0.979, 23},   // 23.496
                           {0.98, 23},    // 23.52 rounds to 24, taken as 23
                           {0.9999999, 23}};
    for (const fall& f : faelle) EXPECT_EQ(erste_position(f.u), f.pos) << f.u;
}

TEST_F(Walzenfenster, ZiehtDieErstenPositionenFuerWalze1Bis3) {
    baue(0.98, 0.0, 0.5);
    EXPECT_EQ(a.pos_1, 23);
    EXPECT_EQ(a.pos_2, 0);
    EXPECT_EQ(a.pos_3, 12);
    // The top row shows the symbol at the position itself, so the expected asset is that strip
    // entry with the suffix _o.
    EXPECT_EQ(asset("w_pos_1"), a.walze_1[23] + "_o");
    EXPECT_EQ(asset("w_pos_2"), a.walze_1[0] + "_o");
}

TEST_F(Walzenfenster, NachSchritt3StehenSymboleUndFensterUndKeinHintergrund) {
    baue();
    for (const symbol_platz& p : symbolband) EXPECT_TRUE(gezeigt(std::string(p.name))) << p.name;
    for (const auto& reihe : walzen_hintergrund)
        for (gesicht_feld m : reihe) EXPECT_FALSE(lampe_an(a, m));
    for (std::string n : {"walzen_display", "lady_links", "lady_rechts", "logo_glimmo"})
        EXPECT_TRUE(gezeigt(n)) << n;
    for (std::string n : {"lady_links_on", "lady_rechts_on", "logo_glimmo_on"})
        EXPECT_FALSE(gezeigt(n)) << n;
    // Twins stand on their base symbols.
    for (std::string n : {"w_pos_2", "w_pos_3", "w_pos_6", "w_pos_9", "w_pos_10"}) {
        EXPECT_EQ(y(n + "_on"), y(n)) << n;
        EXPECT_EQ(a.bilder().objekt(nr(n + "_on")).x, a.bilder().objekt(nr(n)).x) << n;
    }
}

TEST_F(Walzenfenster, ZeichenfolgeVonSchritt3) {
    // Set before the build, because the window pictures are made or left out while the window is
    // being built.
    a.io = 2;  // the local-store edition: no window above the lamps
    baue();
    // Above every picture of step 2: per reel blue, plain, red, green; the window; its lamps.
    const namen oben = {"bg_links_blue_1", "bg_links_1", "bg_links_red_1", "bg_links_green_1",
                        "bg_mitte_blue_2", "bg_mitte_2", "bg_mitte_red_2", "bg_mitte_green_2",
                        "bg_rechts_blue_3", "bg_rechts_3", "bg_rechts_red_3", "bg_rechts_green_3",
                        "walzen_display", "lady_links", "lady_rechts", "lady_links_on",
                        "lady_rechts_on", "logo_glimmo", "logo_glimmo_on"};
    const int32_t erste = tiefe("start_automatik_3") + 1;  // the last picture of step 2
    for (size_t i = 0; i < oben.size(); ++i) {
        EXPECT_EQ(tiefe(oben[i]), erste + static_cast<int32_t>(i)) << oben[i];
        const std::string n = oben[i];
        // The asset is derived from the object's name: bg_links_blue_1 loses its reel number and
        // gives bg_links_blue, while lady_links_on is cut to lady_links and gets its _on back.
        const std::string grund = n.ends_with("_on") ? n.substr(0, n.size() - 3) : n;
        const std::string ohne_reel = grund.starts_with("bg_") ? grund.substr(0, grund.size() - 2)
                                                               : grund;
        EXPECT_EQ(asset(n), ohne_reel + (n.ends_with("_on") ? "_on" : "")) << n;
    }
    // Depths start at 0, so erste is also the number of pictures below this group. The sum
    // therefore leaves no room for a further picture above logo_glimmo_on.
    EXPECT_EQ(a.bilder().zeichenfolge().size(), static_cast<size_t>(erste) + oben.size());
    band_in_ordnung();
}

TEST_F(Walzenfenster, WalzenbildZeigtDieZeilenDerPosition) {
    baue();
    struct fall {
        int walze;
        int32_t pos;
        std::vector<int32_t> indizes;  // rows from the top
        namen assets;                  // the reel's pictures in band order
    };
    // Rows count on from the position and wrap after 23, so position 22 on reel 1 shows 22, 23, 0,
    // 1. Reels 1 and 3 have four rows, two with _o and two with _u, and lit twins for rows 2 and
    // 3; reel 2 has three rows with _m and one twin for its middle row.
    const fall faelle[] = {
        {1, 22, {22, 23, 0, 1}, {"160_o", "30_o", "pot_u", "pot_u", "30_o_on", "pot_u_on"}},
        {1, 23, {23, 0, 1, 2}, {"30_o", "pot_o", "pot_u", "30_u", "pot_o_on", "pot_u_on"}},
        {2, 22, {22, 23, 0}, {"20_m", "60_m", "pot_m", "60_m_on"}},
        {2, 23, {23, 0, 1}, {"60_m", "pot_m", "80_m", "pot_m_on"}},
        {3, 23, {23, 0, 1, 2}, {"20_o", "pot_o", "pot_u", "30_u", "pot_o_on", "pot_u_on"}},
        {3, 5, {5, 6, 7, 8}, {"120_o", "30_o", "pot_u", "30_u", "30_o_on", "pot_u_on"}},
    };
    for (const fall& f : faelle) {
        walzenbild(a, f.walze, f.pos, 0);
        std::vector<int32_t> indizes;
        for (int r = 1; r <= reihen_der_walze(f.walze); ++r)
            indizes.push_back(reihen_index(a, f.walze, r));
        EXPECT_EQ(indizes, f.indizes) << f.walze << " @ " << f.pos;
        namen assets;
        for (const std::string& n : der_walze(f.walze)) {
            assets.push_back(asset(n));
            EXPECT_TRUE(gezeigt(n)) << n;  // twins made lit
        }
        EXPECT_EQ(assets, f.assets) << f.walze << " @ " << f.pos;
        band_in_ordnung();
    }
    // The last case leaves its traces in the machine's fields: the position 5 itself and, in
    // zufall_3c, the index 8 of the bottom row.
    EXPECT_EQ(a.pos_3, 5);
    EXPECT_EQ(a.zufall_3c, 8);
}

TEST_F(Walzenfenster, NeuesWalzenbildErsetztDieAltenBilderAmSelbenPlatz) {
    baue();
    const size_t objekte = a.bilder().zeichenfolge().size();
    const namen andere = der_walze(1);
    std::vector<bild_nr> vorher;
    for (const std::string& n : andere) vorher.push_back(nr(n));

    // Two rebuilds in a row, so that pictures left behind by the first would show up in the object
    // count. Position 3 puts index 4 in the middle row, which is w_pos_6.
    walzenbild(a, 2, 12, 0);
    walzenbild(a, 2, 3, 0);
    EXPECT_EQ(a.bilder().zeichenfolge().size(), objekte);  // replaced, none left over
    EXPECT_EQ(asset("w_pos_6"), a.walze_2[4] + "_m");
    band_in_ordnung();
    for (size_t i = 0; i < andere.size(); ++i) EXPECT_EQ(nr(andere[i]), vorher[i]);
}

TEST_F(Walzenfenster, VersatzFuerDenNachlaufDerWalze) {
    baue();
    const namen bilder = der_walze(3);
    std::vector<float> ruhe;
    for (const std::string& n : bilder) ruhe.push_back(y(n));
    const float walze_1_ruhe = y("w_pos_1");

    walzenbild(a, 3, 7, 2);  // a stop stands 2 below rest
    for (size_t i = 0; i < bilder.size(); ++i) EXPECT_EQ(y(bilder[i]), ruhe[i] + 2) << bilder[i];
    // The offsets count from rest and do not add up: after 2 and -1, an offset of 1 has to stand
    // at rest + 1, not at rest + 2. Going back to 0 ends exactly at the resting height.
    for (int versatz : {-1, 1, 0}) {
        walze_versetzen(a, 3, versatz);
        for (size_t i = 0; i < bilder.size(); ++i)
            EXPECT_EQ(y(bilder[i]), ruhe[i] + static_cast<float>(versatz)) << bilder[i];
    }
    EXPECT_EQ(y("w_pos_1"), walze_1_ruhe);  // other reels stay
}

TEST_F(Walzenfenster, HintergrundJeFarbeUndWalze) {
    baue();
    for (int walze = 1; walze <= 3; ++walze)
        for (walzenfarbe f : {walzenfarbe::schlicht, walzenfarbe::rot, walzenfarbe::gruen,
                              walzenfarbe::blau}) {
            zeige_hintergrund(a, walze, f);
            // The colour's enum value is the index into the reel's four backgrounds. All twelve
            // lamps are checked, so a background left on by an earlier round, or lit on another
            // reel, fails too.
            for (int w = 1; w <= 3; ++w)
                for (size_t k = 0; k < 4; ++k)
                    EXPECT_EQ(lampe_an(a, walzen_hintergrund[w - 1][k]),
                              w == walze && k == static_cast<size_t>(f))
                        << walze << " " << k;
            hintergruende_aus(a, walze);
        }
    EXPECT_EQ(asset("bg_mitte_green_2"), "bg_mitte_green");
}

TEST_F(Walzenfenster, FensterNurInDenWebEditionen) {
    for (int32_t io : {0, 1, 2}) {
        kopflos::geraete g2;
        automat b{g2.plattform_()};
        b.io = io;
        baue_gesicht(b);
        baue_walzenfenster(b);
        const bool web = io != 2;
        // Fatal, because the lines below use both numbers to look up objects, which makes no sense
        // with kein_bild.
        ASSERT_EQ(b.face.fenster_laden != kein_bild, web) << io;
        ASSERT_EQ(b.face.fenster_fehler != kein_bild, web) << io;
        if (!web) {
            EXPECT_EQ(b.bilder().zeichenfolge().back(), b.face.logo_glimmo_on);
            continue;
        }
        const szene& s = b.bilder();
        EXPECT_TRUE(s.gezeigt(b.face.fenster_laden));
        EXPECT_FALSE(s.gezeigt(b.face.fenster_fehler));
        EXPECT_NE(b.clip_von(b.face.fenster_laden), nullptr);
        EXPECT_GT(s.tiefe(b.face.fenster_laden), s.tiefe(b.face.logo_glimmo_on));
        EXPECT_EQ(s.objekt(b.face.fenster_laden).x, s.objekt(b.face.fenster_fehler).x);
        EXPECT_EQ(s.objekt(b.face.fenster_laden).y, s.objekt(b.face.fenster_fehler).y);
    }
}

}  // namespace
}  // namespace glimmo
