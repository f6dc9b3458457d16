// The preset displays: the steady one in idle and the blinking one in special games.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "ladders/vorwahl_anzeige.h"
#include "machine/automat.h"
#include "machine/knoepfe.h"
#include "platform/kopflos/kopflos.h"
#include "tests/anlauf.h"

namespace glimmo {
namespace {

class vorwahl : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(bis_leerlauf(g, a));
    }
    void druecke(void (*knopf)(automat&), int mal) {
        for (int i = 0; i < mal; ++i) knopf(a);
    }
    // Lets the idle display pass at least `n` times (its loop has F frames).
    void paesse(int n) {
        const clip* c = a.clip_von(a.risiko_automatik_11);
        for (int i = 0; i < n * c->frames(); ++i) a.takt();
    }
    // The lamps of a side lit up to `stufe` (and no higher rung).
    void seite_bis(const vorwahl_seite& s, int stufe, const char* name) {
        for (gesicht_feld f : s.stufe_1) EXPECT_EQ(lampe_an(a, f), stufe >= 1) << name;
        for (size_t i = 0; i < s.stufen_2_bis_8.size(); ++i)
            EXPECT_EQ(lampe_an(a, s.stufen_2_bis_8[i]), stufe >= static_cast<int>(i) + 2)
                << name << " rung " << i + 2;
    }
    int mjs_an() const {
        int n = 0;
        for (gesicht_feld f : mjs_bogen) n += lampe_an(a, f);
        return n;
    }

    kopflos::geraete g;
    automat a{g.plattform_()};
};

TEST_F(vorwahl, ein_druck_rechts_hebt_links_auf_eins) {
    druecke(rssRisiko_R, 1);
    paesse(2);
    EXPECT_EQ(a.risiko_automatik_rechts, 1);
    EXPECT_EQ(a.risiko_automatik_links, 1);
    seite_bis(vorwahl_rechts, 1, "right");
    seite_bis(vorwahl_links, 1, "left");
}

TEST_F(vorwahl, ein_druck_links_zeigt_beide_seiten_sofort) {
    druecke(rssRisiko_L, 1);
    paesse(1);
    EXPECT_EQ(a.risiko_automatik_rechts, 1);
    seite_bis(vorwahl_rechts, 1, "right");
    seite_bis(vorwahl_links, 1, "left");
}

struct druecke_fall {
    int rechts;
    int erwartet_rechts, erwartet_mitte, mjs_lampen;
};

void PrintTo(const druecke_fall& f, std::ostream* os) { *os << f.rechts << " right presses"; }

class vorwahl_drucke : public vorwahl, public ::testing::WithParamInterface<druecke_fall> {};

TEST_P(vorwahl_drucke, zeigt_die_stufen) {
    const druecke_fall& f = GetParam();
    druecke(rssRisiko_R, f.rechts);
    paesse(2);
    EXPECT_EQ(a.risiko_automatik_rechts, f.erwartet_rechts);
    EXPECT_EQ(a.risiko_automatik_mitte, f.erwartet_mitte);
    EXPECT_EQ(mjs_an(), f.mjs_lampen);
    seite_bis(vorwahl_rechts, std::min(f.erwartet_rechts, 8), "right");
    seite_bis(vorwahl_links, f.erwartet_rechts > 0 ? 1 : 0, "left");
}

INSTANTIATE_TEST_SUITE_P(vorwahl, vorwahl_drucke,
                         ::testing::Values(druecke_fall{8, 8, 0, 0}, druecke_fall{9, 9, 1, 1},
                                           druecke_fall{12, 12, 4, 4},
                                           druecke_fall{15, 15, 7, 7},
                                           druecke_fall{16, 0, 0, 0}),
                         [](const auto& info) { return "rechts_" + std::to_string(info.param.rechts); });

// Presses on the left, or on both sides: each side shows its own rungs.
struct seiten_fall {
    int links, rechts;
    int erwartet_links, erwartet_rechts, erwartet_mitte;
};

void PrintTo(const seiten_fall& f, std::ostream* os) {
    *os << f.links << " left, " << f.rechts << " right presses";
}

class vorwahl_seiten : public vorwahl, public ::testing::WithParamInterface<seiten_fall> {};

TEST_P(vorwahl_seiten, zeigen_jede_seite_bis_zu_ihrer_stufe) {
    const seiten_fall& f = GetParam();
    druecke(rssRisiko_L, f.links);
    druecke(rssRisiko_R, f.rechts);
    paesse(2);
    EXPECT_EQ(a.risiko_automatik_links, f.erwartet_links);
    EXPECT_EQ(a.risiko_automatik_rechts, f.erwartet_rechts);
    EXPECT_EQ(a.risiko_automatik_mitte, f.erwartet_mitte);
    EXPECT_EQ(mjs_an(), f.erwartet_mitte);
    seite_bis(vorwahl_links, std::min(f.erwartet_links, 8), "left");
    seite_bis(vorwahl_rechts, std::min(f.erwartet_rechts, 8), "right");
}

