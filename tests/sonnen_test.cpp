// The start of a sun win: the ladders dark with their loss lamps lit, the pot
// music and the wait, then the hand-over by the sun-win code.
#include <gtest/gtest.h>

#include <ostream>

#include "machine/knoepfe.h"
#include "tests/ergebnis_lauf.h"

namespace glimmo::ergebnis_test {
namespace {

struct sonnen_fall {
    const char* name;
    int32_t code;              // risikoleiter from the evaluation
    double vorgabe;            // risiko_vorgabe from the evaluation
    int32_t ziel;
    double vorgabe_am_ziel;
    double risiko_am_ziel;     // button_risiko at the entry
};

void PrintTo(const sonnen_fall& f, std::ostream* os) { *os << f.name; }

const sonnen_fall sonnen_faelle[] = {
    {"drei_in_linie", 4, 0, 297, 0, 1},
    {"drei_in_linie_im_sonderspiel", 4, 200, 297, 200, 1},
    {"vier_sonnen", 3, 0, 957, 0, 1},
    {"fuenf_sonnen", 10, 0, 751, 150001, 0},
    {"fuenf_sonnen_im_sonderspiel", 10, 200, 751, 150001, 0},
};

class sonnen : public ergebnis_lauf {
protected:
    void SetUp() override {
        ergebnis_lauf::SetUp();
        // As the evaluation hands over a sun win.
        a.start_game = 2;
        a.button_stop = 1;
        a.pot_line_1 = -1;
        a.pot_line_2 = -1;
        a.pot_line_3 = -1;
        lampe(a, &gesicht::a3s_on, true);
        lampe(a, &gesicht::a100mjs_on, true);
    }
};

class sonnen_uebergabe : public sonnen, public ::testing::WithParamInterface<sonnen_fall> {};

TEST_P(sonnen_uebergabe, uebergibt_nach_seiner_wartezeit_mit_seinen_feldern) {
    const sonnen_fall& f = GetParam();
    a.risikoleiter = f.code;
    a.risiko_vorgabe = f.vorgabe;
    betrete(1242);
    // The fields as step 1261 hands them over, before the entry acts.
    ASSERT_TRUE(bis(1261, 40));
    const bool fuenf = f.code == 10;
    const std::vector<ton_am_schritt> soll_toene =
        fuenf ? std::vector<ton_am_schritt>{}
              : std::vector<ton_am_schritt>{{1243, klang::ausspielung_pot_sound}};
    EXPECT_EQ(toene, soll_toene);
    EXPECT_EQ(schleifen_und_stopps, 0);
    // The fields at the entry.
    EXPECT_EQ(a.button_risiko, f.risiko_am_ziel);
    EXPECT_EQ(a.button_stop, 0);
    EXPECT_EQ(a.risiko_vorgabe, f.vorgabe_am_ziel);
    EXPECT_EQ(a.risikoleiter, f.code);
    EXPECT_EQ(a.risikoleiter_abstoppen, 0);
    EXPECT_EQ(a.start_game, 2);
    EXPECT_EQ(a.pot_line_1, -1) << "the lines stay emptied";
    EXPECT_TRUE(an("a00_on"));
    EXPECT_TRUE(an("a00_rechts_on"));
    EXPECT_EQ(anzahl_an(leiterlampen), 0u);
    takt();
    const std::vector<int32_t> soll_weg =
        fuenf ? std::vector<int32_t>{1242, 1243, 1261, f.ziel} : und(schritte(1242, 1261), {f.ziel});
    EXPECT_EQ(weg, soll_weg) << (fuenf ? "3 steps" : "20 steps") << " before the entry";
}

INSTANTIATE_TEST_SUITE_P(sonnen, sonnen_uebergabe, ::testing::ValuesIn(sonnen_faelle),
                         [](const auto& info) { return std::string(info.param.name); });

// The risk buttons are live from step 1242: a press in the wait runs the risk
// decision, whose stop request halts the run-up light at its first step.
TEST_F(sonnen, risikodruck_im_warten_stoppt_das_lauflicht_vorab) {
    a.risikoleiter = 4;
    betrete(1242);
    ASSERT_TRUE(bis(1250));
    g.zufall.einreihen(0.5);
    rssRisiko_L(a);
    EXPECT_EQ(a.risiko_automatik_links, 0) << "a live risk press raises no preset";
    ASSERT_TRUE(bis(297, 40));
    EXPECT_EQ(a.schritt(), 297);
    EXPECT_EQ(weg.size(), 21u) << "the wait is not cut short";
    EXPECT_EQ(a.risikoleiter_abstoppen, 1);
    EXPECT_EQ(a.risiko_manuell, 1);
}

}  // namespace
}  // namespace glimmo::ergebnis_test
