// The pot jackpot: its intro, the lamp chase that a risk press stops, the draw
// by its thresholds and the jump into the ladder section drawn.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "machine/knoepfe.h"
#include "tests/ergebnis_lauf.h"

namespace glimmo::ergebnis_test {
namespace {

// The four section groups and the lamps that take turns with them.
const std::initializer_list<std::string_view> jumbo_links = {"panel_green_links_on", "a30j_on",
                                                            "a60j_on", "glimmo_on"};
const std::initializer_list<std::string_view> rot_links = {"panel_rot_links_on", "a4s_on",
                                                          "a8s_on", "a16s_on", "a32s_on"};
const std::initializer_list<std::string_view> rot_rechts = {"panel_rot_rechts_on", "a3s_on",
                                                           "a6s_on", "a12s_on", "a24s_on"};
const std::initializer_list<std::string_view> jumbo_rechts = {
    "panel_green_rechts_on", "glimmo_rechts_on", "a20j_on", "a40j_on"};
const std::initializer_list<std::string_view> knoepfe = {
    "knopf_green_links_on", "knopf_green_rechts_on", "knopf_rot_links_on", "knopf_rot_rechts_on"};
const std::initializer_list<std::string_view> pot_spitzen = {
    "pot_jackpot_1_on", "pot_jackpot_2_on", "pot_jackpot_3_on"};
const std::initializer_list<std::string_view> blitze = {"blitz_1a_on", "blitz_2a_on",
                                                       "blitz_5a_on", "blitz_6a_on"};

struct phase {
    std::initializer_list<std::string_view> sektion;
    std::string_view blitz;
    std::initializer_list<std::string_view> dazu;
};
const phase phasen[4] = {{jumbo_links, "blitz_1a_on", knoepfe},
                         {rot_links, "blitz_2a_on", pot_spitzen},
                         {rot_rechts, "blitz_5a_on", knoepfe},
                         {jumbo_rechts, "blitz_6a_on", pot_spitzen}};

std::vector<std::string_view> liste(std::initializer_list<std::initializer_list<std::string_view>> l) {
    std::vector<std::string_view> v;
    for (const auto& t : l) v.insert(v.end(), t.begin(), t.end());
    return v;
}

class jackpot : public ergebnis_lauf {
protected:
    void SetUp() override {
        ergebnis_lauf::SetUp();
        // As the pot lines hand over: three full lines on show, start_game 1.
        a.pot_line_1 = 6;
        a.pot_line_2 = 6;
        a.pot_line_3 = 6;
        pot_anzeige(a);
        lampen(a, blitzlampen, true);
        lampe(a, &gesicht::a00_on, true);
        lampe(a, &gesicht::a16s_on, true);
        lampe(a, &gesicht::a150mjs_on, true);
    }

