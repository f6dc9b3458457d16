// The left ladder's three sections: the draws, the runs from each entry, the fall
// into the special-games set-up, the top lamp through the won step, the payouts
// without depot and the special-games counter step.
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
    // The code tells the prize: 30 to 200 are cents, 400 stands for 4 special games and 30001 for
    // 30 jumbo games. 1, 2 and 3 are no payout but the way up, to 913, 1071 and 1183.
    double code;
    const char* lampe;
    int32_t einstieg, weiter;  // the set-up step and where it goes on
};

void PrintTo(const ziehung_fall& f, std::ostream* os) { *os << f.ziehung << " z=" << f.z; }

// Each prize appears with the lowest and the highest number that draws it, so a threshold moved by
// one breaks a row. At 843, for example, 40 still gives 30 cents and 41 gives 60, and the top band
// runs from 99 to 101.
const ziehung_fall ziehung_faelle[] = {
    {843, 1, 30, "a30_cent_on", 853, 854},
    {843, 40, 30, "a30_cent_on", 853, 854},
    {843, 41, 60, "a60_cent_on", 853, 859},
    {843, 70, 60, "a60_cent_on", 853, 859},
    {843, 71, 120, "a120_cent_on", 853, 864},
    {843, 90, 120, "a120_cent_on", 853, 864},
    {843, 91, 200, "a200_cent_on", 853, 869},
    {843, 98, 200, "a200_cent_on", 853, 869},
    {843, 99, 1, "panel_rot_links_on", 853, 913},
    {843, 101, 1, "panel_rot_links_on", 853, 913},
    {1006, 1, 400, "a4s_on", 1017, 1018},
    {1006, 40, 400, "a4s_on", 1017, 1018},
    {1006, 41, 800, "a8s_on", 1017, 1023},
    {1006, 90, 800, "a8s_on", 1017, 1023},
    {1006, 91, 1600, "a16s_on", 1017, 1028},
    {1006, 95, 1600, "a16s_on", 1017, 1028},
    {1006, 96, 3200, "a32s_on", 1017, 1033},
    {1006, 98, 3200, "a32s_on", 1017, 1033},
    {1006, 99, 2, "panel_green_links_on", 1017, 1071},
    {1006, 101, 2, "panel_green_links_on", 1017, 1071},
    {1143, 1, 30001, "a30j_on", 1154, 1155},
    {1143, 80, 30001, "a30j_on", 1154, 1155},
    {1143, 81, 60001, "a60j_on", 1154, 1160},
    {1143, 95, 60001, "a60j_on", 1154, 1160},
    {1143, 96, 3, "glimmo_on", 1154, 1183},
    {1143, 101, 3, "glimmo_on", 1154, 1183},
};

class ziehung_links : public leiter_lauf, public ::testing::WithParamInterface<ziehung_fall> {};

TEST_P(ziehung_links, an_der_schwelle_mit_fuenf_an_phasen_und_weiter_zur_stufe) {
    const ziehung_fall& f = GetParam();
    // The value must be queued before the step is entered, because the draw happens in that very
    // tick.
    reihe(zieht(f.z));
    a.risikoleiter = 1;
    betrete(f.ziehung);
    EXPECT_EQ(a.zufall, f.z);
    EXPECT_EQ(a.risiko_vorgabe, f.code);
    EXPECT_TRUE(an(f.lampe));
    // The draw step has already lit the lamp, and an_phasen_bis counts only changes from dark to
    // lit. The first phase is therefore added by hand: 1 + 4 = 5.
    EXPECT_EQ(1 + an_phasen_bis(f.lampe, f.einstieg, 20), 5);
    EXPECT_TRUE(an(f.lampe)) << "the drawn lamp stays lit into the risk game";
    // The set-up step branches on the code; the levels of a section lie five steps apart, as 854,
    // 859, 864 and 869 do.
    EXPECT_EQ(a.takt(), f.weiter);
    EXPECT_EQ(a.knopf_ausspielung, f.ziehung == 1006 ? 1 : 0) << "only the special games arm the offer";
}

