// The two risk ladders, each with its three sections, as one table of cases run
// for both sides: the draws, the unstopped runs from each entry, the payouts, the
// payout bar, the special-games counter step and the jumbo win into the glimmo
// feature. The sides are twins; a row holds what each really differs in (its
// step numbers, prize codes and lamps). What only one side does follows below
// the tables: the left ladder's dark jumbo panel after the light, its fall into
// the special-games set-up and its top lamp through the won step, the right ladder's direct entry, its falls from the
// jumbo section, its hand-overs and whole runs from the fields the base game
// hands over.
#include <gtest/gtest.h>

#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "tests/leiter_lauf.h"

namespace glimmo::test {
namespace {

using toene = std::vector<std::string>;

// --- what differs between the sides ---------------------------------------------------------

struct seite {
    const char* name;
    int32_t route;                // risikoleiter of a line win or draw into this ladder
    int32_t sonnen_route;         // risikoleiter of the sun-win start into it
    void (*risiko)(automat&);     // its risk button
    const char* panel_rot;        // the top of the cent section
    const char* panel_gruen;      // the top of the special-games section
    const char* verlust;          // its loss lamp
    const char* andere_verlust;   // the other side's
    int32_t sonder_ziehung;       // the special-games section's draw step
    // A jumbo take up to this step leaves the green panel as it was (the left
    // ladder, up to the light show that flashes every panel); 0: the take switches it.
    int32_t panel_bleibt_bis;
};

const seite links{"links",          1,        3,         rssRisiko_L, "panel_rot_links_on",
                  "panel_green_links_on", "a00_on", "a00_rechts_on", 1006, 1218};
const seite rechts{"rechts",          2,          4,               rssRisiko_R, "panel_rot_rechts_on",
                   "panel_green_rechts_on", "a00_rechts_on", "a00_on", 346, 0};

// A case's name: its side, then what it is.
template <class F>
std::string fall_name(const ::testing::TestParamInfo<F>& info) {
    return std::string(info.param.s->name) + "_" + info.param.name;
}

// --- the draws ----------------------------------------------------------------------------

struct ziehung_fall {
    const seite* s;
    int32_t ziehung;  // the draw step
    int32_t z;        // the number drawn
    double code;
    const char* lampe;
    int32_t einstieg, weiter;  // the set-up step and where it goes on
    std::string name = std::to_string(ziehung) + "_z" + std::to_string(z);
};

void PrintTo(const ziehung_fall& f, std::ostream* os) {
    *os << f.s->name << ' ' << f.ziehung << " z=" << f.z;
}

const ziehung_fall ziehung_faelle[] = {
    {&links, 843, 1, 30, "a30_cent_on", 853, 854},
    {&links, 843, 40, 30, "a30_cent_on", 853, 854},
    {&links, 843, 41, 60, "a60_cent_on", 853, 859},
    {&links, 843, 70, 60, "a60_cent_on", 853, 859},
    {&links, 843, 71, 120, "a120_cent_on", 853, 864},
    {&links, 843, 90, 120, "a120_cent_on", 853, 864},
    {&links, 843, 91, 200, "a200_cent_on", 853, 869},
    {&links, 843, 98, 200, "a200_cent_on", 853, 869},
    {&links, 843, 99, 1, "panel_rot_links_on", 853, 913},
    {&links, 843, 101, 1, "panel_rot_links_on", 853, 913},
    {&links, 1006, 1, 400, "a4s_on", 1017, 1018},
    {&links, 1006, 40, 400, "a4s_on", 1017, 1018},
    {&links, 1006, 41, 800, "a8s_on", 1017, 1023},
    {&links, 1006, 90, 800, "a8s_on", 1017, 1023},
    {&links, 1006, 91, 1600, "a16s_on", 1017, 1028},
    {&links, 1006, 95, 1600, "a16s_on", 1017, 1028},
    {&links, 1006, 96, 3200, "a32s_on", 1017, 1033},
    {&links, 1006, 98, 3200, "a32s_on", 1017, 1033},
    {&links, 1006, 99, 2, "panel_green_links_on", 1017, 1071},
    {&links, 1006, 101, 2, "panel_green_links_on", 1017, 1071},
    {&links, 1143, 1, 30001, "a30j_on", 1154, 1155},
    {&links, 1143, 80, 30001, "a30j_on", 1154, 1155},
    {&links, 1143, 81, 60001, "a60j_on", 1154, 1160},
    {&links, 1143, 95, 60001, "a60j_on", 1154, 1160},
    {&links, 1143, 96, 3, "glimmo_on", 1154, 1183},
    {&links, 1143, 101, 3, "glimmo_on", 1154, 1183},
    {&rechts, 184, 1, 20, "a20_cent_on", 194, 195},
    {&rechts, 184, 40, 20, "a20_cent_on", 194, 195},
    {&rechts, 184, 41, 40, "a40_cent_on", 194, 200},
    {&rechts, 184, 70, 40, "a40_cent_on", 194, 200},
    {&rechts, 184, 71, 80, "a80_cent_on", 194, 205},
    {&rechts, 184, 90, 80, "a80_cent_on", 194, 205},
    {&rechts, 184, 91, 160, "a160_cent_on", 194, 210},
    {&rechts, 184, 98, 160, "a160_cent_on", 194, 210},
    {&rechts, 184, 99, 1, "panel_rot_rechts_on", 194, 253},
    {&rechts, 184, 101, 1, "panel_rot_rechts_on", 194, 253},
    {&rechts, 346, 1, 300, "a3s_on", 357, 358},
    {&rechts, 346, 70, 300, "a3s_on", 357, 358},
    {&rechts, 346, 71, 600, "a6s_on", 357, 363},
    {&rechts, 346, 95, 600, "a6s_on", 357, 363},
    {&rechts, 346, 96, 1200, "a12s_on", 357, 368},
    {&rechts, 346, 97, 1200, "a12s_on", 357, 368},
    {&rechts, 346, 98, 2400, "a24s_on", 357, 373},
    {&rechts, 346, 99, 2, "panel_green_rechts_on", 357, 411},
    {&rechts, 346, 101, 2, "panel_green_rechts_on", 357, 411},
    {&rechts, 483, 1, 20001, "a20j_on", 494, 495},
    {&rechts, 483, 80, 20001, "a20j_on", 494, 495},
    {&rechts, 483, 81, 40001, "a40j_on", 494, 500},
    {&rechts, 483, 95, 40001, "a40j_on", 494, 500},
    {&rechts, 483, 96, 3, "glimmo_rechts_on", 494, 565},
    {&rechts, 483, 101, 3, "glimmo_rechts_on", 494, 565},
};

class ziehung : public leiter_lauf, public ::testing::WithParamInterface<ziehung_fall> {};

TEST_P(ziehung, an_der_schwelle_mit_fuenf_an_phasen_und_weiter_zur_stufe) {
    const ziehung_fall& f = GetParam();
    reihe(zieht(f.z));
    a.risikoleiter = f.s->route;
    betrete(f.ziehung);
    EXPECT_EQ(a.zufall, f.z);
    EXPECT_EQ(a.risiko_vorgabe, f.code);
    EXPECT_TRUE(an(f.lampe));
    EXPECT_EQ(1 + an_phasen_bis(f.lampe, f.einstieg, 20), 5);
    EXPECT_TRUE(an(f.lampe)) << "the drawn lamp stays lit into the risk game";
    EXPECT_EQ(a.takt(), f.weiter);
    EXPECT_EQ(a.knopf_ausspielung, f.ziehung == f.s->sonder_ziehung ? 1 : 0)
        << "only the special games arm the offer";
}

INSTANTIATE_TEST_SUITE_P(leiter, ziehung, ::testing::ValuesIn(ziehung_faelle),
                         fall_name<ziehung_fall>);

// --- each section unstopped, from each entry up to its set-up ------------------------------

enum class eingang { zeile, cent_oben, jackpot, sonnen, sonder_oben };

struct lauf_fall {
    const seite* s;
    const char* name;
    eingang woher;
    double code;                 // a line win's code
    double jackpot;              // the pot jackpot's result, also for the green panel
    std::vector<const char*> jackpot_lampen;  // lit by the jackpot's result
    int32_t eintritt, einstieg;
    const char* blinklampe;      // a lamp of the intro blink, nullptr: no intro
    int32_t musik;               // the step that ends the intro
    int32_t an_phasen;
    toene t;                     // the sounds from the entry to the set-up
    int32_t stufe = 0;           // sun wins: the level step after the set-up
};

void PrintTo(const lauf_fall& f, std::ostream* os) { *os << f.s->name << ' ' << f.name; }

const lauf_fall lauf_faelle[] = {
    {&links, "zeile_30", eingang::zeile, 30, 0, {}, 765, 853, "a30_cent_on", 792, 13,
     {"play=ausspielung_start_links", "loop=ausspielung_1", "play=ausspielung_stop"}},
    {&links, "rotes_panel", eingang::cent_oben, 0, 0, {}, 913, 1017, "a4s_on", 956, 21,
     {"stop=all", "play=win", "loop=ausspielung_1", "play=ausspielung_stop"}},
    {&links, "jackpot_2", eingang::jackpot, 0, 2,
     {"panel_rot_links_on", "a4s_on", "a8s_on", "a16s_on", "a32s_on"}, 937, 1017, "a8s_on", 956,
     9, {"play=ausspielung_stop"}},
    {&links, "vier_sonnen", eingang::sonnen, 0, 0, {}, 957, 1017, nullptr, 0, 0,
     {"play=ausspielung_stop"}, 1018},
    {&links, "gruenes_panel", eingang::sonder_oben, 0, 0, {}, 1071, 1154, "a30j_on", 1093, 11,
     {"stop=all", "play=ausspielung_start3", "loop=ausspielung_3", "play=ausspielung_stop"}},
    {&links, "gruenes_panel_nach_jackpot_2", eingang::sonder_oben, 0, 2, {}, 1071, 1154,
     "glimmo_on", 1093, 11, {"play=ausspielung_start3", "play=ausspielung_stop"}},
    {&links, "jackpot_4", eingang::jackpot, 0, 4,
     {"panel_green_links_on", "a30j_on", "a60j_on", "glimmo_on"}, 1073, 1154, "a60j_on", 1093, 10,
     {"play=ausspielung_stop"}},
    {&rechts, "zeile_20", eingang::zeile, 20, 0, {}, 106, 194, "a20_cent_on", 133, 13,
     {"play=ausspielung_start", "loop=ausspielung_1", "play=ausspielung_stop"}},
    {&rechts, "rotes_panel", eingang::cent_oben, 0, 0, {}, 253, 357, "a3s_on", 296, 21,
     {"stop=all", "play=win", "loop=ausspielung_1", "play=ausspielung_stop"}},
    {&rechts, "jackpot_1", eingang::jackpot, 0, 1,
     {"panel_rot_rechts_on", "a3s_on", "a6s_on", "a12s_on", "a24s_on"}, 273, 357, "a6s_on", 296,
     11, {"play=ausspielung_stop"}},
    {&rechts, "drei_sonnen", eingang::sonnen, 0, 0, {}, 297, 357, nullptr, 0, 0,
     {"play=ausspielung_stop"}, 358},
    {&rechts, "gruenes_panel", eingang::sonder_oben, 0, 0, {}, 411, 494, "a20j_on", 433, 11,
     {"stop=all", "play=ausspielung_start3", "loop=ausspielung_3", "play=ausspielung_stop"}},
    {&rechts, "gruenes_panel_nach_jackpot_1", eingang::sonder_oben, 0, 1, {}, 411, 494,
     "glimmo_rechts_on", 433, 11, {"play=ausspielung_start3", "play=ausspielung_stop"}},
    {&rechts, "jackpot_3", eingang::jackpot, 0, 3,
     {"panel_green_rechts_on", "a20j_on", "a40j_on", "glimmo_rechts_on"}, 413, 494, "a40j_on",
     433, 10, {"play=ausspielung_stop"}},
};

class ungestoppt : public leiter_lauf, public ::testing::WithParamInterface<lauf_fall> {
protected:
    // The fields and lamps each entry is handed, then the entry.
    void tritt_ein(const lauf_fall& f) {
        const seite& s = *f.s;
        switch (f.woher) {
            case eingang::zeile:
                a.jackpot = 0;
                aus_der_auswertung(f.code, s.route, f.eintritt);
                return;
            case eingang::cent_oben:
            case eingang::sonder_oben:
                a.start_game = 2;
                a.jackpot = f.jackpot;
                a.risiko_vorgabe = f.woher == eingang::cent_oben ? 1 : 2;
                a.button_stop = 1;
                a.button_risiko = 1;
                schalte(f.woher == eingang::cent_oben ? s.panel_rot : s.panel_gruen, true);
                break;
            case eingang::jackpot:
                a.start_game = 1;
                a.jackpot = f.jackpot;
                a.risiko_vorgabe = 0;
                a.button_risiko = 1;
                a.button_stop = 0;
                a.pot_line_1 = a.pot_line_2 = a.pot_line_3 = 0;
                lampen(a, leiterlampen, false);
                for (const char* n : f.jackpot_lampen) schalte(n, true);
                break;
            case eingang::sonnen:
                a.start_game = 2;
                a.jackpot = 0;
                a.risiko_vorgabe = 0;
                a.risikoleiter = s.sonnen_route;
                a.button_risiko = 1;
                a.button_stop = 0;
                a.pot_line_1 = a.pot_line_2 = a.pot_line_3 = -1;
                lampen(a, leiterlampen, false);
                schalte("a00_on", true);
                schalte("a00_rechts_on", true);
                break;
        }
        betrete(f.eintritt);
    }
};

TEST_P(ungestoppt, laeuft_schritt_fuer_schritt_bis_zum_einstieg) {
    const lauf_fall& f = GetParam();
    reihe(zieht(1));
    const size_t marke = ton_marke();
    tritt_ein(f);
    ASSERT_EQ(a.schritt(), f.eintritt);
    std::vector<int32_t> lauf{f.eintritt};
    int32_t phasen = 0;
    bool vorher = f.blinklampe && an(f.blinklampe);
    while (a.schritt() != f.einstieg && lauf.size() < 200) {
        lauf.push_back(a.takt());
        if (!f.blinklampe || a.schritt() > f.musik) continue;
        const bool jetzt = an(f.blinklampe);
        phasen += jetzt && !vorher;
        vorher = jetzt;
    }
    std::vector<int32_t> erwartet(static_cast<size_t>(f.einstieg - f.eintritt + 1));
    std::iota(erwartet.begin(), erwartet.end(), f.eintritt);
    EXPECT_EQ(lauf, erwartet) << "every step in turn, none skipped";
    EXPECT_EQ(phasen, f.an_phasen);
    EXPECT_EQ(toene_ab(marke), f.t);
    EXPECT_EQ(a.button_stop, 1);
    EXPECT_EQ(a.button_risiko, 1);
    if (f.woher == eingang::sonnen) {
        EXPECT_TRUE(an(f.s->verlust)) << "lit through the light and the draw";
        EXPECT_TRUE(an(f.s->andere_verlust));
        EXPECT_EQ(a.takt(), f.stufe);
        EXPECT_FALSE(an(f.s->verlust)) << "the level step darkens the ladder's own loss lamp";
        EXPECT_TRUE(an(f.s->andere_verlust)) << "no lamp of the other ladder is switched";
    }
}

INSTANTIATE_TEST_SUITE_P(leiter, ungestoppt, ::testing::ValuesIn(lauf_faelle),
                         fall_name<lauf_fall>);

// --- payouts ----------------------------------------------------------------------------------

struct zahlung_fall {
    const seite* s;
    int32_t nahme;
    double code;
    int32_t letzter, ende;  // the last step of the payout and the step it jumps to
    double cent, spiele, depot;  // what it pays; the left ladder keeps no depot
    bool spiele_genommen;   // pot lines emptied, pot and lightning lamps off
    int32_t schritte;       // steps entered from the take to the payout's last step
    int32_t muenzen;        // coin sounds
    bool jumbo;
    std::string name = std::to_string(static_cast<int64_t>(code));
};

void PrintTo(const zahlung_fall& f, std::ostream* os) { *os << f.s->name << ' ' << f.code; }

const zahlung_fall zahlung_faelle[] = {
    {&links, 900, 30, 909, 33, 30, 0, 0, false, 19, 4, false},
    {&links, 900, 200, 909, 33, 200, 0, 0, false, 70, 21, false},
    {&links, 1060, 400, 1069, 32, 0, 4, 0, true, 22, 5, false},
    {&links, 1060, 800, 1069, 32, 0, 8, 0, true, 34, 9, false},
    {&links, 1060, 1600, 1069, 32, 0, 16, 0, true, 58, 17, false},
    {&links, 1060, 3200, 1069, 32, 0, 32, 0, true, 106, 33, false},
    {&links, 1210, 30001, 1223, 32, 0, 30, 0, true, 104, 31, true},
    {&links, 1210, 60001, 1223, 32, 0, 60, 0, true, 194, 61, true},
    {&rechts, 241, 20, 250, 33, 20, 0, 0, false, 16, 3, false},
    {&rechts, 241, 160, 250, 33, 160, 0, 0, false, 58, 17, false},
    {&rechts, 400, 300, 409, 32, 0, 3, 1, true, 19, 4, false},
    {&rechts, 400, 600, 409, 32, 0, 6, 3, true, 28, 7, false},
    {&rechts, 400, 1200, 409, 32, 0, 12, 6, true, 46, 13, false},
    {&rechts, 400, 2400, 409, 32, 0, 24, 12, true, 82, 25, false},
    {&rechts, 550, 20001, 563, 32, 0, 20, 15, true, 74, 21, true},
    {&rechts, 550, 40001, 563, 32, 0, 40, 30, true, 134, 41, true},
};

class zahlung : public leiter_lauf, public ::testing::WithParamInterface<zahlung_fall> {};

TEST_P(zahlung, zahlt_den_preis_mit_seinen_muenztoenen) {
    const zahlung_fall& f = GetParam();
    for (bool panel : {true, false}) {
        SCOPED_TRACE(panel ? "panel lit" : "panel dark");
        a.pot_line_1 = 3;
        a.pot_line_2 = 6;
        a.pot_line_3 = 2;
        pot_anzeige(a);
        schalte("blitz_1a_on", true);
        schalte(f.s->panel_gruen, panel);
        a.sonderspiele.setzen(2);
        a.depot.setzen(5);
        a.jumbo_sonderspiele = 0;
        a.button_stop = 1;
        a.button_risiko = 1;
        a.risiko_vorgabe = f.code;
        const double coins = a.coins.lesen();
        const size_t marke = ton_marke();
        betrete(f.nahme);
        bool lichtspiel = false, panel_wie_vorher = true;
        int32_t schritte = 1;
        while (a.schritt() != f.letzter && schritte < 500) {
            a.takt();
            ++schritte;
            lichtspiel = lichtspiel || a.lichtspiel_win == 1;
            if (a.schritt() <= f.s->panel_bleibt_bis)
                panel_wie_vorher = panel_wie_vorher && an(f.s->panel_gruen) == panel;
        }
        EXPECT_EQ(schritte, f.schritte);
        EXPECT_EQ(a.takt(), f.ende);
        EXPECT_EQ(a.coins.lesen() - coins, f.cent);
        EXPECT_EQ(a.sonderspiele.lesen(), 2 + f.spiele);
        EXPECT_EQ(a.depot.lesen(), 5 + f.depot);
        EXPECT_EQ(gespielt_ab(marke, klang::coinse), f.muenzen);
        const toene t = toene_ab(marke);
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
        if (f.jumbo) {
            if (f.s->panel_bleibt_bis > 0) {
                EXPECT_TRUE(panel_wie_vorher) << "the take leaves the green panel as it was";
            }
            EXPECT_EQ(t[2], "loop=win_20");
            EXPECT_EQ((toene{t.end() - 2, t.end()}), (toene{"stop=all", "play=win_nehmen"}));
        }
        EXPECT_EQ(lichtspiel, f.jumbo) << "the win light show runs through a jumbo count-up";
        EXPECT_EQ(a.lichtspiel_win, 0);
        EXPECT_EQ(a.jumbo_sonderspiele, f.jumbo ? 1 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(leiter, zahlung, ::testing::ValuesIn(zahlung_faelle),
                         fall_name<zahlung_fall>);

// --- the payout bar of the cent section -------------------------------------------------------

struct balken_fall {
    const seite* s;
    const char* name;
    double code;
    std::vector<const char*> lampen;  // from the lowest
    int32_t von, bis;                 // the bar's steps
    std::vector<int32_t> phasen;      // how often each lamp lights up
};

void PrintTo(const balken_fall& f, std::ostream* os) { *os << f.s->name << ' ' << f.code; }

// Passes at 200 (160), 190, ..., 10 left: the lowest lamp while any is left,
// the others while more than their own value is left.
const balken_fall balken_faelle[] = {
    {&links, "200", 200, {"a30_cent_on", "a60_cent_on", "a120_cent_on", "a200_cent_on"}, 906, 909,
     {20, 14, 8, 0}},
    {&rechts, "160", 160, {"a20_cent_on", "a40_cent_on", "a80_cent_on", "a160_cent_on"}, 247, 250,
     {16, 12, 8, 0}},
};

class restbalken : public leiter_lauf, public ::testing::WithParamInterface<balken_fall> {};

TEST_P(restbalken, zeigt_was_noch_zu_zahlen_ist) {
    const balken_fall& f = GetParam();
    a.risiko_vorgabe = f.code;
    std::vector<int32_t> phasen(f.lampen.size());
    std::vector<bool> vorher(f.lampen.size());
    betrete(f.von);
    for (int32_t n = 0; n < 100 && a.schritt() != f.bis; ++n) {
        a.takt();
        for (size_t i = 0; i < f.lampen.size(); ++i) {
            const bool jetzt = an(f.lampen[i]);
            phasen[i] += jetzt && !vorher[i];
            vorher[i] = jetzt;
        }
    }
    EXPECT_EQ(a.schritt(), f.bis);
    EXPECT_EQ(phasen, f.phasen);
    EXPECT_EQ(a.risiko_vorgabe, 0);
}

INSTANTIATE_TEST_SUITE_P(leiter, restbalken, ::testing::ValuesIn(balken_faelle),
                         fall_name<balken_fall>);

// --- the counter step of the special games decides afresh each time -----------------------------

struct zaehler_seite {
    const seite* s;
    const char* name;
    int32_t zaehler, weiter, riskiert;  // the counter step, its next step, the decision's step
    double stufen[4];                   // the section's prizes from the bottom (in games, x100)
};

void PrintTo(const zaehler_seite& f, std::ostream* os) { *os << f.s->name; }

const zaehler_seite zaehler_seiten[] = {
    {&links, "1041", 1041, 1042, 1050, {400, 800, 1600, 3200}},
    {&rechts, "381", 381, 382, 390, {300, 600, 1200, 2400}},
};

class sonderspiel_zaehler : public leiter_lauf, public ::testing::WithParamInterface<zaehler_seite> {};

TEST_P(sonderspiel_zaehler, riskiert_nur_wenn_seine_bedingungen_gelten) {
    const zaehler_seite& z = GetParam();
    struct fall {
        int32_t stufe;  // the prize, from the bottom
        int32_t vorwahl, counter, manuell;
        bool riskiert;
    };
    const fall faelle[] = {
        {0, 0, 2, 0, false}, {0, 2, 1, 0, false}, {0, 2, 2, 1, false}, {1, 2, 2, 0, false},
        {0, 2, 2, 0, true},  {1, 3, 2, 0, true},  {3, 4, 2, 0, false}, {3, 5, 2, 0, true},
        {3, 6, 2, 0, true},  {0, 1, 2, 0, false}, {2, 9, 2, 0, true},
    };
    for (const fall& f : faelle) {
        const double code = z.stufen[f.stufe];
        SCOPED_TRACE(::testing::Message() << code << " rung " << f.vorwahl << " counter "
                                          << f.counter << " by hand " << f.manuell);
        a.risiko_vorgabe = code;
        a.risiko_level = 1;
        // The other side's preset counts for nothing here.
        a.risiko_automatik_links = z.s == &links ? f.vorwahl : 9;
        a.risiko_automatik_rechts = z.s == &links ? 9 : f.vorwahl;
        a.risiko_manuell = f.manuell;
        a.button_risiko = 1;
        a.risiko_gewonnen = 0;
        a.counter = f.counter;
        a.riskieren = 1;  // left from an earlier cycle
        reihe(gewinnt);
        betrete(z.zaehler);
        EXPECT_EQ(a.riskieren, f.riskiert ? 1 : 0);
        EXPECT_EQ(a.risiko_gewonnen, f.riskiert ? 1 : 0);
        EXPECT_EQ(a.counter, f.riskiert ? 0 : f.counter + 1);
        EXPECT_EQ(a.takt(), f.riskiert ? z.riskiert : z.weiter);
        if (!f.riskiert) {
            EXPECT_EQ(g.zufall.naechste(), gewinnt) << "no decision was drawn";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(leiter, sonderspiel_zaehler, ::testing::ValuesIn(zaehler_seiten),
                         fall_name<zaehler_seite>);

// --- the jumbo section's top won: into the glimmo feature -------------------------------------

struct jumbo_sieg {
    const seite* s;
    const char* name;
    int32_t einstieg, stufe;  // the set-up and the level step of the upper jumbo prize
    double code;
    int32_t gewonnen, ende;   // the won step and the last step of its blink
    const char* lampe;        // the top lamp
};

void PrintTo(const jumbo_sieg& f, std::ostream* os) { *os << f.s->name << ' ' << f.code; }

const jumbo_sieg jumbo_siege[] = {
    {&links, "60_jumbo", 1154, 1160, 60001, 1183, 1194, "glimmo_on"},
    {&rechts, "40_jumbo", 494, 500, 40001, 523, 534, "glimmo_rechts_on"},
};

class jumbo_gewonnen : public leiter_lauf, public ::testing::WithParamInterface<jumbo_sieg> {};

TEST_P(jumbo_gewonnen, geht_ins_glimmo_feature) {
    const jumbo_sieg& f = GetParam();
    zum_einstieg(f.einstieg, f.code);
    EXPECT_EQ(a.takt(), f.stufe);
    reihe(gewinnt);
    f.s->risiko(a);
    a.takt();
    EXPECT_EQ(a.takt(), f.gewonnen);
    EXPECT_EQ(a.risiko_vorgabe, 3);
    EXPECT_EQ(an_phasen_bis(f.lampe, f.ende, 12), 5);
    EXPECT_EQ(a.takt(), 565);
    EXPECT_TRUE(an(f.lampe));
    EXPECT_EQ(a.button_stop, 1);
    EXPECT_EQ(a.button_risiko, 1);
}

INSTANTIATE_TEST_SUITE_P(leiter, jumbo_gewonnen, ::testing::ValuesIn(jumbo_siege),
                         fall_name<jumbo_sieg>);

// === the left ladder alone ================================================================

// The all-off step after the jumbo section's light darkens the left green panel.
TEST_F(leiter_lauf, das_jumbo_panel_ist_nach_dem_licht_einen_schritt_dunkel) {
    reihe(zieht(1));
    zum_einstieg(1071, 2);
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
    a.knopf_ausspielung = 0;
    a.risiko_vorgabe = 30001;
    a.button_stop = 1;
    a.button_risiko = 1;
    schalte("panel_green_links_on", true);
    schalte("a30j_on", true);
    const size_t marke = ton_marke();
    betrete(1155);
    reihe(verliert);
    rssRisiko_L(a);
    EXPECT_EQ(a.takt(), 1156);
    EXPECT_EQ(a.takt(), 1195);
    EXPECT_EQ(a.risiko_vorgabe, 400);
    EXPECT_EQ(an_phasen_bis("a4s_on", 1200, 10), 3);
    rssStop(a);  // during the loss blink
    reihe(gewinnt);
    rssRisiko_R(a);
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
    rssRisiko_L(a);
    EXPECT_EQ(a.takt(), 1020);
    EXPECT_EQ(a.takt(), 1050);
    bis(1023, 10);
    for (int i = 0; i < 30 && a.button_start != 1; ++i) a.takt();
    EXPECT_EQ(a.button_start, 1) << "Start is live at 8 games";
    rssStart(a);
    EXPECT_EQ(a.ausspielung_knopf, 1);
    EXPECT_GT(bis(1402, 6), 0) << "the start-button draw at the next poll";
}

// --- the top lamp through the won step --------------------------------------------------------

TEST_F(leiter_lauf, die_gezogene_spitze_blinkt_durch_den_gewonnen_schritt_ins_glimmo_feature) {
    reihe(zieht(96));
    const size_t marke = ton_marke();
    betrete(1143);
    bis(1154, 20);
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

// === the right ladder alone ===============================================================

TEST_F(leiter_lauf, drei_sonnen_mit_frueherem_risikodruck_ziehen_sofort) {
    a.risikoleiter_abstoppen = 1;  // a risk press during the sun-win start
    reihe(zieht(1));
    aus_drei_sonnen();
    EXPECT_EQ(a.takt(), 346);
}

// --- a line of 40s, 80s or 160s starts on its own value ----------------------------------

struct direkt_fall {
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
    EXPECT_EQ(bis(133, 40), 27);
    EXPECT_EQ(a.takt(), 185);
    EXPECT_EQ(an_phasen_bis(f.lampe, 188, 10), 2);
    rssRisiko_R(a);  // not live, and the evaluation's phase: nothing at all
    rssStop(a);
    EXPECT_EQ(an_phasen_bis(f.lampe, 194, 10), 2);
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

// --- a take at the top of the cent section --------------------------------------------------

TEST_F(leiter_lauf, eine_nahme_oben_bei_160_laesst_das_rote_panel_an) {
    schalte("panel_gelb_rechts_on", true);  // as the intro left it
    zum_einstieg(194, 160);
    a.takt();  // 210: the red panel is the win target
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
    EXPECT_EQ(a.risiko_vorgabe, 300);
    EXPECT_EQ(a.counter, 0);
    EXPECT_EQ(an_phasen_bis("a3s_on", 540, 10), 3);
    rssStop(a);  // during the loss blink
    EXPECT_EQ(an_phasen_bis("a3s_on", 545, 10), 2);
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
    a.counter = 5;
    betrete(500);
    reihe(verliert);
    rssRisiko_R(a);
    EXPECT_EQ(a.takt(), 501);
    EXPECT_EQ(a.takt(), 535);
    EXPECT_EQ(a.risiko_vorgabe, 20001);
    EXPECT_EQ(a.counter, 0);
    EXPECT_EQ(an_phasen_bis("a20j_on", 545, 12), 5);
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

TEST_F(leiter_lauf, gewonnen_bei_24_spielen_geht_zum_jumbo_auftakt) {
    zum_einstieg(357, 2400);
    EXPECT_EQ(a.takt(), 373);
    reihe(gewinnt);
    rssRisiko_R(a);
    a.takt();
    EXPECT_EQ(a.takt(), 390);
    EXPECT_EQ(an_phasen_bis("panel_green_rechts_on", 396, 10), 3);
    EXPECT_EQ(a.takt(), 411);
    EXPECT_EQ(a.risiko_vorgabe, 2);
}

TEST_F(leiter_lauf, der_startknopf_gibt_den_preis_fuer_die_startknopf_ziehung_auf) {
    zum_einstieg(357, 600);
    EXPECT_EQ(a.takt(), 363);
    a.button_start = 1;  // the offer stands at 6 games
    rssStart(a);
    EXPECT_EQ(a.takt(), 364);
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
    EXPECT_EQ(bis(200, 200), 89);
    EXPECT_EQ(bis(241, 200), 119);
    bis(33, 100);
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
    bis(33, 2);
    EXPECT_EQ(a.sonderspiele.lesen(), 6);
    EXPECT_EQ(a.depot.lesen(), 3);
    EXPECT_EQ(a.pot_line_1, 0);
    EXPECT_EQ(a.knopf_ausspielung, 1);
}

TEST_F(leiter_lauf, jackpot_1_ueber_das_gruene_panel_zu_20_jumbo) {
    reihe(zieht(99));  // the green panel
    reihe(zieht(1));   // 20 jumbo games
    const size_t marke = ton_marke();
    aus_dem_jackpot(1);
    bis(411, 200);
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
    for (const std::string& t : toene_ab(marke))
        EXPECT_TRUE(t.rfind("loop=ausspielung_", 0) != 0) << "no section music after the jackpot";
}

}  // namespace
}  // namespace glimmo::test
