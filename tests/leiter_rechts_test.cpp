// The right ladder's three sections: draws, unstopped runs, the direct entry,
// payouts, the fall from the jumbo section, the hand-overs and whole runs from
// the fields the base game hands over.
#include <gtest/gtest.h>

#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "tests/leiter_lauf.h"

namespace glimmo::test {
namespace {

using toene = std::vector<std::string>;

// --- the draws ----------------------------------------------------------------------------

struct ziehung_fall {
    int32_t ziehung;  // the draw step
    int32_t z;        // the number drawn
    // The right ladder's own code that the draw must leave in risiko_vorgabe. The marks 1, 2 and 3
    // are not prizes: the rows that carry them go on at 253, 411 and 565, past this section's
    // rungs.
    double code;
    const char* lampe;
    int32_t einstieg, weiter;  // the set-up step and where it goes on
};

// Without this a failing case would be printed as raw bytes. The step and the drawn number
// together identify a row.
void PrintTo(const ziehung_fall& f, std::ostream* os) { *os << f.ziehung << " z=" << f.z; }

// The numbers stand in pairs on both sides of each threshold, so a limit moved by one fails a row.
// In the cent draw 40 still gives 20 cents and 41 gives 40; 70 and 71, 90 and 91, 98 and 99 do the
// same for the next results. 1 and 101 are the ends of the range.
const ziehung_fall ziehung_faelle[] = {
    {184, 1, 20, "a20_cent_on", 194, 195},
    {184, 40, 20, "a20_cent_on", 194, 195},
    {184, 41, 40, "a40_cent_on", 194, 200},
    {184, 70, 40, "a40_cent_on", 194, 200},
    {184, 71, 80, "a80_cent_on", 194, 205},
    {184, 90, 80, "a80_cent_on", 194, 205},
    {184, 91, 160, "a160_cent_on", 194, 210},
    {184, 98, 160, "a160_cent_on", 194, 210},
    {184, 99, 1, "panel_rot_rechts_on", 194, 253},
    {184, 101, 1, "panel_rot_rechts_on", 194, 253},
    {346, 1, 300, "a3s_on", 357, 358},
    {346, 70, 300, "a3s_on", 357, 358},
    {346, 71, 600, "a6s_on", 357, 363},
    {346, 95, 600, "a6s_on", 357, 363},
    {346, 96, 1200, "a12s_on", 357, 368},
    {346, 97, 1200, "a12s_on", 357, 368},
    {346, 98, 2400, "a24s_on", 357, 373},
    {346, 99, 2, "panel_green_rechts_on", 357, 411},
    {346, 101, 2, "panel_green_rechts_on", 357, 411},
    {483, 1, 20001, "a20j_on", 494, 495},
    {483, 80, 20001, "a20j_on", 494, 495},
    {483, 81, 40001, "a40j_on", 494, 500},
    {483, 95, 40001, "a40j_on", 494, 500},
    {483, 96, 3, "glimmo_rechts_on", 494, 565},
    {483, 101, 3, "glimmo_rechts_on", 494, 565},
};

class ziehung : public leiter_lauf, public ::testing::WithParamInterface<ziehung_fall> {};

// Follows one drawn number from the draw step through its blink to the set-up step, and one step
// further to see where the result leads.
TEST_P(ziehung, an_der_schwelle_mit_fuenf_an_phasen_und_weiter_zur_stufe) {
    const ziehung_fall& f = GetParam();
    // The number must be queued before the draw step is entered, because entering that step
    // already draws it.
    reihe(zieht(f.z));
    a.risikoleiter = 2;
    betrete(f.ziehung);
    EXPECT_EQ(a.zufall, f.z);
    EXPECT_EQ(a.risiko_vorgabe, f.code);
    EXPECT_TRUE(an(f.lampe));
    // The draw step itself has lit the lamp, so that first lit phase is added by hand to the four
    // that begin later: 1 + 4 = 5.
    EXPECT_EQ(1 + an_phasen_bis(f.lampe, f.einstieg, 20), 5);
    EXPECT_TRUE(an(f.lampe)) << "the drawn lamp stays lit into the risk game";
    EXPECT_EQ(a.takt(), f.weiter);
    if (f.ziehung == 346) {
        EXPECT_EQ(a.knopf_ausspielung, 1) << "the offer is armed";
    }
}

INSTANTIATE_TEST_SUITE_P(rechts, ziehung, ::testing::ValuesIn(ziehung_faelle));

// --- each section unstopped, from each entry up to its set-up ------------------------------

enum class eingang { zeile_20, cent_oben, jackpot_1, drei_sonnen, sonder_oben, jackpot_3 };

struct lauf_fall {
    const char* name;
    eingang woher;
    double jackpot;             // for the entry at 411
    // The run begins on eintritt, which tritt_ein has already entered, and ends on einstieg. Both
    // belong to the expected path.
    int32_t eintritt, einstieg;
    const char* blinklampe;     // a lamp of the intro blink, nullptr: no intro
    // Lamp phases are counted up to and including this step. Later steps may light the same lamp
    // again for the light or the draw, which would spoil the count.
    int32_t musik;              // the step that ends the intro
    int32_t an_phasen;
    toene t;                    // the sounds from the entry to the set-up
};

void PrintTo(const lauf_fall& f, std::ostream* os) { *os << f.name; }

// Where a row enters decides how much of a section it meets. 273 lies inside the section that
// begins at 253, so its start sound and loop are missing; 297 lies behind the end of the intro at
// 296, so there is no blink to count. The two rows at 411 differ by the jackpot field: with 1 in
// it, the stop of all sounds and the loop are left out.
const lauf_fall lauf_faelle[] = {
    {"zeile_20", eingang::zeile_20, 0, 106, 194, "a20_cent_on", 133, 13,
     {"play=ausspielung_start", "loop=ausspielung_1", "play=ausspielung_stop"}},
    {"rotes_panel", eingang::cent_oben, 0, 253, 357, "a3s_on", 296, 21,
     {"stop=all", "play=win", "loop=ausspielung_1", "play=ausspielung_stop"}},
    {"jackpot_1", eingang::jackpot_1, 1, 273, 357, "a6s_on", 296, 11, {"play=ausspielung_stop"}},
    {"drei_sonnen", eingang::drei_sonnen, 0, 297, 357, nullptr, 0, 0, {"play=ausspielung_stop"}},
    {"gruenes_panel", eingang::sonder_oben, 0, 411, 494, "a20j_on", 433, 11,
     {"stop=all", "play=ausspielung_start3", "loop=ausspielung_3", "play=ausspielung_stop"}},
    {"gruenes_panel_nach_jackpot_1", eingang::sonder_oben, 1, 411, 494, "glimmo_rechts_on", 433,
     11, {"play=ausspielung_start3", "play=ausspielung_stop"}},
    {"jackpot_3", eingang::jackpot_3, 3, 413, 494, "a40j_on", 433, 10, {"play=ausspielung_stop"}},
};

class ungestoppt : public leiter_lauf, public ::testing::WithParamInterface<lauf_fall> {
protected:
    // Brings the machine to the first step of the row. The two entries from a section's top are
    // built by hand with the state that top leaves: its mark as code, both buttons live and its
    // panel lit. The others go through the fixture's helpers.
    void tritt_ein(const lauf_fall& f) {
        switch (f.woher) {
            case eingang::zeile_20: aus_der_auswertung(20, 2); break;
            case eingang::cent_oben:
            case eingang::sonder_oben:
                a.start_game = 2;
                a.jackpot = f.jackpot;
                a.risiko_vorgabe = f.woher == eingang::cent_oben ? 1 : 2;
                a.button_stop = 1;
                a.button_risiko = 1;
                schalte(f.woher == eingang::cent_oben ? "panel_rot_rechts_on" : "panel_green_rechts_on",
                        true);
                betrete(f.eintritt);
                break;
            case eingang::jackpot_1: aus_dem_jackpot(1); break;
            case eingang::drei_sonnen: aus_drei_sonnen(); break;
            case eingang::jackpot_3: aus_dem_jackpot(3); break;
        }
    }
};

// Records the step of each tick and compares the whole list with an unbroken count, so both a
// skipped and a repeated step show up.
TEST_P(ungestoppt, laeuft_schritt_fuer_schritt_bis_zum_einstieg) {
    const lauf_fall& f = GetParam();
    // The lowest number is enough: the run ends at the set-up step, before the drawn prize could
    // choose a different rung.
    reihe(zieht(1));
    const size_t marke = ton_marke();
    tritt_ein(f);
    ASSERT_EQ(a.schritt(), f.eintritt);
    std::vector<int32_t> lauf{f.eintritt};
    int32_t phasen = 0;
    // A lamp that is already lit after the entry step is not counted as a phase; counting needs a
    // change from dark to lit.
    bool vorher = f.blinklampe && an(f.blinklampe);
    // The limit ends a run that hangs in a waiting or looping step. The list then differs from the
    // expected one and the test fails instead of running forever.
    while (a.schritt() != f.einstieg && lauf.size() < 200) {
        lauf.push_back(a.takt());
        // The step is recorded before this check, so the path stays complete even where no lamp is
        // counted.
        if (!f.blinklampe || a.schritt() > f.musik) continue;
        const bool jetzt = an(f.blinklampe);
        phasen += jetzt && !vorher;
        vorher = jetzt;
    }
    // Both ends count, hence the + 1: from 106 to 194 there are 89 steps.
    std::vector<int32_t> erwartet(static_cast<size_t>(f.einstieg - f.eintritt + 1));
    std::iota(erwartet.begin(), erwartet.end(), f.eintritt);
    EXPECT_EQ(lauf, erwartet) << "every step in turn, none skipped";
    EXPECT_EQ(phasen, f.an_phasen);
    EXPECT_EQ(toene_ab(marke), f.t);
    EXPECT_EQ(a.button_stop, 1);
    EXPECT_EQ(a.button_risiko, 1);
}

INSTANTIATE_TEST_SUITE_P(rechts, ungestoppt, ::testing::ValuesIn(lauf_faelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(leiter_lauf, drei_sonnen_lassen_beide_verlustlampen_bis_zur_stufe_an) {
    reihe(zieht(1));
    aus_drei_sonnen();
    bis(357, 100);
    EXPECT_TRUE(an("a00_on"));
    EXPECT_TRUE(an("a00_rechts_on"));
    EXPECT_EQ(a.takt(), 358);
    EXPECT_FALSE(an("a00_rechts_on")) << "the level step darkens the right loss lamp";
    EXPECT_TRUE(an("a00_on")) << "no lamp of the left ladder is switched";
}

// The flag is polled on the first tick after the entry at 297, which jumps to the draw at 346. The
// unpressed run above walks through the steps between them.
TEST_F(leiter_lauf, drei_sonnen_mit_frueherem_risikodruck_ziehen_sofort) {
    a.risikoleiter_abstoppen = 1;  // a risk press during the sun-win start
    reihe(zieht(1));
    aus_drei_sonnen();
    EXPECT_EQ(a.takt(), 346);
}

// --- a line of 40s, 80s or 160s starts on its own value ----------------------------------

struct direkt_fall {
    // Serves as both the value of the line handed over and the code expected at the end, since
    // nothing is drawn in between.
    double code;
    const char* lampe;
    int32_t stufe;
};

void PrintTo(const direkt_fall& f, std::ostream* os) { *os << f.code; }

class direkt : public leiter_lauf, public ::testing::WithParamInterface<direkt_fall> {};

TEST_P(direkt, ohne_licht_und_ziehung_mit_vier_an_phasen) {
    const direkt_fall& f = GetParam();
    reihe(0.3);  // would be drawn if anything drew
    const size_t marke = ton_marke();
    aus_der_auswertung(f.code, 0);
    // 133 - 106 = 27, so the intro is walked in full even though the light is left out.
    EXPECT_EQ(bis(133, 40), 27);
    // 185 lies just behind the draw step 184, which is passed over.
    EXPECT_EQ(a.takt(), 185);
    // The blink is counted in two halves, up to 188 and up to 194, so that the presses fall in its
    // middle. 2 + 2 gives the four phases.
    EXPECT_EQ(an_phasen_bis(f.lampe, 188, 10), 2);
    rssRisiko_R(a);  // not live, and the evaluation's phase: nothing at all
    rssStop(a);
    EXPECT_EQ(an_phasen_bis(f.lampe, 194, 10), 2);
    // The draw result is still 0, so the queued value was not used. The checks after it show that
    // the two presses left no request behind.
    EXPECT_EQ(a.zufall, 0);
    EXPECT_EQ(a.risiko_vorgabe, f.code);
    EXPECT_EQ(a.risiko_automatik_rechts, 0);
    EXPECT_EQ(a.risiko_manuell, 0);
    EXPECT_EQ(a.risiko_gewonnen, 0);
    EXPECT_EQ(a.takt(), f.stufe);
    EXPECT_EQ(toene_ab(marke), (toene{"play=ausspielung_start", "loop=ausspielung_1",
                                      "play=ausspielung_stop", "play=" + std::string(
                                          f.stufe == 200 ? "risiko_2a"
                                                         : f.stufe == 205 ? "risiko_3a"
                                                                          : "risiko_4a")}));
}

INSTANTIATE_TEST_SUITE_P(rechts, direkt,
                         ::testing::Values(direkt_fall{40, "a40_cent_on", 200},
                                           direkt_fall{80, "a80_cent_on", 205},
                                           direkt_fall{160, "a160_cent_on", 210}));

// --- payouts ----------------------------------------------------------------------------------

struct zahlung_fall {
    int32_t nahme;
    double code;
    int32_t letzter, ende;  // the last step of the payout and the step it jumps to
    double cent, spiele, depot;
    bool spiele_genommen;   // pot lines emptied, pot and lightning lamps off
    // The take step counts as the first, so the count starts at 1 before any tick.
    int32_t schritte;       // steps entered from the take to the payout's last step
    int32_t muenzen;        // coin sounds
    bool jumbo;
};

void PrintTo(const zahlung_fall& f, std::ostream* os) { *os << f.code; }

// The counts follow from the prize. Each 10 cents or each game costs three steps and one coin
// sound; ten further steps and one sound are fixed, or fourteen steps for jumbo. 160 cents give 16
// * 3 + 10 = 58 steps and 17 sounds, 40 jumbo games 40 * 3 + 14 = 134 and 41. The depot gets half
// of the special games, rounded down (3 gives 1), and three quarters of the jumbo games (20 gives
// 15).
const zahlung_fall zahlung_faelle[] = {
    {241, 20, 250, 33, 20, 0, 0, false, 16, 3, false},
    {241, 160, 250, 33, 160, 0, 0, false, 58, 17, false},
    {400, 300, 409, 32, 0, 3, 1, true, 19, 4, false},
    {400, 600, 409, 32, 0, 6, 3, true, 28, 7, false},
    {400, 1200, 409, 32, 0, 12, 6, true, 46, 13, false},
    {400, 2400, 409, 32, 0, 24, 12, true, 82, 25, false},
    {550, 20001, 563, 32, 0, 20, 15, true, 74, 21, true},
    {550, 40001, 563, 32, 0, 40, 30, true, 134, 41, true},
};

class zahlung : public leiter_lauf, public ::testing::WithParamInterface<zahlung_fall> {};

TEST_P(zahlung, zahlt_den_preis_mit_seinen_muenztoenen) {
    const zahlung_fall& f = GetParam();
    // Three different values above 0, so that a take which clears the lines can be told from one
    // which leaves them.
    a.pot_line_1 = 3;
    a.pot_line_2 = 6;
    a.pot_line_3 = 2;
    // Must come after the lines are set, since the lamps are shown from them.
    pot_anzeige(a);
    schalte("blitz_1a_on", true);
    // Two games are already there, so a payout that overwrites the count instead of adding to it
    // fails.
    a.sonderspiele.setzen(2);
    a.button_stop = 1;
    a.button_risiko = 1;
    a.risiko_vorgabe = f.code;
    const double coins = a.coins.lesen(), depot = a.depot.lesen();
    const size_t marke = ton_marke();
    betrete(f.nahme);
    bool lichtspiel = false;
    int32_t schritte = 1;
    while (a.schritt() != f.letzter && schritte < 500) {
        a.takt();
        ++schritte;
        // The flag is gathered on each tick because it is back at 0 when the payout ends, as
        // checked below.
        lichtspiel = lichtspiel || a.lichtspiel_win == 1;
    }
    EXPECT_EQ(schritte, f.schritte);
    EXPECT_EQ(a.takt(), f.ende);
    EXPECT_EQ(a.coins.lesen() - coins, f.cent);
    EXPECT_EQ(a.sonderspiele.lesen(), 2 + f.spiele);
    EXPECT_EQ(a.depot.lesen() - depot, f.depot);
    EXPECT_EQ(gespielt_ab(marke, klang::coinse), f.muenzen);
    const toene t = toene_ab(marke);
    // Stops the test before the list is indexed if fewer than two sounds were made.
    ASSERT_GE(t.size(), 2u);
    EXPECT_EQ(t[0], "stop=all");
    EXPECT_EQ(t[1], "play=win_nehmen");
    if (f.spiele_genommen) {
        EXPECT_EQ(a.pot_line_1, 0);
        EXPECT_EQ(a.pot_line_2, 0);
        EXPECT_EQ(a.pot_line_3, 0);
        EXPECT_FALSE(an("pot_2_5_on"));
        EXPECT_FALSE(an("pot_jackpot_2_on"));
        EXPECT_FALSE(an("blitz_1a_on"));
    } else {
        EXPECT_EQ(a.pot_line_2, 6) << "a cent take leaves the pot lines";
        EXPECT_TRUE(an("pot_jackpot_2_on"));
    }
    EXPECT_EQ(lichtspiel, f.jumbo) << "the win light show runs through a jumbo count-up";
    EXPECT_EQ(a.lichtspiel_win, 0);
    EXPECT_EQ(a.jumbo_sonderspiele, f.jumbo ? 1 : 0);
    if (f.jumbo) {
        EXPECT_EQ(t[2], "loop=win_20");
        // The count-up's loop is ended by a second stop and take sound, which must be the last
        // two.
        EXPECT_EQ((toene{t.end() - 2, t.end()}), (toene{"stop=all", "play=win_nehmen"}));
    }
}

INSTANTIATE_TEST_SUITE_P(rechts, zahlung, ::testing::ValuesIn(zahlung_faelle));

TEST_F(leiter_lauf, der_restbalken_zeigt_was_noch_zu_zahlen_ist) {
    a.risiko_vorgabe = 160;
    const char* lampen_[] = {"a20_cent_on", "a40_cent_on", "a80_cent_on", "a160_cent_on"};
    int32_t phasen[4] = {};
    bool vorher[4] = {};
    betrete(247);
    while (a.schritt() != 250) {
        a.takt();
        // Each lamp keeps its own previous state, so a phase is counted once however many steps it
        // lasts.
        for (int i = 0; i < 4; ++i) {
            const bool jetzt = an(lampen_[i]);
            phasen[i] += jetzt && !vorher[i];
            vorher[i] = jetzt;
        }
    }
    // Passes at 160, 150, ..., 10 left: the lowest lamp while any is left,
    // the others while more than their own value is left.
    EXPECT_EQ(phasen[0], 16);
    // The 40 lamp lights from 160 down to 50 left, 12 passes, and the 80 lamp from 160 down to 90,
    // 8 passes. The 160 lamp would need more than 160 left, so it stays dark.
    EXPECT_EQ(phasen[1], 12);
    EXPECT_EQ(phasen[2], 8);
    EXPECT_EQ(phasen[3], 0);
    EXPECT_EQ(a.risiko_vorgabe, 0);
}

TEST_F(leiter_lauf, eine_nahme_oben_bei_160_laesst_das_rote_panel_an) {
    schalte("panel_gelb_rechts_on", true);  // as the intro left it
    zum_einstieg(194, 160);
    a.takt();  // 210: the red panel is the win target
    // The press takes effect on the next poll: 211 is still entered, and from there the ladder
    // jumps to the take at 241.
    rssStop(a);
    EXPECT_EQ(a.takt(), 211);
    EXPECT_EQ(a.takt(), 241);
    bis(33, 100);
    EXPECT_TRUE(an("panel_rot_rechts_on"));
    EXPECT_TRUE(an("panel_gelb_rechts_on"));
    EXPECT_FALSE(an("a160_cent_on"));
}

// --- the fall from the jumbo section --------------------------------------------------------

// As the glimmo feature's loss leaves 495, or a win at 20 jumbo games leaves 500.
void wie_aus_dem_mjs_verlust(automat& a, double code) {
    a.start_game = 2;
    a.risiko_vorgabe = code;
    // The helper starts a fresh count. A test that needs cycles already run sets the counter after
    // calling it.
    a.counter = 0;
    a.risiko_gewonnen = 0;
    a.button_stop = 1;
    a.button_risiko = 1;
}

TEST_F(leiter_lauf, von_20_jumbo_faellt_es_auf_3_sonderspiele_bei_358) {
    wie_aus_dem_mjs_verlust(a, 20001);
    schalte("panel_green_rechts_on", true);
    schalte("a20j_on", true);
    const size_t marke = ton_marke();
    betrete(495);
    reihe(verliert);
    rssRisiko_R(a);
    EXPECT_EQ(a.takt(), 496);
    EXPECT_EQ(a.takt(), 535);
    // The loss step has already exchanged 20001 for the lower section's code 300, before the blink
    // begins.
    EXPECT_EQ(a.risiko_vorgabe, 300);
    EXPECT_EQ(a.counter, 0);
    EXPECT_EQ(an_phasen_bis("a3s_on", 540, 10), 3);
    rssStop(a);  // during the loss blink
    // 3 + 2 phases make the five of a full loss blink, so the Stop press between them does not
    // shorten it.
    EXPECT_EQ(an_phasen_bis("a3s_on", 545, 10), 2);
    // The fall goes to the rung at 358 and not to the set-up at 357, which is why the offer
    // checked below stays off.
    EXPECT_EQ(a.takt(), 358);
    EXPECT_TRUE(an("a3s_on"));
    EXPECT_TRUE(an("panel_green_rechts_on"));
    EXPECT_FALSE(an("panel_rot_rechts_on"));
    EXPECT_EQ(a.knopf_ausspielung, 0) << "no special-games set-up ran";
    EXPECT_EQ(a.takt(), 400) << "the Stop pressed in the blink takes the 3 games at once";
    EXPECT_EQ(toene_ab(marke), (toene{"play=risiko_1a", "play=lose", "play=risiko_1a", "stop=all",
                                      "play=win_nehmen"}))
        << "the music plays on into the special-games section";
    bis(32, 100);
    EXPECT_EQ(a.sonderspiele.lesen(), 3);
    EXPECT_EQ(a.depot.lesen(), 1);
}

TEST_F(leiter_lauf, von_40_jumbo_faellt_es_auf_20_mit_neuer_zaehlung) {
    wie_aus_dem_mjs_verlust(a, 40001);
    // A count other than 0, so the check after the fall proves a reset and not just a value that
    // was there before.
    a.counter = 5;
    betrete(500);
    reihe(verliert);
    rssRisiko_R(a);
    EXPECT_EQ(a.takt(), 501);
    EXPECT_EQ(a.takt(), 535);
    EXPECT_EQ(a.risiko_vorgabe, 20001);
    EXPECT_EQ(a.counter, 0);
    EXPECT_EQ(an_phasen_bis("a20j_on", 545, 12), 5);
    // The fall stays inside the jumbo section and lands on its lower rung.
    EXPECT_EQ(a.takt(), 495);
    EXPECT_TRUE(an("a20j_on"));
}

// --- hand-overs out of the ladder -----------------------------------------------------------

TEST_F(leiter_lauf, die_gezogene_spitze_geht_sofort_in_das_glimmo_feature) {
    reihe(zieht(96));
    betrete(483);
    bis(494, 20);
    EXPECT_EQ(a.takt(), 565);
    EXPECT_EQ(a.risiko_vorgabe, 3);
    EXPECT_TRUE(an("glimmo_rechts_on"));
    EXPECT_EQ(a.button_stop, 1);
    EXPECT_EQ(a.button_risiko, 1);
}

TEST_F(leiter_lauf, gewonnen_bei_40_jumbo_geht_in_das_glimmo_feature) {
    zum_einstieg(494, 40001);
    EXPECT_EQ(a.takt(), 500);
    reihe(gewinnt);
    rssRisiko_R(a);
    // This tick is the poll that reads the win; the jump to the won blink at 523 comes on the next
    // one.
    a.takt();
    EXPECT_EQ(a.takt(), 523);
    EXPECT_EQ(a.risiko_vorgabe, 3);
    EXPECT_EQ(an_phasen_bis("glimmo_rechts_on", 534, 12), 5);
    EXPECT_EQ(a.takt(), 565);
    EXPECT_TRUE(an("glimmo_rechts_on"));
    EXPECT_EQ(a.button_stop, 1);
    EXPECT_EQ(a.button_risiko, 1);
}

TEST_F(leiter_lauf, gewonnen_bei_24_spielen_geht_zum_jumbo_auftakt) {
    zum_einstieg(357, 2400);
    EXPECT_EQ(a.takt(), 373);
    reihe(gewinnt);
    rssRisiko_R(a);
    a.takt();
    EXPECT_EQ(a.takt(), 390);
    EXPECT_EQ(an_phasen_bis("panel_green_rechts_on", 396, 10), 3);
    EXPECT_EQ(a.takt(), 411);
    // The code is no longer a number of games but the mark 2, with which the section at 411 is
    // entered.
    EXPECT_EQ(a.risiko_vorgabe, 2);
}

TEST_F(leiter_lauf, der_startknopf_gibt_den_preis_fuer_die_startknopf_ziehung_auf) {
    zum_einstieg(357, 600);
    EXPECT_EQ(a.takt(), 363);
    a.button_start = 1;  // the offer stands at 6 games
    rssStart(a);
    EXPECT_EQ(a.takt(), 364);
    // The press is only noted in ausspielung_knopf. The prize stands until step 1402 is entered,
    // one tick later.
    EXPECT_EQ(a.risiko_vorgabe, 600);
    EXPECT_EQ(a.knopf_ausspielung, 1);
    EXPECT_EQ(a.ausspielung_knopf, 1);
    EXPECT_EQ(a.takt(), 1402);  // the draw gives the standing prize up
    EXPECT_EQ(a.risiko_vorgabe, 0);
    EXPECT_EQ(a.ausspielung_knopf, 0);
}

// --- whole runs from the fields the base game hands over --------------------------------------

TEST_F(leiter_lauf, eine_zeile_20_ohne_druck_nimmt_nach_zwoelf_zyklen) {
    const double coins = a.coins.lesen();
    reihe(zieht(41));  // 40 cents
    aus_der_auswertung(20, 2);
    // 88 steps lead from 106 to the set-up at 194, and one more goes directly to the rung for 40
    // cents at 200.
    EXPECT_EQ(bis(200, 200), 89);
    EXPECT_EQ(bis(241, 200), 119);
    bis(33, 100);
    // The drawn 40 cents replace the line's 20; the two are not added up.
    EXPECT_EQ(a.coins.lesen(), coins + 40);
    EXPECT_EQ(a.risiko_vorgabe, 0);
    EXPECT_EQ(a.button_stop, 0);
    EXPECT_FALSE(an("a00_rechts_on"));
    EXPECT_TRUE(an("panel_gelb_rechts_on"));
    bis(35, 10);
    EXPECT_EQ(a.takt(), 33) << "the idle loop runs on";
}

TEST_F(leiter_lauf, eine_zeile_20_mit_vorwahl_steigt_bis_sie_verliert) {
    const double coins = a.coins.lesen();
    a.risiko_automatik_rechts = 1;
    // The four values are used in the order they are queued: first the prize draw, then one for
    // each risk. A different order would change the path.
    reihe(zieht(1));  // 20 cents
    reihe(gewinnt);   // 20 to 40
    reihe(gewinnt);   // 40 to 80
    reihe(verliert);
    aus_der_auswertung(20, 2);
    bis(195, 200);
    EXPECT_EQ(bis(220, 100), 39);
    EXPECT_EQ(bis(220, 100), 46) << "the won blink, then again the 4th cycle on 40";
    EXPECT_EQ(bis(231, 100), 46);
    bis(239, 20);  // the lamps as the loss leaves them, before the idle display shows the preset
    // The loss costs the line's 20 cents as well: nothing of it has been paid before the ladder or
    // after.
    EXPECT_EQ(a.coins.lesen(), coins);
    EXPECT_TRUE(an("a00_rechts_on"));
    EXPECT_FALSE(an("panel_gelb_rechts_on"));
    EXPECT_EQ(a.takt(), 33);
}

TEST_F(leiter_lauf, drei_sonnen_zahlen_sechs_sonderspiele) {
    reihe(zieht(71));  // 6 games
    aus_drei_sonnen();
    bis(363, 100);
    bis(400, 200);
    bis(32, 100);
    // The special-games payout ends at 32 and needs another tick or two to reach the idle loop at
    // 33, where a cent payout arrives directly.
    bis(33, 2);
    EXPECT_EQ(a.sonderspiele.lesen(), 6);
    EXPECT_EQ(a.depot.lesen(), 3);
    EXPECT_EQ(a.pot_line_1, 0);
    EXPECT_EQ(a.knopf_ausspielung, 1);
}

TEST_F(leiter_lauf, jackpot_1_ueber_das_gruene_panel_zu_20_jumbo) {
    // Two draws are made on this run. 99 passes over the rungs of the special games to 411, and
    // the 1 is then used by the jumbo draw at 483.
    reihe(zieht(99));  // the green panel
    reihe(zieht(1));   // 20 jumbo games
    const size_t marke = ton_marke();
    aus_dem_jackpot(1);
    bis(411, 200);
    // 83 steps from 411 to the set-up at 494 and one to the rung at 495, so the intro is not
    // shortened after a jackpot; only its music is missing.
    EXPECT_EQ(bis(495, 200), 84);
    rssStop(a);
    EXPECT_EQ(a.takt(), 496);
    EXPECT_EQ(a.takt(), 550);
    bis(32, 200);
    bis(33, 2);
    EXPECT_EQ(a.sonderspiele.lesen(), 20);
    EXPECT_EQ(a.jumbo_sonderspiele, 1);
    EXPECT_EQ(a.depot.lesen(), 15);
    EXPECT_EQ(gespielt_ab(marke, klang::ausspielung_start3), 1);
    // The search may start at position 0 only, so this tests the beginning of each text. The loop
    // of the payout, win_20, is therefore allowed.
    for (const std::string& t : toene_ab(marke))
        EXPECT_TRUE(t.rfind("loop=ausspielung_", 0) != 0) << "no section music after the jackpot";
}

}  // namespace
}  // namespace glimmo::test