    // Which of the 29 chase lamps are lit.
    std::vector<std::string_view> jagd_lit() {
        std::vector<std::string_view> v;
        for (std::string_view n :
             liste({jumbo_links, rot_links, rot_rechts, jumbo_rechts, blitze, knoepfe, pot_spitzen}))
            if (an(n)) v.push_back(n);
        return v;
    }
    // The lamps of a phase, in the order jagd_lit() lists them.
    static std::vector<std::string_view> phase_lampen(int p) {
        std::vector<std::string_view> v;
        for (std::string_view n :
             liste({jumbo_links, rot_links, rot_rechts, jumbo_rechts, blitze, knoepfe, pot_spitzen})) {
            bool dabei = n == phasen[p].blitz;
            for (std::string_view m : phasen[p].sektion) dabei = dabei || m == n;
            for (std::string_view m : phasen[p].dazu) dabei = dabei || m == n;
            if (dabei) v.push_back(n);
        }
        return v;
    }
    // Handed on to the ladder: the fields every entry gets.
    void pruefe_uebergabe() {
        EXPECT_EQ(a.button_risiko, 1);
        EXPECT_EQ(a.button_stop, 0);
        EXPECT_EQ(a.pot_line_1, 0);
        EXPECT_EQ(a.pot_line_2, 0);
        EXPECT_EQ(a.pot_line_3, 0);
        EXPECT_EQ(anzahl_an(potlampen), 0u);
        EXPECT_EQ(anzahl_an(blitzlampen), 0u);
        EXPECT_EQ(a.risiko_vorgabe, 0);
        EXPECT_EQ(a.start_game, 1);
        EXPECT_EQ(a.ausspielung_knopf_again, 1);
        EXPECT_EQ(schleifen_und_stopps, 0) << "the phase stops no sound and loops none";
    }
};

TEST_F(jackpot, laeuft_ohne_druck_ganz_durch) {
    g.zufall.einreihen(0.3);  // zufall 31: the right special-games draw
    ASSERT_EQ(betrete(1312), 1312);
    EXPECT_EQ(a.button_stop, 0);
    EXPECT_FALSE(an("a00_on"));
    EXPECT_EQ(anzahl_an(leiterlampen), 0u);
    ASSERT_EQ(takt(), 1313);
    EXPECT_EQ(lit(pot_spitzen).size(), 0u);
    EXPECT_EQ(anzahl_an(potlampen), 15u) << "the rows stay lit";
    for (int32_t s = 1314; s <= 1329; ++s) {
        ASSERT_EQ(takt(), s);
        EXPECT_EQ(lit(pot_spitzen).size(), s % 2 == 0 ? 3u : 0u) << "step " << s;
    }
    ASSERT_EQ(takt(), 1330);
    EXPECT_EQ(a.button_risiko, 1);
    for (int32_t s = 1331; s <= 1396; ++s) {
        ASSERT_EQ(takt(), s);
        EXPECT_EQ(jagd_lit(), phase_lampen((s - 1331) % 4)) << "step " << s;
    }
    EXPECT_EQ(jagd_lit(), phase_lampen(1)) << "the last lit phase is B";
    ASSERT_EQ(takt(), 1397);
    EXPECT_EQ(jagd_lit().size(), 0u);
    EXPECT_EQ(anzahl_an(potlampen), 0u);
    ASSERT_EQ(takt(), 1398);
    EXPECT_EQ(a.zufall, 31);
    EXPECT_EQ(a.jackpot, 1);
    ASSERT_EQ(takt(), 1399);
    EXPECT_EQ(jagd_lit(), std::vector<std::string_view>(rot_rechts));
    ASSERT_EQ(takt(), 1400);
    ASSERT_EQ(takt(), 273);
    EXPECT_EQ(weg, und(schritte(1312, 1400), {273})) << "89 steps";
    EXPECT_EQ(toene, (std::vector<ton_am_schritt>{{1313, klang::ausspielung_pot_sound},
                                                  {1397, klang::win_risiko}}));
    EXPECT_EQ(a.risikoleiter_abstoppen, 0);
    EXPECT_EQ(a.risiko_manuell, 0) << "a chase that runs out leaves it as it was";
    pruefe_uebergabe();
}

// A risk press from step 1330 on ends the chase at the next chase step, which
// still shows its phase.
class jackpot_stopp : public jackpot, public ::testing::WithParamInterface<int32_t> {};

TEST_P(jackpot_stopp, ein_risikodruck_beendet_die_jagd_am_naechsten_schritt) {
    const int32_t druck_nach = GetParam();
    betrete(1312);
    ASSERT_TRUE(bis(druck_nach));
    g.zufall.einreihen(0.5);   // the risk decision's draw
    g.zufall.einreihen(0.98);  // the prize: zufall 99
    rssRisiko_R(a);
    EXPECT_EQ(a.risikoleiter_abstoppen, 1);
    const int32_t letzter = druck_nach + 1;
    ASSERT_EQ(takt(), letzter);
    EXPECT_EQ(jagd_lit(), phase_lampen((letzter - 1331) % 4));
    ASSERT_TRUE(bis(1073, 10));
    EXPECT_EQ(weg, und(schritte(1312, letzter), {1397, 1398, 1399, 1400, 1073}));
    EXPECT_EQ(a.zufall, 99);
    EXPECT_EQ(a.jackpot, 4);
    EXPECT_EQ(a.risikoleiter_abstoppen, 1) << "the section clears it before its own light";
    EXPECT_EQ(a.risiko_manuell, 1);
    pruefe_uebergabe();
}

INSTANTIATE_TEST_SUITE_P(jackpot, jackpot_stopp, ::testing::Values(1330, 1331, 1344, 1395));

struct schwelle {
    int32_t zufall;
    double jackpot;
    int32_t ziel;
    std::initializer_list<std::string_view> sektion;
};

void PrintTo(const schwelle& s, std::ostream* os) { *os << "zufall " << s.zufall; }

class jackpot_schwelle : public jackpot, public ::testing::WithParamInterface<schwelle> {};

TEST_P(jackpot_schwelle, zieht_den_preis_der_letzten_ueberschrittenen_schwelle) {
    const schwelle& f = GetParam();
    // The draw is runden(u * 100) + 1.
    g.zufall.einreihen(f.zufall == 101 ? 0.999 : (f.zufall - 1) / 100.0);
    betrete(1397);
    // As step 1400 hands the prize over, before the ladder's intro acts.
    ASSERT_TRUE(bis(1400, 5));
    EXPECT_EQ(a.zufall, f.zufall);
    EXPECT_EQ(a.jackpot, f.jackpot);
    EXPECT_EQ(jagd_lit(), std::vector<std::string_view>(f.sektion)) << "only the prize's section";
    takt();
    EXPECT_EQ(weg, (std::vector<int32_t>{1397, 1398, 1399, 1400, f.ziel}));
}

INSTANTIATE_TEST_SUITE_P(jackpot, jackpot_schwelle,
                         ::testing::Values(schwelle{1, 1, 273, rot_rechts},
                                           schwelle{50, 1, 273, rot_rechts},
                                           schwelle{51, 2, 937, rot_links},
                                           schwelle{75, 2, 937, rot_links},
                                           schwelle{76, 3, 413, jumbo_rechts},
                                           schwelle{98, 3, 413, jumbo_rechts},
                                           schwelle{99, 4, 1073, jumbo_links},
                                           schwelle{101, 4, 1073, jumbo_links}));

// Before the arming the risk buttons raise the preset: no decision, no draw, no stop.
TEST_F(jackpot, druecke_vor_der_jagd_stellen_nur_vor) {
    g.zufall.einreihen(0.0);  // zufall 1, unless a press took this value
    betrete(1312);
    ASSERT_TRUE(bis(1315));
    rssRisiko_R(a);
    ASSERT_TRUE(bis(1329));
    rssRisiko_L(a);
    rssRisiko_L(a);
    rssStop(a);
    rssStart(a);
    EXPECT_EQ(a.risiko_automatik_rechts, 1);
    EXPECT_EQ(a.risiko_automatik_links, 2);
    EXPECT_EQ(a.restart_automatik, 1) << "Start cycles the reel-restart mode";
    EXPECT_EQ(a.risiko_nehmen, 0);
    ASSERT_TRUE(bis(273));
    EXPECT_EQ(weg, und(schritte(1312, 1400), {273})) << "the chase ran out";
    EXPECT_EQ(a.zufall, 1);
    EXPECT_EQ(a.risikoleiter_abstoppen, 0);
    EXPECT_EQ(a.risiko_manuell, 0);
}

// A jackpot game never passes the evaluation: its opening drops a Start press
// left from the reel run and a free game pending from the game before.
TEST_F(jackpot, auftakt_verwirft_startdruck_und_freispiel) {
    a.ausspielung_knopf = 1;
    a.freispiel = 1;
    betrete(1312);
    EXPECT_EQ(a.ausspielung_knopf, 0);
    EXPECT_EQ(a.freispiel, 0);
    EXPECT_EQ(a.ausspielung_knopf_again, 1);
}

}  // namespace
}  // namespace glimmo::ergebnis_test
