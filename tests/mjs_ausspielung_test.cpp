// The glimmo feature: intro, light, draw, the mjs ladder with its risk
// automatic, won, lost, take and the payout of an mjs series.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "machine/automat.h"
#include "machine/gesicht.h"
#include "machine/knoepfe.h"
#include "platform/kopflos/kopflos.h"
#include "tests/anlauf.h"

namespace glimmo {
namespace {

// The arc from 50 to 150, as the machine's family holds it.
const std::vector<gesicht_feld> bogen(std::begin(mjs_bogen), std::end(mjs_bogen));

// The helpers enter the sequence at a chosen step, and the tests count ticks from there. They rest
// on a.takt() returning the step it has just entered.
class mjs : public im_spiel {
protected:
    // As the jumbo sections hand over: top marker pending, Stop and risk live.
    void von_jumbo(int32_t n = 565) {
        // The marker 3 is no ladder code; the draw at 679 replaces it with one such as 50001.
        a.risiko_vorgabe = 3;
        a.button_stop = 1;
        a.button_risiko = 1;
        betrete(n);
    }
    // Into the ladder's set-up on a given code.
    void auf_stufe(double code) {
        // A ladder code is the prize times 1000 plus 1, so 70001 stands for 70 mjs. Step 689 reads
        // it to choose the level.
        a.risiko_vorgabe = code;
        betrete(689);
    }
    // Ticks until step n is entered; the ticks taken, or -1.
    int bis(int32_t n, int hoechstens = 3000) {
        // Ticks before it compares, so standing on n already does not count, and a result of 1
        // means that the very next tick entered n. Callers check the result, since a -1 leaves the
        // machine far from n.
        for (int t = 1; t <= hoechstens; ++t)
            if (a.takt() == n) return t;
        return -1;
    }
    bool an(gesicht_feld l) const { return lampe_an(a, l); }
    // The lamps of the arc that are lit.
    std::vector<gesicht_feld> bogen_an() const {
        // Follows the order of bogen from 50 to 150, whatever order the lamps were lit in.
        std::vector<gesicht_feld> l;
        for (gesicht_feld f : bogen)
            if (an(f)) l.push_back(f);
        return l;
    }
};

long anzahl(const std::vector<std::string>& k, const std::string& s) {
    return std::count(k.begin(), k.end(), s);
}

// --- the unstopped road --------------------------------------------------------------------

TEST_F(mjs, ungestoppt_bis_zur_annahme_von_50_nach_zwoelf_zyklen) {
    // These lamps and pot values are set beforehand so that a change can be seen: the panel and
    // the right glimmo lamp must outlast the intro, while the pot lines, pot lamps and blitz lamps
    // must be cleared by the take at 751.
    lampe(a, &gesicht::panel_green_rechts_on, true);
    lampe(a, &gesicht::glimmo_rechts_on, true);
    a.pot_line_1 = 3;
    a.pot_line_2 = 6;
    lampen(a, potlampen, true);
    lampen(a, blitzlampen, true);
    // Kept for the end: the win is paid in special games, so neither coins nor depot may move.
    const double coins = a.coins.lesen(), depot = a.depot.lesen();
    g.zufall.einreihen(0.5);  // draw 51: 50 mjs
    von_jumbo();

    // Intro: the logo and the arc lit at the even steps 566-602, dark at 603.
    for (int32_t n = 565; n <= 603; ++n) {
        // Step 565 was entered by von_jumbo(), so each round checks first and ticks afterwards;
        // the tick out of 603 reaches 604.
        ASSERT_EQ(a.schritt(), n);
        EXPECT_EQ(an(&gesicht::logo_glimmo_on), n % 2 == 0) << n;
        EXPECT_EQ(bogen_an().size(), n % 2 == 0 ? 7u : 0u) << n;
        a.takt();
    }
    ASSERT_EQ(a.schritt(), 604);
    // Stop goes dead when the light begins, but the risk button stays live, because a risk press
    // can still end the light early.
    EXPECT_EQ(a.button_stop, 0);
    EXPECT_EQ(a.button_risiko, 1);
    EXPECT_TRUE(an(&gesicht::glimmo_rechts_on)) << "the intro switches only the logo and the arc";
    EXPECT_TRUE(an(&gesicht::panel_green_rechts_on));

    // Light: one lamp at a time from 150 down to 50, 74 steps, ending on 80.
    for (int32_t n = 605; n <= 678; ++n) {
        ASSERT_EQ(a.takt(), n);
        // Index 6 is the 150 lamp and 0 the 50 lamp. Step 605 gives 6, 611 gives 0 and 612 starts
        // again at 6; 678 gives 6 - 73 % 7 = 3, the 80 lamp.
        const auto i = static_cast<size_t>(6 - (n - 605) % 7);
        EXPECT_EQ(bogen_an(), std::vector<gesicht_feld>{bogen[i]}) << n;
    }
    EXPECT_TRUE(an(&gesicht::a80mjs_on));
    ASSERT_EQ(a.takt(), 679);
    EXPECT_EQ(a.zufall, 51);
    EXPECT_EQ(a.risiko_vorgabe, 50001);
    EXPECT_EQ(bogen_an(), std::vector<gesicht_feld>{&gesicht::a50mjs_on});

    // Nine blink steps 680 to 688, the set-up at 689 and the entry into 690 make 11 ticks.
    ASSERT_EQ(bis(690), 11);
    // The timeout: the counter step of the twelfth cycle, the 119th step, takes.
    int schritt_nr = 1;
    // Counting starts at 1 because 690 is already entered. With ten steps to a cycle the counter
    // step is the 9th, 19th, 29th and so on, which gives 9 + 11 x 10 = 119 for the twelfth. The
    // limit of 200 ends the loop if the timeout never comes.
    while (!(a.schritt() == 723 && a.counter == 12) && schritt_nr < 200) {
        a.takt();
        ++schritt_nr;
    }
    EXPECT_EQ(schritt_nr, 119);
    EXPECT_TRUE(an(&gesicht::a20j_on)) << "the loss target is lit";
    EXPECT_FALSE(an(&gesicht::a60mjs_on)) << "the win target is dark";
    ASSERT_EQ(a.takt(), 751);
    EXPECT_TRUE(an(&gesicht::panel_green_rechts_on)) << "the panel stays lit into the payout";
    // The take turns the code 50001 into 50 games and marks the mjs series at once;
    // jumbo_sonderspiele stays 0 until the first unit is counted.
    EXPECT_EQ(a.sonderspiele_vorgabe, 50);
    EXPECT_EQ(a.mjs_sonderspiele, 1);
    EXPECT_EQ(a.jumbo_sonderspiele, 0);
    EXPECT_EQ(a.pot_line_1, 0);
    EXPECT_EQ(a.pot_line_2, 0);
    for (gesicht_feld l : potlampen) EXPECT_FALSE(an(l));
    for (gesicht_feld l : blitzlampen) EXPECT_FALSE(an(l));

    ASSERT_EQ(bis(760), 9);
    EXPECT_EQ(a.jumbo_sonderspiele, 0);
    ASSERT_EQ(a.takt(), 761);
    ASSERT_EQ(a.takt(), 762);
    EXPECT_EQ(a.sonderspiele.lesen(), 1);
    EXPECT_EQ(a.jumbo_sonderspiele, 1) << "from the first unit on";
    // Starts at 3 for the steps 760, 761 and 762 already entered. The loop condition uses up the
    // tick into 764 without counting it, hence the + 1 in the check below.
    int schritte = 3;
    while (a.takt() != 764) {
        ++schritte;
        // Asserted only up to step 762; the field must be back at 0 once 764 is reached.
        if (a.schritt() <= 762) {
            EXPECT_EQ(a.lichtspiel_win, 1) << a.schritt();
        }
    }
    EXPECT_EQ(schritte + 1, 155) << "3 x 50 + 5 steps from 760 to 764";
    EXPECT_EQ(a.lichtspiel_win, 0);
    ASSERT_EQ(a.takt(), 32);
    for (gesicht_feld l : alle_lampen) EXPECT_FALSE(an(l));

    EXPECT_EQ(a.sonderspiele.lesen(), 50);
    EXPECT_EQ(a.mjs_sonderspiele, 1);
    EXPECT_EQ(a.jumbo_sonderspiele, 1);
    EXPECT_EQ(a.coins.lesen(), coins);
    EXPECT_EQ(a.depot.lesen(), depot);

    const std::vector<std::string> k = klaenge();
    const std::vector<std::string> anfang = {"stop=all", "play=festvolk", "loop=House_is_it",
                                             "play=ausspielung_stop", "play=risiko_1a"};
    ASSERT_GE(k.size(), anfang.size());
    EXPECT_EQ(std::vector<std::string>(k.begin(), k.begin() + 5), anfang);
    EXPECT_EQ(anzahl(k, "play=risiko_1a"), 12);
    EXPECT_EQ(anzahl(k, "play=risiko_1b"), 12);
    // One more than the 50 games paid; a payout of 150 gives 151 in the same way.
    EXPECT_EQ(anzahl(k, "play=coinse"), 51);
    // One at the start of the intro, one at the take before the payout and one at the end of the
    // payout.
    EXPECT_EQ(anzahl(k, "stop=all"), 3);
    const std::vector<std::string> ende = {"stop=all", "play=win_nehmen"};
    EXPECT_EQ(std::vector<std::string>(k.end() - 2, k.end()), ende);
    // Finds the start of the payout music, so that its neighbours can be checked: the music stops
    // and the take sounds before it, and the first coin sound follows it.
    const auto takt = std::find(k.begin(), k.end(), "play=ausspielung_pot_sound");
    ASSERT_NE(takt, k.end());
    EXPECT_EQ(*(takt - 1), "play=win_nehmen");
    EXPECT_EQ(*(takt - 2), "stop=all");
    EXPECT_EQ(*(takt + 1), "play=coinse");
}

// --- the draw ------------------------------------------------------------------------------

struct ziehung_fall {
    // Value queued for the random source; zufall is the number the machine makes of it, for
    // example 0.79 gives 80.
    double u;
    int32_t zufall;
    double code;
    gesicht_feld lampe;
    int32_t weiter;  // entered after the set-up
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of the struct.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const ziehung_fall& f, std::ostream* os) { *os << "zufall " << f.zufall; }

class mjs_ziehung : public mjs, public ::testing::WithParamInterface<ziehung_fall> {};

TEST_P(mjs_ziehung, schwelle_gibt_preis_lampe_und_stufe) {
    const ziehung_fall& f = GetParam();
    a.button_stop = 1;
    a.button_risiko = 1;
    // Queued before the step is entered, because entering 679 already makes the draw.
    g.zufall.einreihen(f.u);
    von_jumbo(679);
    EXPECT_EQ(a.zufall, f.zufall);
    EXPECT_EQ(a.risiko_vorgabe, f.code);
    EXPECT_EQ(bogen_an(), std::vector<gesicht_feld>{f.lampe});
    // Five on-phases: the draw step and the odd steps to 687; 688 waits lit.
    int an_phasen = 1;
    // The lamp is lit on entry at 679, which an_phasen already counts as 1. Only changes from dark
    // to lit add to it, at 681, 683, 685 and 687.
    bool vorher = true;
    for (int32_t n = 680; n <= 688; ++n) {
        ASSERT_EQ(a.takt(), n);
        const bool jetzt = an(f.lampe);
        EXPECT_EQ(bogen_an().size(), jetzt ? 1u : 0u) << n;
        an_phasen += jetzt && !vorher;
        vorher = jetzt;
    }
    EXPECT_EQ(an_phasen, 5);
    EXPECT_TRUE(vorher);
    ASSERT_EQ(a.takt(), 689);
    EXPECT_EQ(a.button_stop, 1);
    EXPECT_EQ(a.button_risiko, 1);
    // The set-up branches on the code: the levels 50 to 100 start at 690, 695, 700, 705, 710 and
    // 715, while 150 has no level and goes straight to the take at 751.
    EXPECT_EQ(a.takt(), f.weiter);
}

// The cases sit on the thresholds: 80 is still 50 mjs and 81 is 60, 92 is still 60 and 93 is 70.
// The numbers 93, 94 and 95 each have a prize of their own, 98 is still 100 mjs, and from 99 on it
// is 150.
INSTANTIATE_TEST_SUITE_P(
    mjs, mjs_ziehung,
    ::testing::Values(ziehung_fall{0.0, 1, 50001, &gesicht::a50mjs_on, 690},
                      ziehung_fall{0.79, 80, 50001, &gesicht::a50mjs_on, 690},
                      ziehung_fall{0.80, 81, 60001, &gesicht::a60mjs_on, 695},
                      ziehung_fall{0.91, 92, 60001, &gesicht::a60mjs_on, 695},
                      ziehung_fall{0.92, 93, 70001, &gesicht::a70mjs_on, 700},
                      ziehung_fall{0.93, 94, 80001, &gesicht::a80mjs_on, 705},
                      ziehung_fall{0.94, 95, 90001, &gesicht::a90mjs_on, 710},
                      ziehung_fall{0.95, 96, 100001, &gesicht::a100mjs_on, 715},
                      ziehung_fall{0.97, 98, 100001, &gesicht::a100mjs_on, 715},
                      ziehung_fall{0.98, 99, 150001, &gesicht::a150mjs_on, 751},
                      ziehung_fall{0.99, 100, 150001, &gesicht::a150mjs_on, 751},
                      ziehung_fall{0.996, 101, 150001, &gesicht::a150mjs_on, 751}));

// --- the poll --------------------------------------------------------------------------------

struct abfrage_fall {
    // gewonnen is 0 for no result, 1 for won and 2 for lost; nehmen is 1 for a requested take.
    int32_t gewonnen, nehmen;
    int32_t ziel;
};

void PrintTo(const abfrage_fall& f, std::ostream* os) {
    *os << "gewonnen " << f.gewonnen << " nehmen " << f.nehmen;
}

class mjs_abfrage : public mjs, public ::testing::WithParamInterface<abfrage_fall> {};

// The last request found decides: a take beats a result in the same poll.
TEST_P(mjs_abfrage, letzte_anforderung_entscheidet) {
    const abfrage_fall& f = GetParam();
    auf_stufe(70001);
    ASSERT_EQ(a.takt(), 700);
    // Written straight into the fields, without a press or a draw, so that a result and a take can
    // be pending in the same poll. With 2 and 1 the take wins and the next step is 751, not 740.
    a.risiko_gewonnen = f.gewonnen;
    a.risiko_nehmen = f.nehmen;
    ASSERT_EQ(a.takt(), 701);
    EXPECT_EQ(a.takt(), f.ziel);
}

INSTANTIATE_TEST_SUITE_P(mjs, mjs_abfrage,
                         ::testing::Values(abfrage_fall{0, 0, 702}, abfrage_fall{1, 0, 726},
                                           abfrage_fall{2, 0, 740}, abfrage_fall{0, 1, 751},
                                           abfrage_fall{1, 1, 751}, abfrage_fall{2, 1, 751}));

// --- won and lost: one step up, one step down -------------------------------------------------

struct wechsel_fall {
    // Code of the level before the decision; neu is the code after it, and lampe the lamp of the
    // new prize, which blinks on the way.
    double code;
    bool gewinn;
    double neu;
    gesicht_feld lampe;
    int32_t weiter;
    int an_phasen;
};

void PrintTo(const wechsel_fall& f, std::ostream* os) {
    *os << f.code << (f.gewinn ? " won" : " lost");
}

class mjs_wechsel : public mjs, public ::testing::WithParamInterface<wechsel_fall> {};

TEST_P(mjs_wechsel, neuer_code_blinkt_und_fuehrt_weiter) {
    const wechsel_fall& f = GetParam();
    // Both top lamps start lit, to show that a loss puts out the right one while the left one is
    // left alone.
    lampe(a, &gesicht::glimmo_on, true);
    lampe(a, &gesicht::glimmo_rechts_on, true);
    auf_stufe(f.code);
    // Has to be queued before the press, since the press itself draws the decision.
    g.zufall.einreihen(f.gewinn ? 0.5 : 0.0);  // r 50 wins, r 0 loses
    rssRisiko_L(a);
    EXPECT_EQ(a.risiko_manuell, 1);
    a.takt();  // the level step polls the decision
    // Drops the sounds logged so far, so that k.front() below is the first sound of the won or
    // lost path.
    klaenge();
    const int32_t pfad = f.gewinn ? 726 : 740;
    ASSERT_EQ(a.takt(), pfad);
    // The first step of the path sets the new code and clears the result and the counter. A result
    // left standing would send the poll of the next level down the same path again.
    EXPECT_EQ(a.risiko_vorgabe, f.neu);
    EXPECT_EQ(a.risiko_gewonnen, 0);
    EXPECT_EQ(a.counter, 0);
    if (!f.gewinn) {
        EXPECT_FALSE(an(&gesicht::glimmo_rechts_on));
    }
    int an_phasen = 0;
    bool vorher = false;
    // Counts changes from dark to lit between the path's first step and f.weiter, both excluded.
    // The bound of 12 steps ends the loop if the path runs past its end, and the assertion after
    // it then fails.
    while (a.takt() != f.weiter && a.schritt() < pfad + 12) {
        const bool jetzt = an(f.lampe);
        an_phasen += jetzt && !vorher;
        vorher = jetzt;
    }
    ASSERT_EQ(a.schritt(), f.weiter);
    EXPECT_EQ(an_phasen, f.an_phasen);
    EXPECT_TRUE(an(f.lampe) || f.weiter == 751);
    EXPECT_TRUE(an(&gesicht::glimmo_on)) << "the left top lamp is never switched";
    const std::vector<std::string> k = klaenge();
    // Only the step up to 150 stops the music, because it goes directly into the take at 751.
    EXPECT_EQ(anzahl(k, "stop=all"), f.weiter == 751 ? 1 : 0) << "the music plays on";
    EXPECT_EQ(k.front(), f.gewinn ? "play=win_risiko" : "play=lose");
    if (f.weiter == 495) {
        // Into the right jumbo section's level step at 20, past its set-up.
        EXPECT_EQ(a.button_stop, 1);
        EXPECT_EQ(a.button_risiko, 1);
        EXPECT_TRUE(bogen_an().empty());
        EXPECT_FALSE(an(&gesicht::glimmo_rechts_on));
    }
}

// Each row moves to the neighbouring prize except two: a loss at 100 falls to 50, not to 90, and a
// loss at 50 leaves the ladder for 20 in the jumbo section at step 495.
INSTANTIATE_TEST_SUITE_P(
    mjs, mjs_wechsel,
    ::testing::Values(wechsel_fall{50001, true, 60001, &gesicht::a60mjs_on, 695, 5},
                      wechsel_fall{60001, true, 70001, &gesicht::a70mjs_on, 700, 5},
                      wechsel_fall{70001, true, 80001, &gesicht::a80mjs_on, 705, 5},
                      wechsel_fall{80001, true, 90001, &gesicht::a90mjs_on, 710, 5},
                      wechsel_fall{90001, true, 100001, &gesicht::a100mjs_on, 715, 5},
                      wechsel_fall{100001, true, 150001, &gesicht::a150mjs_on, 751, 5},
                      wechsel_fall{50001, false, 20001, &gesicht::a20j_on, 495, 4},
                      wechsel_fall{60001, false, 50001, &gesicht::a50mjs_on, 690, 4},
                      wechsel_fall{70001, false, 60001, &gesicht::a60mjs_on, 695, 4},
                      wechsel_fall{80001, false, 70001, &gesicht::a70mjs_on, 700, 4},
                      wechsel_fall{90001, false, 80001, &gesicht::a80mjs_on, 705, 4},
                      wechsel_fall{100001, false, 50001, &gesicht::a50mjs_on, 690, 4}));

// --- the risk automatic ----------------------------------------------------------------------

struct automatik_fall {
    const char* name;
    // Settings before the ladder is entered. riskieren_vorher is a value left from earlier, which
    // must not cause a risk by itself.
    int32_t rechts, mitte, manuell, riskieren_vorher;
    int32_t hoechste_riskierte;  // highest prize the ladder risks at by itself; 0 none
};

void PrintTo(const automatik_fall& f, std::ostream* os) { *os << f.name; }

class mjs_automatik : public mjs, public ::testing::WithParamInterface<automatik_fall> {};

// At every step of the ladder: the automatic risks at the counter step of the
// third cycle (the 29th step) below the target that the right preset names,
// otherwise the ladder only waits.
TEST_P(mjs_automatik, riskiert_im_dritten_zyklus_unter_dem_ziel) {
    const automatik_fall& f = GetParam();
    // One machine runs through all six prizes, so the fields a previous risk may have changed are
    // set again in each round.
    for (int32_t preis : {50, 60, 70, 80, 90, 100}) {
        SCOPED_TRACE(preis);
        a.risiko_automatik_rechts = f.rechts;
        a.risiko_automatik_mitte = f.mitte;
        a.risiko_automatik_links = 20;
        a.risiko_manuell = f.manuell;
        a.riskieren = f.riskieren_vorher;
        a.risiko_gewonnen = 0;
        auf_stufe(preis * 1000 + 1);
        g.zufall.einreihen(0.5);  // a won risk, if one is made
        int erster_gewinn = 0;
        // Tick 1 enters the level and tick 29 its third counter step, so an automatic risk reaches
        // the won path at tick 30. The loop ends there, and later cycles are not looked at.
        for (int t = 1; t <= 30 && erster_gewinn == 0; ++t)
            if (a.takt() == 726) erster_gewinn = t;
        const bool riskiert = preis <= f.hoechste_riskierte;
        EXPECT_EQ(erster_gewinn, riskiert ? 30 : 0);
        EXPECT_EQ(a.riskieren, riskiert ? 1 : 0);
        if (!riskiert) {
            // Besides proving that nothing was drawn, this takes the unused value out of the
            // queue. Otherwise it would still be there for the next prize.
            EXPECT_EQ(g.zufall.naechste(), 0.5) << "no decision was drawn";
        }
    }
}

// The right preset sets the prize at which the ladder stops risking: 10 risks at 50 only, 11 up to
// 60, and 15 up to 100. Values of 8, 9 and 16 never risk here, and neither does a middle preset of
// 0 or a manual press. The middle values 1, 2 and 7 all let the automatic run.
INSTANTIATE_TEST_SUITE_P(
    mjs, mjs_automatik,
    ::testing::Values(automatik_fall{"ohne_vorwahl", 0, 0, 0, 0, 0},
                      automatik_fall{"riskieren_von_frueher", 0, 0, 0, 1, 0},
                      automatik_fall{"rechts_8", 8, 1, 0, 0, 0},
                      automatik_fall{"rechts_9", 9, 1, 0, 0, 0},
                      automatik_fall{"rechts_10", 10, 1, 0, 0, 50},
                      automatik_fall{"rechts_11", 11, 1, 0, 0, 60},
                      automatik_fall{"rechts_12", 12, 1, 0, 0, 70},
                      automatik_fall{"rechts_13", 13, 2, 0, 0, 80},
                      automatik_fall{"rechts_14", 14, 1, 0, 0, 90},
                      automatik_fall{"rechts_15", 15, 7, 0, 0, 100},
                      automatik_fall{"rechts_16", 16, 1, 0, 0, 0},
                      automatik_fall{"ohne_mitte", 15, 0, 0, 0, 0},
                      automatik_fall{"von_hand", 15, 1, 1, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A preset of 15 climbs by itself from 50 to the paid 150, each step risked in
// its third cycle, with the rungs 1, 2, 3, 4, 4, 4 and their sounds.
TEST_F(mjs, automatik_klettert_bis_150) {
    a.risiko_automatik_rechts = 15;
    a.risiko_automatik_mitte = 7;
    // One won decision for each of the six levels from 50 to 100.
    for (int i = 0; i < 6; ++i) g.zufall.einreihen(0.5);
    auf_stufe(50001);
    ASSERT_EQ(a.takt(), 690);
    // Each level takes 29 ticks from its first step to the won path and 12 more to the next level,
    // so six of them make 246.
    EXPECT_EQ(bis(751), 6 * (29 + 12));
    EXPECT_EQ(a.sonderspiele_vorgabe, 150);
    ASSERT_GT(bis(32), 0);
    EXPECT_EQ(a.sonderspiele.lesen(), 150);

    std::vector<std::string> zyklus;
    // The prefix "play=risiko_" is 12 characters long, so "play=risiko_1a" leaves "1a". The win
    // sound "play=win_risiko" does not match it.
    for (const std::string& s : klaenge())
        if (s.starts_with("play=risiko_")) zyklus.push_back(s.substr(12));
    // Three cycles on each of six levels, each cycle with an a and a b sound, make 36 entries. A
    // fourth cycle on any level would break the comparison.
    std::vector<std::string> erwartet;
    for (const char* sprosse : {"1", "2", "3", "4", "4", "4"})
        for (int i = 0; i < 3; ++i) {
            erwartet.push_back(std::string(sprosse) + "a");
            erwartet.push_back(std::string(sprosse) + "b");
        }
    EXPECT_EQ(zyklus, erwartet);
}

// --- presses before the set-up ---------------------------------------------------------------

struct vorher_fall {
    const char* name;
    // Step at which the button is pressed, between the intro and the light.
    int32_t schritt;
    bool risiko;   // a risk press, else Stop
    int32_t licht_bis;  // the last light step entered
};

void PrintTo(const vorher_fall& f, std::ostream* os) { *os << f.name; }

class mjs_vorher : public mjs, public ::testing::WithParamInterface<vorher_fall> {};

// A press in the intro or the light changes no prize; a risk press in the light
// ends it at its next step; either holds the risk automatic back in this game.
TEST_P(mjs_vorher, aendert_keinen_preis_und_haelt_die_automatik_an) {
    const vorher_fall& f = GetParam();
    a.risiko_automatik_rechts = 15;
    a.risiko_automatik_mitte = 7;
    // The order of the queue matters: the press draws before step 679 does. A Stop press draws
    // nothing, so in that case only the value for the prize is queued.
    if (f.risiko) g.zufall.einreihen(0.5);  // the press's decision: won
    g.zufall.einreihen(0.5);                // the draw: 50 mjs
    von_jumbo();
    ASSERT_GT(bis(f.schritt), 0);
    if (f.risiko) rssRisiko_R(a);
    else rssStop(a);
    // The same flag holds the automatic back in the case "von_hand" above; here a press long
    // before the ladder sets it.
    EXPECT_EQ(a.risiko_manuell, 1);
    int32_t letzter = 0;
    while (a.takt() != 679) letzter = a.schritt();
    // An undisturbed light runs to 678. A risk press at 620 lets 621 still be entered and then
    // goes to the draw.
    EXPECT_EQ(letzter, f.licht_bis);
    ASSERT_EQ(bis(690), 11);
    // The won decision of the early press must be gone by now; if it were kept, the first poll
    // would climb to 60.
    EXPECT_EQ(a.risiko_vorgabe, 50001);
    EXPECT_EQ(a.risiko_gewonnen, 0);
    EXPECT_EQ(a.risiko_nehmen, 0);
    // 28 ticks from 690 lead to the 29th step, where the automatic would risk. The next step is
    // then 724, the ordinary course of the cycle, instead of 726.
    for (int t = 1; t < 29; ++t) a.takt();
    EXPECT_EQ(a.takt(), 724) << "no risk by the automatic in the third cycle";
}

// Pressing in the intro does not shorten the light, whichever button it is; only the risk press
// during the light does.
INSTANTIATE_TEST_SUITE_P(mjs, mjs_vorher,
                         ::testing::Values(vorher_fall{"stop_im_auftakt", 570, false, 678},
                                           vorher_fall{"risiko_im_auftakt", 570, true, 678},
                                           vorher_fall{"risiko_im_licht", 620, true, 621}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- five suns: 150 at once ------------------------------------------------------------------

TEST_F(mjs, fuenf_sonnen_zahlen_150_und_kein_knopf_wirkt) {
    // The code is set by hand and 751 entered directly, so neither the draw nor the ladder takes
    // part.
    a.risiko_vorgabe = 150001;
    lampe(a, &gesicht::a00_on, true);
    lampe(a, &gesicht::a00_rechts_on, true);
    const int32_t vorwahl = a.risiko_automatik_rechts;
    betrete(751);
    EXPECT_EQ(a.sonderspiele_vorgabe, 150);
    EXPECT_EQ(a.mjs_sonderspiele, 1);
    int an_phasen = 0;
    // Starts dark, so the entry step 751 is not counted. Four phases in eight steps with a dark
    // end mean the lamp is lit at 752, 754, 756 and 758.
    bool vorher = false;
    for (int32_t n = 752; n <= 759; ++n) {
        ASSERT_EQ(a.takt(), n);
        an_phasen += an(&gesicht::a150mjs_on) && !vorher;
        vorher = an(&gesicht::a150mjs_on);
    }
    EXPECT_EQ(an_phasen, 4);
    EXPECT_FALSE(vorher);
    // Serves as a marker: it must still be the next value after the payout, which shows that none
    // of the presses drew a decision.
    g.zufall.einreihen(0.5);
    int32_t schritt = 0;
    while ((schritt = a.takt()) != 32) {
        ASSERT_TRUE(schritt >= 760 && schritt <= 764) << schritt;
        // All three buttons are pressed at every payout step, and the checks after the loop expect
        // no take, no manual flag and an unchanged right preset.
        rssStop(a);
        rssRisiko_R(a);
        rssRisiko_L(a);
        EXPECT_TRUE(an(&gesicht::a00_on));
        EXPECT_TRUE(an(&gesicht::a00_rechts_on));
    }
    EXPECT_EQ(a.risiko_nehmen, 0);
    EXPECT_EQ(a.risiko_manuell, 0);
    EXPECT_EQ(a.risiko_automatik_rechts, vorwahl);
    EXPECT_EQ(g.zufall.naechste(), 0.5) << "no decision was drawn";
    EXPECT_FALSE(an(&gesicht::a00_on));
    EXPECT_EQ(a.sonderspiele.lesen(), 150);
    EXPECT_EQ(a.jumbo_sonderspiele, 1);
    EXPECT_EQ(anzahl(klaenge(), "play=coinse"), 151);
}

// Games paid onto remaining special games join the series; the display refresh
// holds the count at 999.
TEST_F(mjs, zaehler_bleibt_bei_999) {
    // 900 games remaining plus 150 paid would be 1050, well past the limit.
    a.sonderspiele.setzen(900);
    a.risiko_vorgabe = 150001;
    betrete(751);
    int64_t uhr = 0;
    while (a.takt() != 32) {
        // The clock has to move along with the ticks, because the limit is applied by the display
        // refresh and not by the payout steps.
        uhr += 33'334;
        a.uhr(uhr);
    }
    // Moves the time on once more after the last tick, so that a refresh follows the last unit
    // paid before the count is read.
    a.uhr(uhr + 120'000);
    EXPECT_EQ(a.sonderspiele.lesen(), 999);
    EXPECT_EQ(a.mjs_sonderspiele, 1);
}

}  // namespace
}  // namespace glimmo
