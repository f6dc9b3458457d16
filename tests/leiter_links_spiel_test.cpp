// Whole games that play the left ladder: from a reel result through the
// evaluation, the sun-win start or the pot jackpot to the idle loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/skript.h"
#include "tests/leiter_lauf.h"
#include "tests/anlauf.h"

namespace glimmo::test {
namespace {

class ganzes_spiel : public leiter_lauf {
protected:
    std::vector<int32_t> weg;

    // The reels will stop at these positions (reel 1, reel 3, reel 2); the game starts.
    void spiele(std::initializer_list<int32_t> stopps) {
        for (int32_t p : stopps) reihe(p / 24.0);
        weg.clear();
        a.springe(36);
        weg.push_back(a.takt());
        ASSERT_EQ(weg.back(), 36);
    }
    // Ticks until `schritt` is entered, recording the way.
    bool lauf_bis(int32_t schritt, int32_t max = 3000) {
        for (int32_t i = 0; i < max; ++i) {
            weg.push_back(a.takt());
            if (weg.back() == schritt) return true;
        }
        ADD_FAILURE() << "step " << schritt << " not entered within " << max << " ticks";
        return false;
    }
    bool war_bei(int32_t schritt) const {
        return std::find(weg.begin(), weg.end(), schritt) != weg.end();
    }
    // The idle loop runs on.
    void im_leerlauf() {
        EXPECT_EQ(a.schritt(), 33);
        EXPECT_EQ(a.takt(), 34);
        EXPECT_EQ(a.takt(), 35);
        EXPECT_EQ(a.takt(), 33);
        EXPECT_EQ(a.start_game, 0);
        EXPECT_EQ(a.risiko_vorgabe, 0);
    }
};

TEST_F(ganzes_spiel, eine_zeile_30_zieht_und_nimmt_nach_zwoelf_zyklen) {
    const double coins = a.coins.lesen();
    spiele({4, 1, 3});   // a line of 30s
    reihe(zieht(41));    // 60 cents
    ASSERT_TRUE(lauf_bis(86, 300));
    EXPECT_EQ(a.risiko_vorgabe, 30);
    EXPECT_EQ(a.risikoleiter, 1);
    EXPECT_EQ(a.takt(), 765);
    ASSERT_TRUE(lauf_bis(859, 200));
    EXPECT_EQ(a.risiko_vorgabe, 60);
    EXPECT_TRUE(war_bei(843));
    ASSERT_TRUE(lauf_bis(900, 200));
    ASSERT_TRUE(lauf_bis(33, 200));
    EXPECT_EQ(a.coins.lesen(), coins - 20 + 60);
    EXPECT_EQ(a.depot.lesen(), 0);
    EXPECT_TRUE(an("panel_gelb_link_on"));
    im_leerlauf();
}

TEST_F(ganzes_spiel, vier_sonnen_spielen_die_linken_sonderspiele) {
    const double coins = a.coins.lesen();
    spiele({23, 0, 11});  // four suns
    reihe(zieht(41));     // 8 special games
    ASSERT_TRUE(lauf_bis(1261, 400));
    EXPECT_EQ(a.takt(), 957);
    EXPECT_FALSE(war_bei(913)) << "no intro";
    ASSERT_TRUE(lauf_bis(1017, 100));
    EXPECT_EQ(a.risiko_vorgabe, 800);
    ASSERT_TRUE(lauf_bis(1060, 200)) << "taken in the 12th cycle";
    ASSERT_TRUE(lauf_bis(32, 100));
    EXPECT_EQ(a.takt(), 33);
    EXPECT_EQ(a.sonderspiele.lesen(), 8);
    EXPECT_EQ(a.coins.lesen(), coins - 20);
    EXPECT_EQ(a.depot.lesen(), 0);
    im_leerlauf();
}

struct jackpot_fall {
    const char* name;
    double u;           // the pot jackpot's draw
    double jackpot;
    int32_t eintritt;
    int32_t z;          // the section's draw
    int32_t nahme;
    double spiele, jumbo;
};

void PrintTo(const jackpot_fall& f, std::ostream* os) { *os << f.name; }

class jackpot_spiel : public ganzes_spiel, public ::testing::WithParamInterface<jackpot_fall> {};

TEST_P(jackpot_spiel, spielt_die_linke_leiter_bis_zum_leerlauf) {
    const jackpot_fall& f = GetParam();
    a.pot_line_1 = 6;
    a.pot_line_2 = 5;
    a.pot_line_3 = 6;
    const size_t marke = ton_marke();
    spiele({2, 2, 11});  // a sun in w5 fills the last pot line
    reihe(f.u);
    reihe(zieht(f.z));
    ASSERT_TRUE(lauf_bis(1400, 600));
    EXPECT_TRUE(war_bei(1312));
    // Handed over by 1400: checked before the section's step runs.
    EXPECT_EQ(a.jackpot, f.jackpot);
    EXPECT_EQ(a.start_game, 1);
    EXPECT_EQ(a.button_risiko, 1);
    EXPECT_EQ(a.button_stop, 0);
    EXPECT_EQ(a.takt(), f.eintritt);
    ASSERT_TRUE(lauf_bis(f.nahme, 600)) << "taken in the 12th cycle";
    EXPECT_FALSE(war_bei(f.eintritt - 1)) << "entered inside the intro";
    for (const std::string& t : toene_ab(marke))
        EXPECT_TRUE(t.rfind("loop=ausspielung_", 0) != 0) << "no section music after the jackpot";
    ASSERT_TRUE(lauf_bis(32, 300));
    EXPECT_EQ(a.takt(), 33);
    EXPECT_EQ(a.sonderspiele.lesen(), f.spiele);
    EXPECT_EQ(a.jumbo_sonderspiele, f.jumbo);
    EXPECT_EQ(a.depot.lesen(), 0);
    EXPECT_EQ(a.pot_line_1, 0);
    EXPECT_EQ(a.pot_line_2, 0);
    im_leerlauf();
}

INSTANTIATE_TEST_SUITE_P(links, jackpot_spiel,
                         ::testing::Values(jackpot_fall{"jackpot_2", 0.6, 2, 937, 1, 1060, 4, 0},
                                           jackpot_fall{"jackpot_4", 0.99, 4, 1073, 81, 1210, 60, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every win in special games that is not paid flat: the left cent section at 200.
struct sonderspiel_fall {
    const char* name;
    int32_t walze_1, walze_3, walze_2;
    double sonderspiele, jumbo;
};

void PrintTo(const sonderspiel_fall& f, std::ostream* os) { *os << f.name; }

class sonderspiel_gewinn : public ganzes_spiel,
                           public ::testing::WithParamInterface<sonderspiel_fall> {};

TEST_P(sonderspiel_gewinn, kommt_bei_200_an_und_spielt_darauf_das_risiko) {
    const sonderspiel_fall& f = GetParam();
    a.sonderspiele.setzen(f.sonderspiele);
    a.jumbo_sonderspiele = f.jumbo;
    spiele({f.walze_1, f.walze_3, f.walze_2});
    ASSERT_TRUE(lauf_bis(86, 300));
    // Handed over by 86: checked before the section's first step runs.
    EXPECT_EQ(a.risiko_vorgabe, 200);
    EXPECT_EQ(a.risikoleiter, 0);
    EXPECT_EQ(a.takt(), 765);
    const double coins = a.coins.lesen(), spiele_ = a.sonderspiele.lesen();
    ASSERT_TRUE(lauf_bis(792, 40));
    EXPECT_EQ(a.takt(), 844) << "straight to the blink: no light, no draw";
    EXPECT_EQ(an_phasen_bis("a200_cent_on", 853, 10), 4);
    EXPECT_EQ(a.takt(), 869);
    EXPECT_EQ(a.risiko_level, 4);
    EXPECT_TRUE(an("panel_rot_links_on")) << "the red panel is the win target";
    EXPECT_TRUE(an("a200_cent_on"));
    rssStop(a);
    EXPECT_EQ(a.takt(), 870);
    EXPECT_EQ(a.takt(), 900);
    ASSERT_TRUE(lauf_bis(33, 200));
    EXPECT_EQ(a.coins.lesen(), coins + 200);
    EXPECT_EQ(a.sonderspiele.lesen(), spiele_);
    EXPECT_FALSE(war_bei(843)) << "nothing drawn";
    im_leerlauf();
}

INSTANTIATE_TEST_SUITE_P(
    links, sonderspiel_gewinn,
    ::testing::Values(sonderspiel_fall{"linie_20", 3, 1, 1, 5, 0},
                      sonderspiel_fall{"linie_30", 4, 1, 3, 5, 0},
                      sonderspiel_fall{"linie_40", 3, 12, 4, 5, 0},
                      sonderspiel_fall{"linie_200", 7, 16, 6, 2, 0},
                      sonderspiel_fall{"goldfeld", 3, 4, 3, 5, 0},
                      sonderspiel_fall{"s9_linie", 3, 12, 4, 9, 0},
                      sonderspiel_fall{"s10_sonne_in_w5", 4, 13, 11, 10, 0},
                      sonderspiel_fall{"jumbo_sonne_in_w5", 4, 13, 11, 3, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// At 200 with four special games left a risk of r = 20 is won, with five it is lost.
TEST_F(ganzes_spiel, bei_200_kippt_das_fenster_der_risikoentscheidung_mit_den_sonderspielen) {
    for (const double vorher : {5.0, 6.0}) {
        SCOPED_TRACE(vorher - 1);
        a.sonderspiele.setzen(vorher);
        const double coins = a.coins.lesen();
        spiele({3, 1, 1});  // a line of 20s
        ASSERT_TRUE(lauf_bis(869, 300));
        ASSERT_EQ(a.sonderspiele.lesen(), vorher - 1);
        reihe(0.2);  // r = 20
        rssRisiko_L(a);
        EXPECT_EQ(a.takt(), 870);
        if (vorher == 5) {
            EXPECT_EQ(a.takt(), 879);
            ASSERT_TRUE(lauf_bis(885, 10));
            // Handed over by 885: checked before the special-games intro runs.
            EXPECT_EQ(a.risiko_vorgabe, 1);
            EXPECT_EQ(a.risiko_level, 4);
            EXPECT_EQ(a.button_stop, 1);
            EXPECT_TRUE(an("panel_rot_links_on"));
            EXPECT_EQ(a.takt(), 913);
            reihe(zieht(1));  // 4 special games
            ASSERT_TRUE(lauf_bis(1018, 200));
            rssStop(a);
            EXPECT_EQ(a.takt(), 1019);
            EXPECT_EQ(a.takt(), 1060);
            ASSERT_TRUE(lauf_bis(32, 100));
            EXPECT_EQ(a.takt(), 33);
            EXPECT_EQ(a.sonderspiele.lesen(), vorher - 1 + 4);
        } else {
            EXPECT_EQ(a.takt(), 890);
            ASSERT_TRUE(lauf_bis(33, 20));
            EXPECT_TRUE(an("a00_on"));
            EXPECT_EQ(a.sonderspiele.lesen(), vorher - 1);
        }
        EXPECT_EQ(a.coins.lesen(), coins - 20) << "the stake, and nothing paid in cents";
        im_leerlauf();
    }
}

// The same through the headless host: automatic start, a line of 30s, 60 cents
// drawn and taken in the 12th cycle, back in the idle loop.
TEST(leiter_links_kopflos, eine_zeile_30_vom_automatikstart_bis_zum_leerlauf) {
    kopflos_lauf l;
    server_da(l.geraete());
    std::istringstream skript(
        "until 33\n"
        "zufall 0.1666667 0.0416667 0.125 0.396\n"  // reels 1, 3, 2 at 4, 1, 3; then 41
        "press rssAutomatik\n"
        "until 765 300\n"
        "until 843 100\n"
        "until 900 300\n"
        "until 33 100\n"
        "print coins zufall risiko_vorgabe button_stop depot\n");
    std::ostringstream aus, fehler;
    EXPECT_EQ(l.fuehre_aus(skript, aus, fehler), kopflos_lauf::ende_ok) << fehler.str();
    EXPECT_EQ(aus.str(), "coins=1040\nzufall=41\nrisiko_vorgabe=0\nbutton_stop=0\ndepot=0\n");
}

}  // namespace
}  // namespace glimmo::test