INSTANTIATE_TEST_SUITE_P(vorwahl, vorwahl_seiten,
                         ::testing::Values(seiten_fall{5, 0, 5, 1, 0}, seiten_fall{8, 3, 8, 3, 0},
                                           seiten_fall{10, 0, 10, 1, 2}, seiten_fall{9, 9, 9, 9, 2},
                                           seiten_fall{16, 0, 0, 0, 0}),
                         [](const auto& info) {
                             return "links_" + std::to_string(info.param.links) + "_rechts_" +
                                    std::to_string(info.param.rechts);
                         });

// A preset set on the left alone during a game counts at the next game start:
// the one idle pass between the games (steps 33 to 35, three ticks with the
// automatic start on) lifts the right side, so step 36 leaves the ladder lamps
// to the preset. Seeds give games of different lengths, so that the display's
// loop meets that pass in each of its phases; every phase is checked.
TEST(vorwahl_im_spiel, links_allein_hebt_rechts_vor_dem_naechsten_spiel_in_jeder_phase) {
    int32_t frames = 0;
    std::set<int32_t> phasen;  // the display's frame at the pass's step 33
    for (uint64_t saat = 1; saat <= 60 && (frames == 0 || static_cast<int32_t>(phasen.size()) < frames);
         ++saat) {
        kopflos::geraete g2;
        g2.zufall.saat(saat);
        automat b{g2.plattform_()};
        const clip* bc = b.clip_von(b.risiko_automatik_11);
        ASSERT_NE(bc, nullptr);
        frames = bc->frames();
        ASSERT_TRUE(bis_leerlauf(g2, b));
        rssAutomatik(b);
        ASSERT_EQ(b.start_automatik, 1);
        int i = 0;
        while (b.takt() != 36 && ++i < 100) {}
        ASSERT_EQ(b.schritt(), 36) << "seed " << saat;
        rssRisiko_L(b);  // in the reel run
        ASSERT_EQ(b.risiko_automatik_links, 1) << "the press counts during the game";
        ASSERT_EQ(b.risiko_automatik_rechts, 0);
        int32_t phase = 0, s = 0;
        for (i = 0; i < 20000 && s != 36; ++i) {
            s = b.takt();
            if (s == 33) phase = bc->frame();
        }
        ASSERT_EQ(s, 36) << "seed " << saat << ": the next game starts";
        phasen.insert(phase);
        EXPECT_GT(b.risiko_automatik_rechts, 0) << "seed " << saat << ", phase " << phase;
        EXPECT_FALSE(lampe_an(b, &gesicht::a6s_on))
            << "seed " << saat << ", phase " << phase << ": step 36 left the ladders to the preset";
        EXPECT_TRUE(lampe_an(b, &gesicht::a3s_on)) << "seed " << saat << ": right rung 1 shown";
    }
    EXPECT_EQ(static_cast<int32_t>(phasen.size()), frames) << "every phase of the loop met";
}

TEST_F(vorwahl, ohne_vorwahl_tut_die_anzeige_nichts) {
    lampe(a, &gesicht::a6s_on, true);
    paesse(2);
    EXPECT_TRUE(lampe_an(a, &gesicht::a6s_on));
    EXPECT_EQ(a.risiko_automatik_links, 0);
}

// The blinking display during a special game's reel run: lit on frames 1-4, dark from 5.
TEST_F(vorwahl, im_sonderspiel_blinkt_die_vorwahl_und_ohne_bleibt_es_dunkel) {
    const clip* c = a.clip_von(a.lichtspiel_sonderspiele_10);
    for (bool mit_vorwahl : {true, false}) {
        a.risiko_automatik_rechts = mit_vorwahl ? 3 : 0;
        a.risiko_automatik_links = mit_vorwahl ? 1 : 0;
        a.sonderspiele.setzen(5);
        a.start_game = 1;
        a.licht_sonder = 1;
        a.schlaufe_risiko_automatik = 0;
        a.halte();  // the clips go on alone
        lampen(a, leiterlampen, true);
        while (c->frame() != c->frames()) a.takt();
        for (int f = 1; f <= c->frames(); ++f) {
            a.takt();
            ASSERT_EQ(c->frame(), f);
            const bool soll = mit_vorwahl && f < 5;
            EXPECT_EQ(lampe_an(a, &gesicht::a12s_on), soll) << "frame " << f;
            EXPECT_FALSE(lampe_an(a, &gesicht::a24s_on)) << "frame " << f;
        }
        a.licht_sonder = 0;  // the sun count ends the blinking: the lamps stay as they are
        lampen(a, leiterlampen, true);
        for (int f = 0; f < c->frames(); ++f) a.takt();
        EXPECT_TRUE(lampe_an(a, &gesicht::a24s_on));
    }
}

}  // namespace
}  // namespace glimmo
