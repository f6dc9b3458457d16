// The rules of the section machine, on the right ladder's three shapes: the
// light and a risk press, the risk automatic by rung, its first decision and
// the timeout take, the order of a poll, the take in a won blink, the lost
// block, and a step code that no dispatch expects.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/leiter_lauf.h"

namespace glimmo::test {
namespace {

// --- a risk press stops a running light, never an intro ------------------------------------

enum class eingang { zeile_20, rotes_panel, gruenes_panel };

struct druck_fall {
    const char* name;
    eingang woher;
    int32_t druck;      // the step after which the risk button is pressed
    int32_t ziehung;    // the draw step
    int32_t takte;      // ticks from the press until the draw step is entered
    int32_t einstieg;
};

void PrintTo(const druck_fall& f, std::ostream* os) { *os << f.name; }

const druck_fall druck_faelle[] = {
    {"cent_licht", eingang::zeile_20, 140, 184, 2, 194},
    {"cent_nach_dem_letzten_lichtschritt", eingang::zeile_20, 182, 184, 2, 194},
    {"sonder_licht", eingang::rotes_panel, 320, 346, 2, 357},
    {"sonder_auftakt", eingang::rotes_panel, 260, 346, 86, 357},
    {"jumbo_licht", eingang::gruenes_panel, 450, 483, 2, 494},
    {"jumbo_auftakt", eingang::gruenes_panel, 420, 483, 63, 494},
};

class risikodruck : public leiter_lauf, public ::testing::WithParamInterface<druck_fall> {};

TEST_P(risikodruck, stoppt_das_licht_am_naechsten_lichtschritt_und_zaehlt_nicht) {
    const druck_fall& f = GetParam();
    reihe(gewinnt);    // the press's own decision
    reihe(zieht(1));   // the draw
    switch (f.woher) {
        case eingang::zeile_20: aus_der_auswertung(20, 2); break;
        case eingang::rotes_panel: zum_einstieg(253, 1); break;
        case eingang::gruenes_panel: zum_einstieg(411, 2); break;
    }
    bis(f.druck, 200);
    rssRisiko_R(a);
    EXPECT_EQ(a.risiko_gewonnen, 1);
    EXPECT_EQ(a.risiko_manuell, 1);
    EXPECT_EQ(bis(f.ziehung, 200), f.takte);
    EXPECT_EQ(a.zufall, 1) << "the draw takes the next random value";
    bis(f.einstieg, 20);
    EXPECT_EQ(a.risiko_gewonnen, 0) << "the set-up discards the press's decision";
    EXPECT_EQ(a.risiko_nehmen, 0);
    EXPECT_EQ(a.risiko_automatik_rechts, 0) << "a live press leaves the preset";
}

INSTANTIATE_TEST_SUITE_P(rechts, risikodruck, ::testing::ValuesIn(druck_faelle),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the automatic's first decision and the timeout take, in steps entered ---------------------

struct zeit_fall {
    const char* name;
    int32_t einstieg;
    double code;
    int32_t vorwahl;
    bool manuell;
    int32_t zaehler;                 // the counter step that decides or takes
    const char* verlust, *gewinn;    // loss target and win target of the step
    int32_t ziel;                    // won step or take step
    int32_t schritt_nr;              // the target is the n-th step from the level step on
};

void PrintTo(const zeit_fall& f, std::ostream* os) { *os << f.name; }

const zeit_fall zeit_faelle[] = {
    {"cent_automatik", 194, 40, 1, false, 218, "a00_rechts_on", "a80_cent_on", 220, 40},
    {"cent_automatik_jede_stufe", 194, 160, 1, false, 218, "a00_rechts_on", "panel_rot_rechts_on",
     220, 40},
    {"cent_nach_druck_zeitnahme", 194, 40, 5, true, 218, "a00_rechts_on", "a80_cent_on", 241, 120},
    {"cent_zeitnahme", 194, 40, 0, false, 218, "a00_rechts_on", "a80_cent_on", 241, 120},
    {"sonder_automatik", 357, 300, 2, false, 381, "a00_rechts_on", "a6s_on", 390, 30},
    {"sonder_am_ziel_zeitnahme", 357, 600, 2, false, 381, "a00_rechts_on", "a12s_on", 400, 120},
    {"sonder_zeitnahme", 357, 2400, 0, false, 381, "a00_rechts_on", "panel_green_rechts_on", 400,
     120},
    {"jumbo_automatik", 494, 20001, 7, false, 509, "a3s_on", "a40j_on", 523, 31},
    {"jumbo_automatik_trotz_druck", 494, 20001, 7, true, 509, "a3s_on", "a40j_on", 523, 31},
    {"jumbo_am_ziel_zeitnahme", 494, 40001, 7, false, 514, "a20j_on", "glimmo_rechts_on", 550,
     121},
    {"jumbo_automatik_40", 494, 40001, 8, false, 514, "a20j_on", "glimmo_rechts_on", 523, 31},
    {"jumbo_zeitnahme", 494, 20001, 0, false, 509, "a3s_on", "a40j_on", 550, 121},
};

class zeit : public leiter_lauf, public ::testing::WithParamInterface<zeit_fall> {};

TEST_P(zeit, entscheidet_oder_nimmt_aus_der_unteren_haelfte) {
    const zeit_fall& f = GetParam();
    a.risiko_automatik_rechts = f.vorwahl;
    a.risiko_manuell = f.manuell ? 1 : 0;
    reihe(gewinnt);
    zum_einstieg(f.einstieg, f.code);
    takte(f.schritt_nr - 1);
    EXPECT_EQ(a.schritt(), f.zaehler);
    EXPECT_TRUE(an(f.verlust)) << "down half: the loss target lit";
    EXPECT_FALSE(an(f.gewinn)) << "down half: the win target dark";
    EXPECT_EQ(a.takt(), f.ziel);
}

INSTANTIATE_TEST_SUITE_P(rechts, zeit, ::testing::ValuesIn(zeit_faelle),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the rung table of the automatic at a counter step -----------------------------------

struct stufen_fall {
    int32_t zaehler;   // the counter step
    double code;
    int32_t rung;
    bool manuell;
    bool riskiert;
};

void PrintTo(const stufen_fall& f, std::ostream* os) {
    *os << f.zaehler << " code " << f.code << " rung " << f.rung << (f.manuell ? " by hand" : "");
}

const stufen_fall stufen_faelle[] = {
    // special games: risk while the code lies below the rung's target
    {381, 300, 0, false, false},
    {381, 300, 1, false, false},
    {381, 300, 2, false, true},
    {381, 600, 2, false, false},
    {381, 600, 3, false, true},
    {381, 1200, 3, false, false},
    {381, 1200, 4, false, true},
    {381, 2400, 4, false, false},
    {381, 2400, 5, false, true},
    {381, 2400, 6, false, true},
    {381, 2400, 9, false, true},
    {381, 300, 9, true, false},
    // 20 jumbo games: step 509 does not ask whether a button acted by hand
    {509, 20001, 0, false, false},
    {509, 20001, 6, false, false},
    {509, 20001, 7, false, true},
    {509, 20001, 8, false, true},
    {509, 20001, 9, false, true},
    {509, 20001, 7, true, true},
    {509, 20001, 9, true, true},
    {509, 20001, 6, true, false},
    // 40 jumbo games
    {514, 40001, 7, false, false},
    {514, 40001, 8, false, true},
    {514, 40001, 9, false, true},
    {514, 40001, 8, true, false},
    {514, 40001, 9, true, false},
};

class stufen : public leiter_lauf, public ::testing::WithParamInterface<stufen_fall> {};

TEST_P(stufen, riskiert_nach_der_vorwahl) {
    const stufen_fall& f = GetParam();
    a.risiko_vorgabe = f.code;
    a.risiko_level = f.code == 40001 ? 2 : 1;
    a.risiko_automatik_rechts = f.rung;
    a.risiko_manuell = f.manuell ? 1 : 0;
    a.button_stop = 1;
    a.button_risiko = 1;
    a.counter = 2;     // the third counter step on this step
    a.riskieren = 1;   // left from an earlier cycle: never risks on its own
    reihe(gewinnt);
    betrete(f.zaehler);
    EXPECT_EQ(a.riskieren, f.riskiert ? 1 : 0);
    EXPECT_EQ(a.counter, f.riskiert ? 0 : 3);
    EXPECT_EQ(a.risiko_gewonnen, f.riskiert ? 1 : 0);
    const int32_t won = f.zaehler == 381 ? 390 : 523;
    const int32_t weiter = f.zaehler == 381 ? 382 : f.zaehler == 509 ? 495 : 500;
    EXPECT_EQ(a.takt(), f.riskiert ? won : weiter);
}

INSTANTIATE_TEST_SUITE_P(rechts, stufen, ::testing::ValuesIn(stufen_faelle));

TEST_F(leiter_lauf, der_cent_zaehler_riskiert_auf_jeder_stufe_ab_dem_vierten_zyklus) {
    for (const double code : {20.0, 40.0, 80.0, 160.0}) {
        SCOPED_TRACE(code);
        a.risiko_vorgabe = code;
        a.risiko_automatik_rechts = 1;
        a.risiko_manuell = 0;
        a.button_risiko = 1;
        a.risiko_gewonnen = 0;
        a.counter = 3;
        reihe(verliert);
        betrete(218);
        EXPECT_EQ(a.riskieren, 1);
        EXPECT_EQ(a.counter, 2);
        EXPECT_EQ(a.risiko_gewonnen, 2);
        EXPECT_EQ(a.takt(), 231);
    }
}

// --- one poll, several requests: the last test that holds decides ---------------------------

struct abfrage_fall {
    const char* name;
    int32_t einstieg;
    double code;
    bool risiko, stopp, start;
    int32_t ziel;
};

void PrintTo(const abfrage_fall& f, std::ostream* os) { *os << f.name; }

const abfrage_fall abfrage_faelle[] = {
    {"cent_gewonnen", 194, 20, true, false, false, 220},
    {"cent_nehmen_schlaegt_gewonnen", 194, 20, true, true, false, 241},
    {"sonder_nehmen_schlaegt_gewonnen", 357, 300, true, true, false, 400},
    {"sonder_start_schlaegt_alles", 357, 300, true, true, true, 1402},
    {"jumbo_nehmen_schlaegt_gewonnen", 494, 20001, true, true, false, 550},
    {"jumbo_start_gilt_nicht", 494, 20001, false, false, true, 497},
};

class abfrage : public leiter_lauf, public ::testing::WithParamInterface<abfrage_fall> {};

TEST_P(abfrage, folgt_der_letzten_anforderung) {
    const abfrage_fall& f = GetParam();
    zum_einstieg(f.einstieg, f.code);
    a.takt();  // the level step
    reihe(gewinnt);
    if (f.risiko) rssRisiko_R(a);
    if (f.stopp) rssStop(a);
    if (f.start) a.ausspielung_knopf = 1;
    a.takt();  // the next poll
    EXPECT_EQ(a.takt(), f.ziel);
}

INSTANTIATE_TEST_SUITE_P(rechts, abfrage, ::testing::ValuesIn(abfrage_faelle),
                         [](const auto& info) { return std::string(info.param.name); });

// --- a Stop during a won blink takes the promoted prize ------------------------------------

struct blink_fall {
    const char* name;
    int32_t einstieg;
    double code;
    int32_t gewonnen, stufe, nahme;
    double neu;
};

void PrintTo(const blink_fall& f, std::ostream* os) { *os << f.name; }

class gewonnen_blink : public leiter_lauf, public ::testing::WithParamInterface<blink_fall> {};

TEST_P(gewonnen_blink, stopp_nimmt_den_neuen_preis_an_der_neuen_stufe) {
    const blink_fall& f = GetParam();
    zum_einstieg(f.einstieg, f.code);
    a.takt();
    reihe(gewinnt);
    rssRisiko_R(a);
    bis(f.gewonnen, 5);
    takte(2);
    rssStop(a);
    EXPECT_GT(bis(f.stufe, 15), 0);
    EXPECT_EQ(a.risiko_vorgabe, f.neu);
    EXPECT_EQ(a.takt(), f.nahme) << "taken at the level step's own poll";
    EXPECT_EQ(a.risiko_vorgabe, f.neu);
}

INSTANTIATE_TEST_SUITE_P(
    rechts, gewonnen_blink,
    ::testing::Values(blink_fall{"cent", 194, 20, 220, 200, 241, 40},
                      blink_fall{"sonder", 357, 300, 390, 363, 400, 600},
                      blink_fall{"jumbo", 494, 20001, 523, 500, 550, 40001}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(leiter_lauf, nach_dem_roten_panel_verfaellt_ein_stopp_aus_dem_blink) {
    reihe(gewinnt);
    reihe(zieht(1));
    zum_einstieg(194, 160);
    a.takt();
    rssRisiko_R(a);
    bis(221, 5);
    rssStop(a);
    bis(253, 10);
    EXPECT_EQ(a.risiko_nehmen, 1);
    bis(358, 200);
    EXPECT_EQ(a.risiko_nehmen, 0);
    EXPECT_EQ(a.takt(), 359) << "no take at the first poll of the next section";
}

// --- a lost risk of the cent and of the special-games section --------------------------------

class verloren : public leiter_lauf, public ::testing::WithParamInterface<abfrage_fall> {};

TEST_P(verloren, zahlt_nichts_und_laesst_nur_die_verlustlampe_an) {
    const abfrage_fall& f = GetParam();
    a.pot_line_2 = 4;
    const double coins = a.coins.lesen(), depot = a.depot.lesen();
    zum_einstieg(f.einstieg, f.code);
    a.takt();
    reihe(verliert);
    rssRisiko_R(a);
    bis(231, 5);
    const size_t marke = ton_marke();
    EXPECT_EQ(an_phasen_bis("a00_rechts_on", 239, 10), 4);
    EXPECT_EQ(a.takt(), 33);
    EXPECT_EQ(toene_ab(marke), (std::vector<std::string>{"play=lose"}));
    EXPECT_TRUE(an("a00_rechts_on"));
    for (gesicht_feld l : leiterlampen) EXPECT_FALSE(lampe_an(a, l));
    EXPECT_EQ(a.coins.lesen(), coins);
    EXPECT_EQ(a.sonderspiele.lesen(), 0);
    EXPECT_EQ(a.depot.lesen(), depot);
    EXPECT_EQ(a.pot_line_2, 4);
    EXPECT_EQ(a.risiko_vorgabe, 0);
    EXPECT_EQ(a.button_risiko, 0);
}

INSTANTIATE_TEST_SUITE_P(rechts, verloren,
                         ::testing::Values(abfrage_fall{"cent", 194, 80, true, false, false, 231},
                                           abfrage_fall{"sonder", 357, 1200, true, false, false,
                                                        231}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- a step code that no dispatch expects ------------------------------------------------------

#ifndef NDEBUG
TEST_F(leiter_lauf, ein_unerwarteter_code_wird_gemeldet) {
    a.risiko_vorgabe = 30;  // a left cent code on the right ladder
    a.springe(194);
    EXPECT_DEATH(a.takt(), "cent_ausspielung_rechts: step 194 has no way on for the code 30");
}
#else
TEST_F(leiter_lauf, ein_unerwarteter_code_spielt_weiter) {
    a.risiko_vorgabe = 30;
    betrete(194);
    EXPECT_EQ(a.takt(), 195) << "no jump: the next step follows";
}
#endif

}  // namespace
}  // namespace glimmo::test