INSTANTIATE_TEST_SUITE_P(links, ziehung_links, ::testing::ValuesIn(ziehung_faelle));

// --- each section unstopped, from each entry up to its set-up ------------------------------

enum class eingang { zeile_30, cent_oben, jackpot_2, vier_sonnen, sonder_oben, jackpot_4 };

struct lauf_fall {
    const char* name;
    eingang woher;
    double jackpot;             // for the entry at 1071
    int32_t eintritt, einstieg;
    const char* blinklampe;     // a lamp of the intro blink, nullptr: no intro
    int32_t musik;              // the step that ends the intro
    // Changes from dark to lit after the entry step; a lamp that is lit once the entry step has
    // run does not count for that phase.
    int32_t an_phasen;
    toene t;                    // the sounds from the entry to the set-up
};

void PrintTo(const lauf_fall& f, std::ostream* os) { *os << f.name; }

// The jackpot rows enter inside the intro, at 937 instead of 913 and at 1073 instead of 1071, so
// they blink less and lack its opening sounds. A jackpot value left at 2 also silences the
// "stop=all" and the music loop at the green panel. Four suns enter at 957, behind the intro's
// last step 956, and so have no blink at all.
const lauf_fall lauf_faelle[] = {
    {"zeile_30", eingang::zeile_30, 0, 765, 853, "a30_cent_on", 792, 13,
     {"play=ausspielung_start_links", "loop=ausspielung_1", "play=ausspielung_stop"}},
    {"rotes_panel", eingang::cent_oben, 0, 913, 1017, "a4s_on", 956, 21,
     {"stop=all", "play=win", "loop=ausspielung_1", "play=ausspielung_stop"}},
    {"jackpot_2", eingang::jackpot_2, 2, 937, 1017, "a8s_on", 956, 9, {"play=ausspielung_stop"}},
    {"vier_sonnen", eingang::vier_sonnen, 0, 957, 1017, nullptr, 0, 0, {"play=ausspielung_stop"}},
    {"gruenes_panel", eingang::sonder_oben, 0, 1071, 1154, "a30j_on", 1093, 11,
     {"stop=all", "play=ausspielung_start3", "loop=ausspielung_3", "play=ausspielung_stop"}},
    {"gruenes_panel_nach_jackpot_2", eingang::sonder_oben, 2, 1071, 1154, "glimmo_on", 1093, 11,
     {"play=ausspielung_start3", "play=ausspielung_stop"}},
    {"jackpot_4", eingang::jackpot_4, 4, 1073, 1154, "a60j_on", 1093, 10, {"play=ausspielung_stop"}},
};

