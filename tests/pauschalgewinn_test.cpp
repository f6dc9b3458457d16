// The flat payout of a win in special games: 2.00 in two coins, two lamp
// groups taking turns, then the lamps-off step.
#include <gtest/gtest.h>

#include <map>
#include <ostream>

#include "base_game/walzenregeln.h"
#include "machine/knoepfe.h"
#include "machine/schritte.h"
#include "tests/ergebnis_lauf.h"

namespace glimmo::ergebnis_test {
namespace {

// Starts each test in the state the flat payout expects. Tests of the evaluation itself overwrite
// parts of it before entering step 86.
class pauschal : public ergebnis_lauf {
protected:
    void SetUp() override {
        // The base fixture sets up first, so the values below are not overwritten by it.
        ergebnis_lauf::SetUp();
        // As the evaluation hands over: 200 pending on route 0, the game phase 2.
        a.start_game = 2;
        // Amounts count hundredths: 200 is the 2.00 to be paid, and the credit of 980 must end at
        // 1180.
        a.risiko_vorgabe = 200;
        a.risikoleiter = 0;
        a.sonderspiele.setzen(11);
        a.coins.setzen(980);
    }
};

TEST_F(pauschal, zahlt_zwei_mark_in_zwei_schritten_mit_ihren_toenen) {
    // Credit as read after each step has run, keyed by step number.
    std::map<int32_t, double> guthaben;
    betrete(1225);
    guthaben[1225] = a.coins.lesen();
    // The limit of 40 ends a run that never reaches step 32; the comparison of the whole path then
    // fails instead of the test hanging.
    while (a.schritt() != 32 && weg.size() < 40) {
        const int32_t s = takt();
        guthaben[s] = a.coins.lesen();
    }
    EXPECT_EQ(weg, und(schritte(1225, 1240), {32}));
    for (const auto& [s, c] : guthaben) {
        // Step 32 lies below 1235, so the formula would expect 980 there; the credit after it is
        // checked separately below.
        if (s == 32) continue;
        // Each coin adds 100 within its own step: 980 up to step 1234, 1080 at 1235 and 1236, 1180
        // from 1237 on.
        const double soll = s < 1235 ? 980 : s < 1237 ? 1080 : 1180;
        EXPECT_EQ(c, soll) << "step " << s;
    }
    EXPECT_EQ(toene, (std::vector<ton_am_schritt>{
                         {1225, klang::win_nehmen}, {1235, klang::coinse}, {1237, klang::coinse}}));
    EXPECT_EQ(schleifen_und_stopps, 0);
    EXPECT_EQ(a.coins.lesen(), 1180);
    EXPECT_EQ(a.sonderspiele.lesen(), 11) << "only the credit changes";
    EXPECT_EQ(a.risiko_vorgabe, 200) << "cleared by the idle loop, not here";
    EXPECT_EQ(a.start_game, 2);
}

TEST_F(pauschal, zwei_lampengruppen_wechseln_sich_ab) {
    ASSERT_NE(a.face.w_pos_6_on, kein_bild);
    betrete(1225);
    // Stops on reaching 1240 without checking it there, because that even step breaks the
    // alternation and leaves the odd group lit.
    while (a.schritt() != 1240) {
        // Parity picks the group: 1225 lights the left lady, the logo and w_pos_6, 1226 the right
        // lady alone.
        const bool ungerade = a.schritt() % 2 != 0;
        SCOPED_TRACE(a.schritt());
        EXPECT_EQ(an("w_pos_6_on"), ungerade);
        EXPECT_EQ(an("lady_links_on"), ungerade);
        EXPECT_EQ(an("logo_glimmo_on"), ungerade);
        EXPECT_EQ(an("lady_rechts_on"), !ungerade);
        // A regular run has at most 15 steps on its path here, so reaching 20 means step 1240 was
        // missed.
        ASSERT_LT(weg.size(), 20u);
        takt();
    }
    EXPECT_EQ(lit({"w_pos_6_on", "lady_links_on", "logo_glimmo_on", "lady_rechts_on"}),
              (std::vector<std::string_view>{"w_pos_6_on", "lady_links_on", "logo_glimmo_on"}))
        << "after step 1239 the first group stays lit";
    ASSERT_EQ(takt(), 32);
    EXPECT_EQ(lit({"lady_links_on", "lady_rechts_on", "logo_glimmo_on"}).size(), 0u);
}

// Every button is dead in the evaluation phase: presses change nothing.
TEST_F(pauschal, knoepfe_bleiben_wirkungslos) {
    betrete(1225);
    while (a.schritt() != 32 && weg.size() < 40) {
        // All four handlers run before every tick, so each step from 1225 to 1240 gets every press
        // while it is current.
        rssRisiko_R(a);
        rssRisiko_L(a);
        rssStart(a);
        rssStop(a);
        takt();
    }
    EXPECT_EQ(weg, und(schritte(1225, 1240), {32}));
    EXPECT_EQ(a.coins.lesen(), 1180);
    // A press that was merely stored would leave the path and the credit right but show up in one
    // of these fields.
    EXPECT_EQ(a.risiko_automatik_rechts, 0);
    EXPECT_EQ(a.risiko_automatik_links, 0);
    EXPECT_EQ(a.restart_automatik, 0);
    EXPECT_EQ(a.risiko_nehmen, 0);
    EXPECT_EQ(a.risiko_manuell, 0);
    EXPECT_EQ(a.risikoleiter_abstoppen, 0);
}

// Which wins the evaluation pays flat: reels 1 and 3 show a line of 20s, reel
// 2's win row a 20 or a sun.
struct pauschal_fall {
    // Special games left before this win; the evaluation takes one off.
    double sonderspiele;
    double jumbo;
    bool sonne_in_der_mitte;
    // The step the evaluation jumps to: 1225 for the flat payout, 765 for the other route.
    int32_t ziel;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case with it.
void PrintTo(const pauschal_fall& f, std::ostream* os) {
    *os << f.sonderspiele << " special games" << (f.jumbo == 1 ? ", jumbo" : "")
        << (f.sonne_in_der_mitte ? ", sun in w5" : "");
}

class pauschal_grenze : public pauschal, public ::testing::WithParamInterface<pauschal_fall> {};

TEST_P(pauschal_grenze, die_auswertung_zahlt_flach_ab_zehn_sonderspielen) {
    // An empty table entry would make step 86 a plain waiting step, so there would be nothing to
    // test.
    if (!die_schritt_tabelle()[86]) GTEST_SKIP() << "the evaluation is not in this build";
    const pauschal_fall& f = GetParam();
    a.sonderspiele.setzen(f.sonderspiele);
    a.jumbo_sonderspiele = f.jumbo;
    // Clears the 200 from the fixture, so the 200 expected below must come from the evaluation.
    a.risiko_vorgabe = 0;
    setze_position(a, 1, 3);                              // w1 "20", w2 "40"
    setze_position(a, 2, f.sonne_in_der_mitte ? 11 : 1);  // w5 "pot" or "20"
    setze_position(a, 3, 2);                              // w3 "20", w4 "30"
    // Has to follow the three positions, since w1 to w5 are read from them; the two assertions
    // then confirm the line before the evaluation uses it.
    lies_gewinnpositionen(a, a, false);
    ASSERT_EQ(linienwert(a), "20");
    ASSERT_EQ(a.w5, f.sonne_in_der_mitte ? "pot" : "20");
    betrete(86);
    EXPECT_EQ(takt(), f.ziel);
    EXPECT_EQ(a.risiko_vorgabe, 200);
    EXPECT_EQ(a.risikoleiter, 0);
    // The limit applies to the count before this deduction: entering with 10 pays flat although 9
    // remain.
    EXPECT_EQ(a.sonderspiele.lesen(), f.sonderspiele - 1);
}

// 10 and 9 straddle the limit, 3 with jumbo shows that jumbo lifts it, and the sun cases show that
// a sun in w5 rules out the flat payout either way.
INSTANTIATE_TEST_SUITE_P(pauschal, pauschal_grenze,
                         ::testing::Values(pauschal_fall{10, 0, false, 1225},
                                           pauschal_fall{9, 0, false, 765},
                                           pauschal_fall{10, 0, true, 765},
                                           pauschal_fall{3, 1, false, 1225},
                                           pauschal_fall{3, 1, true, 765}));

}  // namespace
}  // namespace glimmo::ergebnis_test
