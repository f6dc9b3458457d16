// Step 86: the evaluation of the five win positions and the dispatch of the
// result, the free game of a jumbo series and the special game taken off.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

#include "app/skript.h"
#include "base_game/walzenregeln.h"
#include "machine/automat.h"
#include "platform/kopflos/kopflos.h"
#include "tests/anlauf.h"

namespace glimmo {
namespace {

struct Gewinnauswertung : ::testing::Test {
    kopflos::geraete g;
    automat a{g.plattform_()};

    void SetUp() override {
        ASSERT_TRUE(bis_schritt(g, a, 35, 300));
    }
    // Reels at these positions, then step 86; the target is entered at the next tick.
    void auswerten(int32_t walze_1, int32_t walze_3, int32_t walze_2) {
        setze_position(a, 1, walze_1);
        setze_position(a, 3, walze_3);
        setze_position(a, 2, walze_2);
        a.springe(86);
        ASSERT_EQ(a.takt(), 86);
    }
};

struct fall {
    const char* name;
    int32_t walze_1, walze_3, walze_2;
    double sonderspiele, jumbo, mjs;
    // handed on
    int32_t ziel;
    double vorgabe;
    int32_t route;
    const char* blinken;
    // settled after the routing; the series flags stay unless the last game ends
    double freispiel = 0;
};

void PrintTo(const fall& f, std::ostream* os) { *os << f.name; }

class Auswertung : public Gewinnauswertung, public ::testing::WithParamInterface<fall> {};

TEST_P(Auswertung, GibtPreisUndWegWeiter) {
    const fall& f = GetParam();
    a.sonderspiele.setzen(f.sonderspiele);
    a.jumbo_sonderspiele = f.jumbo;
    a.mjs_sonderspiele = f.mjs;
    a.pot_line_1 = 2;
    a.pot_line_2 = 3;
    a.pot_line_3 = 1;
    auswerten(f.walze_1, f.walze_3, f.walze_2);

    EXPECT_EQ(a.risiko_vorgabe, f.vorgabe);
    EXPECT_EQ(a.risikoleiter, f.route);
    EXPECT_EQ(a.blinken, f.blinken);
    EXPECT_EQ(a.freispiel, f.freispiel);
    EXPECT_EQ(a.sonderspiele.lesen(), f.sonderspiele > 0 ? f.sonderspiele - 1 : 0);
    const bool keine_mehr = f.sonderspiele <= 1;
    EXPECT_EQ(a.jumbo_sonderspiele, keine_mehr ? 0 : f.jumbo);
    EXPECT_EQ(a.mjs_sonderspiele, keine_mehr ? 0 : f.mjs);
    const bool sonnengewinn = f.route == 3 || f.route == 4 || f.route == 10;
    EXPECT_EQ(a.pot_line_1, sonnengewinn ? -1 : 2);
    EXPECT_EQ(a.pot_line_2, sonnengewinn ? -1 : 3);
    EXPECT_EQ(a.pot_line_3, sonnengewinn ? -1 : 1);
    EXPECT_EQ(a.start_game, 2);
    EXPECT_EQ(a.takt(), f.ziel);
}

// Reel 1 at p shows (w1, w2) = strip entries p+1, p+2; reel 3 likewise (w3, w4);
// reel 2 at p shows w5 = entry p+1, on a gold field when p is odd.
INSTANTIATE_TEST_SUITE_P(
    Gewinnauswertung, Auswertung,
    ::testing::Values(
        // --- no special games: the line value decides the draw
        fall{"linie_20_rechts_mit_ziehung", 3, 1, 1, 0, 0, 0, 106, 20, 2, "20"},
        fall{"linie_30_links_mit_ziehung", 4, 1, 3, 0, 0, 0, 765, 30, 1, "30"},
        fall{"linie_40", 3, 12, 4, 0, 0, 0, 106, 40, 0, "40"},
        fall{"linie_60", 11, 10, 8, 0, 0, 0, 765, 60, 0, "60"},
        fall{"linie_80", 1, 20, 0, 0, 0, 0, 106, 80, 0, "80"},
        fall{"linie_120", 15, 3, 2, 0, 0, 0, 765, 120, 0, "120"},
        fall{"linie_160", 20, 7, 20, 0, 0, 0, 106, 160, 0, "160"},
        fall{"linie_200", 7, 16, 6, 0, 0, 0, 765, 200, 0, "200"},
        // 40 over 30 on reels 1 and 3, a sun in w5: the higher line with its own route
        fall{"zwei_linien_die_hoehere_zaehlt", 4, 13, 11, 0, 0, 0, 106, 40, 0, "40"},
        fall{"goldfeld_allein_ohne_gewinn", 3, 4, 3, 0, 0, 0, 87, 0, 0, ""},
        fall{"nichts", 3, 4, 0, 0, 0, 0, 87, 0, 0, ""},
        // suns: the sun win replaces the line of 30 that also forms
        fall{"drei_sonnen_in_linie", 0, 0, 11, 0, 0, 0, 1242, 0, 4, "pot"},
        fall{"vier_sonnen", 23, 0, 11, 0, 0, 0, 1242, 0, 3, "pot"},
        fall{"fuenf_sonnen", 23, 23, 11, 0, 0, 0, 1242, 0, 10, "pot"},
        fall{"drei_sonnen_beide_auf_walze_1", 23, 1, 11, 0, 0, 0, 87, 0, 0, ""},
        // --- 1 to 9 special games: every win goes to the left draw at 2.00
        fall{"s5_linie_20", 3, 1, 1, 5, 0, 0, 765, 200, 0, "20"},
        fall{"s5_linie_30", 4, 1, 3, 5, 0, 0, 765, 200, 0, "30"},
        fall{"s5_linie_40", 3, 12, 4, 5, 0, 0, 765, 200, 0, "40"},
        fall{"s5_goldfeld", 3, 4, 3, 5, 0, 0, 765, 200, 0, ""},
        fall{"s5_sonne_auf_gold_ohne_sonnengewinn", 23, 1, 11, 5, 0, 0, 765, 200, 0, ""},
        fall{"s5_drei_sonnen", 0, 0, 11, 5, 0, 0, 1242, 200, 4, "pot"},
        fall{"s5_nichts", 3, 4, 0, 5, 0, 0, 87, 0, 0, ""},
        fall{"s9_linie", 3, 12, 4, 9, 0, 0, 765, 200, 0, "40"},
        // --- 10 or more: the flat payout, unless a sun stands in w5
        fall{"s10_linie_pauschal", 3, 12, 4, 10, 0, 0, 1225, 200, 0, "40"},
        fall{"s10_goldfeld_pauschal", 3, 4, 3, 10, 0, 0, 1225, 200, 0, ""},
        fall{"s10_linie_mit_sonne_in_w5", 4, 13, 11, 10, 0, 0, 765, 200, 0, "40"},
        fall{"s10_sonne_auf_gold_ohne_sonnengewinn", 23, 1, 11, 10, 0, 0, 765, 200, 0, ""},
        fall{"s10_vier_sonnen", 23, 0, 11, 10, 0, 0, 1242, 200, 3, "pot"},
        fall{"s10_fuenf_sonnen", 23, 23, 11, 12, 0, 0, 1242, 200, 10, "pot"},
        fall{"s10_nichts", 3, 4, 0, 10, 0, 0, 87, 0, 0, ""},
        // --- jumbo series: flat like 10 or more; nothing won makes the next game free
        fall{"jumbo_linie_pauschal", 3, 12, 4, 3, 1, 0, 1225, 200, 0, "40"},
        fall{"jumbo_linie_mit_sonne_in_w5", 4, 13, 11, 3, 1, 0, 765, 200, 0, "40"},
        fall{"jumbo_drei_sonnen_kein_freispiel", 0, 0, 11, 3, 1, 0, 1242, 200, 4, "pot"},
        fall{"jumbo_nichts_freispiel", 3, 4, 0, 3, 1, 0, 87, 0, 0, "", 1},
        fall{"mjs_nichts_freispiel", 3, 4, 0, 120, 1, 1, 87, 0, 0, "", 1},
        // --- the last special game: routed first, then the series ends
        fall{"letztes_jumbo_spiel_ohne_gewinn", 3, 4, 0, 1, 1, 1, 87, 0, 0, "", 1},
        fall{"letztes_jumbo_spiel_mit_linie", 3, 12, 4, 1, 1, 0, 1225, 200, 0, "40"},
        fall{"letztes_spiel_mit_linie", 3, 1, 1, 1, 0, 0, 765, 200, 0, "20"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Gewinnauswertung, LiestDieGewinnpositionenUndDasFeldNeu) {
    a.w1 = a.w2 = a.w3 = a.w4 = a.w5 = "200";
    a.feld = "x";
    a.sonnen = 5;
    auswerten(0, 22, 23);  // pot 30 | 20 pot | pot
    EXPECT_EQ(a.w1, "pot");
    EXPECT_EQ(a.w2, "30");
    EXPECT_EQ(a.w3, "20");
    EXPECT_EQ(a.w4, "pot");
    EXPECT_EQ(a.w5, "pot");
    EXPECT_EQ(a.feld, "gold");
    EXPECT_EQ(a.sonnen, 3);
    auswerten(0, 22, 0);
    EXPECT_EQ(a.feld, "");
}

TEST_F(Gewinnauswertung, SetztDieAnfragenDesWalzenlaufsZurueck) {
    a.ausspielung_knopf = 1;
    a.risiko_nehmen = 1;
    a.button_stop = 1;
    a.sonderspiele_vorgabe = 7;
    a.start_game = 1;
    a.blinken = "pot";
    a.freispiel = 1;
    a.risikoleiter = 4;
    a.risiko_vorgabe = 150001;
    // Not touched here.
    a.risiko_manuell = 1;
    a.ausspielung_knopf_again = 1;
    a.button_risiko = 1;
    a.button_start = 1;
    auswerten(3, 4, 0);  // nothing won
    EXPECT_EQ(a.ausspielung_knopf, 0);
    EXPECT_EQ(a.risiko_nehmen, 0);
    EXPECT_EQ(a.button_stop, 0);
    EXPECT_EQ(a.sonderspiele_vorgabe, 0);
    EXPECT_EQ(a.start_game, 2);
    EXPECT_EQ(a.blinken, "");
    EXPECT_EQ(a.freispiel, 0);
    EXPECT_EQ(a.risikoleiter, 0);
    EXPECT_EQ(a.risiko_vorgabe, 0);
    EXPECT_EQ(a.risiko_manuell, 1);
    EXPECT_EQ(a.ausspielung_knopf_again, 1);
    EXPECT_EQ(a.button_risiko, 1);
    EXPECT_EQ(a.button_start, 1);
}

// A whole game through the headless host: from idle by the automatic start,
// with queued reel stops, through the evaluation to its target.
TEST(GewinnauswertungKopflos, EinSpielMitSonderspielenBisZurLinkenZiehung) {
    kopflos_lauf l;
    server_da(l.geraete());
    std::istringstream skript(
        "until 33\n"
        "step\n"
        "set sonderspiele 3\n"
        "zufall 0.125 0.0416666 0.0416666\n"  // reels 1, 3, 2 at 3, 1, 1: a line of 20
        "press rssAutomatik\n"
        "until 86 100\n"
        "print risiko_vorgabe risikoleiter blinken sonderspiele coins spiele\n"
        "tick\n"
        "step\n");
    std::ostringstream aus, fehler;
    EXPECT_EQ(l.fuehre_aus(skript, aus, fehler), kopflos_lauf::ende_ok) << fehler.str();
    // The idle loop is entered after 33 steps, or later in a web edition: 54 steps from there.
    const std::string t = aus.str();
    const std::string erst = "step=33\nentered=";
    ASSERT_EQ(t.substr(0, erst.size()), erst);
    const int64_t im_leerlauf = std::stoll(t.substr(erst.size()));
    if (edition == 2) {
        EXPECT_EQ(im_leerlauf, 33);
    }
    EXPECT_EQ(t.substr(t.find('\n', erst.size()) + 1),
              "risiko_vorgabe=200\nrisikoleiter=0\nblinken=20\nsonderspiele=2\ncoins=980\n"
              "spiele=1\nstep=765\nentered=" + std::to_string(im_leerlauf + 54) + "\n");
}

}  // namespace
}  // namespace glimmo