class ungestoppt_links : public leiter_lauf, public ::testing::WithParamInterface<lauf_fall> {
protected:
    // Leaves the machine as the preceding part of the game would hand it over. The common values
    // come first, the cases override them, and the entry comes last because the step reads these
    // fields as it runs.
    void tritt_ein(const lauf_fall& f) {
        a.start_game = 2;
        a.risiko_vorgabe = 0;
        a.button_stop = 0;
        a.button_risiko = 1;
        a.jackpot = f.jackpot;
        switch (f.woher) {
            case eingang::zeile_30:
                a.risiko_vorgabe = 30;
                a.risikoleiter = 1;
                // The line win is the one entry that starts with this at 0; the run must still
                // arrive at the set-up with 1.
                a.button_risiko = 0;
                lampen(a, leiterlampen, true);  // lit by the game start without a preset
                break;
            case eingang::cent_oben:
            case eingang::sonder_oben:
                // The codes 1 and 2 are what the draws below leave for the red and the green
                // panel, together with button_stop at 1.
                a.risiko_vorgabe = f.woher == eingang::cent_oben ? 1 : 2;
                a.button_stop = 1;
                schalte(f.woher == eingang::cent_oben ? "panel_rot_links_on" : "panel_green_links_on",
                        true);
                break;
            case eingang::jackpot_2:
            case eingang::jackpot_4:
                a.start_game = 1;
                lampen(a, leiterlampen, false);
                // The jackpot leaves its prize lamps lit, so the intro takes over in the middle of
                // a blink.
                for (const char* n :
                     f.woher == eingang::jackpot_2
                         ? std::vector{"panel_rot_links_on", "a4s_on", "a8s_on", "a16s_on", "a32s_on"}
                         : std::vector{"panel_green_links_on", "a30j_on", "a60j_on", "glimmo_on"})
                    schalte(n, true);
                break;
            case eingang::vier_sonnen:
                a.risikoleiter = 3;
                lampen(a, leiterlampen, false);
                // Both loss lamps are lit so that the end of the test can tell the left one, which
                // goes dark, from the right one, which must not change.
                schalte("a00_on", true);
                schalte("a00_rechts_on", true);
                break;
        }
        betrete(f.eintritt);
    }
};

TEST_P(ungestoppt_links, laeuft_schritt_fuer_schritt_bis_zum_einstieg) {
    const lauf_fall& f = GetParam();
    // The lowest number draws the smallest prize of the section. It waits in the queue until the
    // run reaches the draw step.
    reihe(zieht(1));
    // Marked before the entry, so that the sounds of the entry step are part of the comparison.
    const size_t marke = ton_marke();
    tritt_ein(f);
    ASSERT_EQ(a.schritt(), f.eintritt);
    std::vector<int32_t> lauf{f.eintritt};
    int32_t phasen = 0;
    // Sampled after the entry step has run; without an intro lamp the pointer is null and an is
    // not called.
    bool vorher = f.blinklampe && an(f.blinklampe);
    // The bound of 200 ends a run that never arrives; the longest row, 913 to 1017, records 105
    // steps.
    while (a.schritt() != f.einstieg && lauf.size() < 200) {
        lauf.push_back(a.takt());
        // Counting stops after the intro, because the draw blinks lamps too: with number 1 it
        // would add phases of a30_cent_on to the first row.
        if (!f.blinklampe || a.schritt() > f.musik) continue;
        const bool jetzt = an(f.blinklampe);
        phasen += jetzt && !vorher;
        vorher = jetzt;
    }
    // From 765 to 853 this makes 89 consecutive numbers, so a step that repeats or is left out
    // shows up as a difference.
    std::vector<int32_t> erwartet(static_cast<size_t>(f.einstieg - f.eintritt + 1));
    std::iota(erwartet.begin(), erwartet.end(), f.eintritt);
    EXPECT_EQ(lauf, erwartet) << "every step in turn, none skipped";
    EXPECT_EQ(phasen, f.an_phasen);
    EXPECT_EQ(toene_ab(marke), f.t);
    EXPECT_EQ(a.button_stop, 1);
    EXPECT_EQ(a.button_risiko, 1);
    if (f.woher == eingang::vier_sonnen) {
        EXPECT_TRUE(an("a00_on")) << "lit through the light and the draw";
        EXPECT_EQ(a.takt(), 1018);
        EXPECT_FALSE(an("a00_on")) << "the level step darkens the left loss lamp";
        EXPECT_TRUE(an("a00_rechts_on")) << "no lamp of the right ladder is switched";
    }
}

INSTANTIATE_TEST_SUITE_P(links, ungestoppt_links, ::testing::ValuesIn(lauf_faelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(leiter_lauf, das_jumbo_panel_ist_nach_dem_licht_einen_schritt_dunkel) {
    reihe(zieht(1));
    zum_einstieg(1071, 2);
    // The light run ends with 1141, and the panel is then sampled on three ticks in a row, so a
    // gap that is longer or shifted by a step fails.
    bis(1141, 100);
    EXPECT_TRUE(an("panel_green_links_on"));
    EXPECT_EQ(a.takt(), 1142);
    EXPECT_FALSE(an("panel_green_links_on"));
    EXPECT_EQ(a.takt(), 1143);
    EXPECT_TRUE(an("panel_green_links_on"));
}

// --- the fall from 30 jumbo games into the special-games set-up ------------------------------

TEST_F(leiter_lauf, von_30_jumbo_faellt_es_in_den_einstieg_und_bietet_den_startknopf) {
    // The pot jackpot's path: no special-games set-up ran in this game.
    a.start_game = 2;
    // Set to 0 so that the 1 seen after step 1017 can only have come from there.
    a.knopf_ausspielung = 0;
    a.risiko_vorgabe = 30001;
    a.button_stop = 1;
    a.button_risiko = 1;
    schalte("panel_green_links_on", true);
    schalte("a30j_on", true);
    const size_t marke = ton_marke();
    betrete(1155);
    // Queued before the press, so that the risk at this level is lost: from 1156 the way leads to
    // 1195 and down to 400, which is 4 games.
    reihe(verliert);
    rssRisiko_L(a);
    EXPECT_EQ(a.takt(), 1156);
    EXPECT_EQ(a.takt(), 1195);
    EXPECT_EQ(a.risiko_vorgabe, 400);
    EXPECT_EQ(an_phasen_bis("a4s_on", 1200, 10), 3);
    // Both presses fall into the loss blink on purpose: they leave a take and a won decision
    // pending, which the set-up at 1017 has to clear. Otherwise the first polls at 4 games would
    // act on them.
    rssStop(a);  // during the loss blink
    reihe(gewinnt);
    rssRisiko_R(a);
    // Three phases up to 1200 and two more up to 1205: the presses in between do not cut the blink
    // short.
    EXPECT_EQ(an_phasen_bis("a4s_on", 1205, 10), 2);
    // Handed over by 1205: checked before the set-up runs.
    EXPECT_EQ(a.risiko_vorgabe, 400);
    EXPECT_EQ(a.counter, 0);
    EXPECT_EQ(a.risiko_nehmen, 1);
    EXPECT_EQ(a.risiko_gewonnen, 1);
    EXPECT_EQ(a.knopf_ausspielung, 0);
    EXPECT_TRUE(an("a4s_on"));
    EXPECT_EQ(a.takt(), 1017);
    EXPECT_EQ(a.knopf_ausspielung, 1) << "the set-up arms the offer";
    EXPECT_EQ(a.risiko_nehmen, 0) << "the Stop from the blink is dropped";
    EXPECT_EQ(a.risiko_gewonnen, 0) << "and so is the risk decision";
    EXPECT_EQ(a.risiko_manuell, 1);
    EXPECT_EQ(a.takt(), 1018);
    EXPECT_EQ(a.takt(), 1019) << "no take and no decision at the first polls";
    EXPECT_TRUE(an("a4s_on"));
    EXPECT_TRUE(an("panel_green_links_on"));
    EXPECT_FALSE(an("panel_rot_links_on"));
    EXPECT_EQ(toene_ab(marke), (toene{"play=risiko_1a", "play=lose", "play=risiko_1a"}))
        << "the music plays on into the special-games section";
    // Won to 8 games: the offer stands and a Start press enters the start-button draw.
    reihe(gewinnt);
    // With the leftovers gone, a fresh press counts again: 1020 polls it and the won step 1050
    // leads up to the level of 8 games at 1023.
    rssRisiko_L(a);
    EXPECT_EQ(a.takt(), 1020);
    EXPECT_EQ(a.takt(), 1050);
    bis(1023, 10);
    // Start becomes live some ticks after the level is entered; waiting for the flag avoids
    // relying on the exact tick, and 30 tries end the wait.
    for (int i = 0; i < 30 && a.button_start != 1; ++i) a.takt();
    EXPECT_EQ(a.button_start, 1) << "Start is live at 8 games";
    rssStart(a);
    EXPECT_EQ(a.ausspielung_knopf, 1);
    // bis returns 0 when the step is not entered in time, so a positive result means that the
    // press was honoured.
    EXPECT_GT(bis(1402, 6), 0) << "the start-button draw at the next poll";
}

// --- the top lamp through the won step --------------------------------------------------------

TEST_F(leiter_lauf, die_gezogene_spitze_blinkt_durch_den_gewonnen_schritt_ins_glimmo_feature) {
    // 96 is the lowest number that draws the top prize.
    reihe(zieht(96));
    const size_t marke = ton_marke();
    betrete(1143);
    bis(1154, 20);
    // The top leaves nothing to risk for, so the set-up goes straight to the won step and no level
    // polls the buttons.
    EXPECT_EQ(a.takt(), 1183);
    EXPECT_EQ(a.risiko_vorgabe, 3) << "the top stays the top";
    EXPECT_EQ(an_phasen_bis("glimmo_on", 1194, 12), 5);
    EXPECT_EQ(a.schritt(), 1194) << "12 steps from 1183 on";
    // Handed over by 1194: checked before the glimmo feature's set-up runs.
    EXPECT_EQ(a.risiko_vorgabe, 3);
    EXPECT_TRUE(an("glimmo_on"));
    EXPECT_EQ(a.button_stop, 1);
    EXPECT_EQ(a.button_risiko, 1);
    EXPECT_EQ(toene_ab(marke), (toene{"play=ausspielung_stop", "play=win_risiko"}));
    EXPECT_EQ(a.takt(), 565);
}

TEST_F(leiter_lauf, gewonnen_bei_60_jumbo_geht_ins_glimmo_feature) {
    // The same won step reached by a risk instead of a draw: it must raise the code from 60001 to
    // 3 itself and then blink as often as for a drawn top.
    zum_einstieg(1154, 60001);
    EXPECT_EQ(a.takt(), 1160);
    reihe(gewinnt);
    rssRisiko_L(a);
    a.takt();
    EXPECT_EQ(a.takt(), 1183);
    EXPECT_EQ(a.risiko_vorgabe, 3);
    EXPECT_EQ(an_phasen_bis("glimmo_on", 1194, 12), 5);
    EXPECT_TRUE(an("glimmo_on"));
    EXPECT_EQ(a.takt(), 565);
}

// --- payouts without depot ----------------------------------------------------------------------

struct zahlung_fall {
    int32_t nahme;
    double code;
    // A cent payout goes back to 33, while games go through 32, which first switches the lamps
    // off.
    int32_t letzter, ende;  // the last step of the payout and the step it jumps to
    double cent, spiele;
    bool spiele_genommen;   // pot lines emptied, pot and lightning lamps off
    int32_t schritte;       // steps entered from the take to the payout's last step
    int32_t muenzen;        // coin sounds
    bool jumbo;
};

void PrintTo(const zahlung_fall& f, std::ostream* os) { *os << f.code; }

// The count-up takes three steps and one coin sound per 10 cents or per game, plus a fixed part.
// 200 cents are 20 units, so 10 + 3 * 20 = 70 steps and 20 + 1 = 21 sounds; 30 jumbo games need 14
// + 3 * 30 = 104 steps and 31 sounds.
const zahlung_fall zahlung_faelle[] = {
    {900, 30, 909, 33, 30, 0, false, 19, 4, false},
    {900, 200, 909, 33, 200, 0, false, 70, 21, false},
    {1060, 400, 1069, 32, 0, 4, true, 22, 5, false},
    {1060, 800, 1069, 32, 0, 8, true, 34, 9, false},
    {1060, 1600, 1069, 32, 0, 16, true, 58, 17, false},
    {1060, 3200, 1069, 32, 0, 32, true, 106, 33, false},
    {1210, 30001, 1223, 32, 0, 30, true, 104, 31, true},
    {1210, 60001, 1223, 32, 0, 60, true, 194, 61, true},
};

class zahlung_links : public leiter_lauf, public ::testing::WithParamInterface<zahlung_fall> {};

TEST_P(zahlung_links, zahlt_den_preis_ohne_depot) {
    const zahlung_fall& f = GetParam();
    // Both rounds use the same machine, so the fields below are set anew each time: the first
    // round may have emptied the pot lines and set the jumbo flag.
    for (bool panel : {true, false}) {
        SCOPED_TRACE(panel ? "panel lit" : "panel dark");
        a.pot_line_1 = 3;
        a.pot_line_2 = 6;
        a.pot_line_3 = 2;
        pot_anzeige(a);
        schalte("blitz_1a_on", true);
        schalte("panel_green_links_on", panel);
        a.sonderspiele.setzen(2);
        // A value other than 0 shows both a deposit and a clearing.
        a.depot.setzen(5);
        a.jumbo_sonderspiele = 0;
        a.button_stop = 1;
        a.button_risiko = 1;
        a.risiko_vorgabe = f.code;
        // Taken anew in each round, because the cents of the first one stay in the credit.
        const double coins = a.coins.lesen();
        const size_t marke = ton_marke();
        betrete(f.nahme);
        bool lichtspiel = false, panel_wie_vorher = true;
        // Starts at 1 because betrete has already entered the take step.
        int32_t schritte = 1;
        while (a.schritt() != f.letzter && schritte < 500) {
            a.takt();
            ++schritte;
            // Kept once seen, since the light show is off again by the end of the payout.
            lichtspiel = lichtspiel || a.lichtspiel_win == 1;
            if (a.schritt() <= 1218)  // before the win light show flashes every panel
                panel_wie_vorher = panel_wie_vorher && an("panel_green_links_on") == panel;
        }
        EXPECT_EQ(schritte, f.schritte);
        EXPECT_EQ(a.takt(), f.ende);
        EXPECT_EQ(a.coins.lesen() - coins, f.cent);
        EXPECT_EQ(a.sonderspiele.lesen(), 2 + f.spiele);
        EXPECT_EQ(a.depot.lesen(), 5) << "the left ladder keeps no depot";
        EXPECT_EQ(gespielt_ab(marke, klang::coinse), f.muenzen);
        const toene t = toene_ab(marke);
        // Fatal on purpose: the next lines index the first two sounds.
        ASSERT_GE(t.size(), 2u);
        EXPECT_EQ(t[0], "stop=all");
        EXPECT_EQ(t[1], "play=win_nehmen");
        if (f.spiele_genommen) {
            EXPECT_EQ(a.pot_line_2, 0);
            EXPECT_FALSE(an("pot_jackpot_2_on"));
            EXPECT_FALSE(an("blitz_1a_on"));
        } else {
            EXPECT_EQ(a.pot_line_2, 6) << "a cent take leaves the pot lines";
            EXPECT_TRUE(an("pot_jackpot_2_on"));
        }
        if (f.jumbo) {
            EXPECT_TRUE(panel_wie_vorher) << "the take leaves the green panel as it was";
            EXPECT_EQ(t[2], "loop=win_20");
            EXPECT_EQ((toene{t.end() - 2, t.end()}), (toene{"stop=all", "play=win_nehmen"}));
        }
        EXPECT_EQ(lichtspiel, f.jumbo) << "the win light show runs through a jumbo count-up";
        EXPECT_EQ(a.lichtspiel_win, 0);
        // The games themselves are added to the same counter in both cases; this flag is what
        // marks them as jumbo games.
        EXPECT_EQ(a.jumbo_sonderspiele, f.jumbo ? 1 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(links, zahlung_links, ::testing::ValuesIn(zahlung_faelle));

TEST_F(leiter_lauf, der_linke_restbalken_zeigt_was_noch_zu_zahlen_ist) {
    a.risiko_vorgabe = 200;
    const char* namen[] = {"a30_cent_on", "a60_cent_on", "a120_cent_on", "a200_cent_on"};
    int32_t phasen[4] = {};
    // All entries start as dark, so a lamp that is lit at the first sample counts as a phase.
    bool vorher[4] = {};
    betrete(906);
    for (int32_t n = 0; n < 100 && a.schritt() != 909; ++n) {
        a.takt();
        for (int i = 0; i < 4; ++i) {
            const bool jetzt = an(namen[i]);
            phasen[i] += jetzt && !vorher[i];
            vorher[i] = jetzt;
        }
    }
    // Passes at 200, 190, ..., 10 left: the lowest lamp while any is left,
    // the others while more than their own value is left.
    EXPECT_EQ(phasen[0], 20);
    // 60 cents blinks from 200 down to 70, which makes 14 passes; 120 from 200 down to 130, which
    // makes 8. The 200 lamp stays dark because 200 is not more than its own value.
    EXPECT_EQ(phasen[1], 14);
    EXPECT_EQ(phasen[2], 8);
    EXPECT_EQ(phasen[3], 0);
    EXPECT_EQ(a.risiko_vorgabe, 0);
}

// --- the counter step of the special games decides afresh each time -----------------------------

TEST_F(leiter_lauf, der_sonderspiel_zaehler_riskiert_nur_wenn_seine_bedingungen_gelten) {
    struct fall {
        double code;
        int32_t vorwahl, counter, manuell;
        bool riskiert;
    };
    // A risk needs the counter at 2, no risk by hand, and a preset above the prize's own rung,
    // where 400 is rung 1, 800 rung 2 and 3200 rung 4. So preset 2 risks 400 but not 800, and 3200
    // needs at least 5.
    const fall faelle[] = {
        {400, 0, 2, 0, false},  {400, 2, 1, 0, false}, {400, 2, 2, 1, false},
        {800, 2, 2, 0, false},  {400, 2, 2, 0, true},  {800, 3, 2, 0, true},
        {3200, 4, 2, 0, false}, {3200, 5, 2, 0, true}, {3200, 6, 2, 0, true},
        {400, 1, 2, 0, false},  {1600, 9, 2, 0, true},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.code << " rung " << f.vorwahl << " counter "
                                          << f.counter << " by hand " << f.manuell);
        a.risiko_vorgabe = f.code;
        // The level stays at 1 while the codes go up to 3200, so a step that compared the preset
        // with the level would wrongly risk 3200 at preset 4.
        a.risiko_level = 1;
        a.risiko_automatik_links = f.vorwahl;
        a.risiko_automatik_rechts = 9;  // the other side's preset counts for nothing here
        a.risiko_manuell = f.manuell;
        a.button_risiko = 1;
        a.risiko_gewonnen = 0;
        a.counter = f.counter;
        a.riskieren = 1;  // left from an earlier cycle
        reihe(gewinnt);
        betrete(1041);
        EXPECT_EQ(a.riskieren, f.riskiert ? 1 : 0);
        EXPECT_EQ(a.risiko_gewonnen, f.riskiert ? 1 : 0);
        // A risk starts the count afresh; otherwise the step adds one, from 2 to 3 in the first
        // row.
        EXPECT_EQ(a.counter, f.riskiert ? 0 : f.counter + 1);
        EXPECT_EQ(a.takt(), f.riskiert ? 1050 : 1042);
        if (!f.riskiert) {
            // Reading the value back also empties the queue. Left in place, it would be drawn in a
            // later row.
            EXPECT_EQ(g.zufall.naechste(), gewinnt) << "no decision was drawn";
        }
    }
}

}  // namespace
}  // namespace glimmo::test
