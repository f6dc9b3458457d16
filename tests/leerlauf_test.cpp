// Steps 32 to 35: all lamps off, and the idle loop between games, driven tick
// by tick from the end of start-up.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "machine/automat.h"
#include "machine/edition.h"
#include "machine/feldliste.h"
#include "machine/gesicht.h"
#include "platform/kopflos/kopflos.h"
#include "tests/anlauf.h"

namespace glimmo {
namespace {

using namen = std::set<std::string>;

// The machine after start-up, on step 31: the next tick enters step 32.
class leerlauf : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so a start-up that never reaches
    // step 31 is reported here and not as a string of wrong steps later.
    void SetUp() override { ASSERT_TRUE(bis_schritt(g, a, 31, 200)); }

    // A name that has no picture is reported with that name, so a misspelt lamp cannot pass
    // unnoticed as a dark one.
    bool an(const std::string& name) const {
        const bild_nr b = gesicht_bild(a, name);
        EXPECT_NE(b, kein_bild) << name;
        return a.bilder().gezeigt(b);
    }
    // The pot lamps lit, by their names without "_on".
    namen pot_lit() const {
        // The names cover three columns of five lamps and one jackpot lamp each, 18 in all. As a
        // set, the result compares equal whatever the order the lamps were found in.
        namen lit;
        for (int k = 1; k <= 3; ++k) {
            const std::string jackpot = "pot_jackpot_" + std::to_string(k);
            if (an(jackpot + "_on")) lit.insert(jackpot);
            for (int r = 1; r <= 5; ++r) {
                const std::string n = "pot_" + std::to_string(k) + "_" + std::to_string(r);
                if (an(n + "_on")) lit.insert(n);
            }
        }
        return lit;
    }

    // g has to stand before a: members are constructed in the order of their declaration and a
    // takes its platform from g. On destruction a goes first, while g still exists.
    kopflos::geraete g;
    automat a{g.plattform_()};
};

// --- one pass of the idle loop, case by case ----------------------------------------------

struct zaehler {
    double coins, sonderspiele, depot;
};

// The upper half of a row is written between steps 32 and 33; the lower half must hold once the
// loop has moved on from step 35.
struct pass_fall {
    const char* name;
    int32_t io;              // 2 the local-store edition; 0 a web edition's rules
    zaehler vorher;          // the counters as the pass begins
    double jumbo, mjs;
    // A line at 2 lights its lamps 5 and 4, filling from number 5 downwards. At 6 all five and the
    // jackpot lamp are lit; 0 and -1 leave the column dark.
    int32_t pot[3];
    int32_t restart;
    double start_automatik;
    // After steps 33, 34 and 35:
    zaehler nachher;
    double jumbo_nach, mjs_nach;
    int32_t pot_nach[3];
    // This follows pot and not pot_nach: step 33 draws before a restart empties the lines, so the
    // local restart row expects 2 + 6 = 8 lamps although its lines end at 0.
    namen pot_lit;           // lit by this pass's step 33
    bool rot, gruen, blau;   // the series lamp's overlays after step 34
    int32_t nach_35;         // the step entered next
};

// gtest finds this through the argument's namespace and prints the row's name; without it a
// failure would show the struct as raw bytes.
void PrintTo(const pass_fall& f, std::ostream* os) { *os << f.name; }

const namen saeule_2 = {"pot_2_1", "pot_2_2", "pot_2_3", "pot_2_4", "pot_2_5", "pot_jackpot_2"};

// The rows sit on the edges of the rules. Credit 15 is below 20 and gains 1000, giving 1015, while
// exactly 20 stays. With io 2 a restart sets the credit to 1000, so 5 ends there and not at 1005;
// with io 0 the credit 10 is topped up to 1010 and the restart leaves that alone.
const pass_fall pass_faelle[] = {
    {"credit_15_aufgefuellt_spiel_beginnt", 2, {15, 0, 0}, 0, 0, {0, 0, 0}, 0, 1,
     {1015, 0, 0}, 0, 0, {0, 0, 0}, {}, false, false, false, 36},
    {"credit_genau_20_bleibt_spiel_beginnt", 2, {20, 0, 0}, 0, 0, {0, 0, 0}, 0, 1,
     {20, 0, 0}, 0, 0, {0, 0, 0}, {}, false, false, false, 36},
    {"credit_0_wird_10_00", 2, {0, 0, 0}, 0, 0, {0, 0, 0}, 0, 0,
     {1000, 0, 0}, 0, 0, {0, 0, 0}, {}, false, false, false, 33},
    {"automatik_aus_kein_spiel", 2, {5000, 0, 0}, 0, 0, {0, 0, 0}, 0, 0,
     {5000, 0, 0}, 0, 0, {0, 0, 0}, {}, false, false, false, 33},
    {"restart_lokal_3_40_und_12_jumbo_spiele", 2, {340, 12, 7}, 1, 0, {2, 6, -1}, 1, 0,
     {1000, 0, 0}, 0, 0, {0, 0, 0},
     {"pot_1_5", "pot_1_4", "pot_2_1", "pot_2_2", "pot_2_3", "pot_2_4", "pot_2_5", "pot_jackpot_2"},
     false, false, false, 33},
    {"restart_lokal_nach_dem_auffuellen_genau_10_00", 2, {5, 3, 0}, 0, 1, {0, 0, 0}, 1, 1,
     {1000, 0, 0}, 0, 0, {0, 0, 0}, {}, false, false, false, 36},
    {"restart_web_behaelt_den_credit", 0, {10, 3, 2}, 1, 1, {1, 1, 1}, 1, 0,
     {1010, 0, 0}, 0, 0, {0, 0, 0}, {"pot_1_5", "pot_2_5", "pot_3_5"}, false, false, false, 33},
    {"pot_line_2_von_6_mit_jackpotlampe", 2, {1000, 0, 0}, 0, 0, {0, 6, 0}, 0, 0,
     {1000, 0, 0}, 0, 0, {0, 6, 0}, saeule_2, false, false, false, 33},
    {"pot_line_1_von_minus_1_dunkel", 2, {1000, 0, 0}, 0, 0, {-1, 0, 3}, 0, 0,
     {1000, 0, 0}, 0, 0, {-1, 0, 3}, {"pot_3_5", "pot_3_4", "pot_3_3"}, false, false, false, 33},
    {"sonderspiele_rot", 2, {1000, 5, 0}, 0, 0, {0, 0, 0}, 0, 0,
     {1000, 5, 0}, 0, 0, {0, 0, 0}, {}, true, false, false, 33},
    {"jumbo_serie_gruen_ueber_rot", 2, {1000, 17, 0}, 1, 0, {0, 0, 0}, 0, 0,
     {1000, 17, 0}, 1, 0, {0, 0, 0}, {}, true, true, false, 33},
    {"alle_drei_ueberlagerungen", 2, {1000, 5, 0}, 1, 1, {0, 0, 0}, 0, 0,
     {1000, 5, 0}, 1, 1, {0, 0, 0}, {}, true, true, true, 33},
};

class leerlauf_pass : public leerlauf, public ::testing::WithParamInterface<pass_fall> {};

TEST_P(leerlauf_pass, setzt_zurueck_fuellt_auf_und_entscheidet) {
    const pass_fall& f = GetParam();
    // Step 32 has to be over before the row is written, since it switches lamps off and would undo
    // the ones lit below before step 33 could see them.
    ASSERT_EQ(a.takt(), 32);
    // Setting io per row lets both sets of rules run in the same build, whichever edition that is.
    a.io = f.io;
    a.coins.setzen(f.vorher.coins);
    a.sonderspiele.setzen(f.vorher.sonderspiele);
    a.depot.setzen(f.vorher.depot);
    a.jumbo_sonderspiele = f.jumbo;
    a.mjs_sonderspiele = f.mjs;
    a.pot_line_1 = f.pot[0];
    a.pot_line_2 = f.pot[1];
    a.pot_line_3 = f.pot[2];
    a.restart = f.restart;
    a.start_automatik = f.start_automatik;
    a.spiele = 41;
    // With all of these lamps lit first, a row that expects darkness proves that the steps switch
    // lamps off and do not merely leave them alone.
    lampen(a, potlampen, true);  // whatever the last game left lit
    lampen(a, serienlampe_farben, true);

    ASSERT_EQ(a.takt(), 33);
    // The pot lamps are read between steps 33 and 34, while they still show the lines the row put
    // in.
    EXPECT_EQ(pot_lit(), f.pot_lit);
    ASSERT_EQ(a.takt(), 34);
    EXPECT_TRUE(an("serie_aus"));
    EXPECT_EQ(an("serie_red"), f.rot);
    EXPECT_EQ(an("serie_green"), f.gruen);
    EXPECT_EQ(an("serie_blue"), f.blau);
    ASSERT_EQ(a.takt(), 35);
    EXPECT_EQ(a.takt(), f.nach_35);

    // These values are read after the step that follows 35 has run too. The rows that go on to 36
    // still expect the full credit, 1015 for example, so entering 36 takes no stake yet.
    EXPECT_EQ(a.coins.lesen(), f.nachher.coins);
    EXPECT_EQ(a.sonderspiele.lesen(), f.nachher.sonderspiele);
    EXPECT_EQ(a.depot.lesen(), f.nachher.depot);
    EXPECT_EQ(a.jumbo_sonderspiele, f.jumbo_nach);
    EXPECT_EQ(a.mjs_sonderspiele, f.mjs_nach);
    EXPECT_EQ(int32_t{a.pot_line_1}, f.pot_nach[0]);
    EXPECT_EQ(int32_t{a.pot_line_2}, f.pot_nach[1]);
    EXPECT_EQ(int32_t{a.pot_line_3}, f.pot_nach[2]);
    EXPECT_EQ(int32_t{a.restart}, 0);
    EXPECT_EQ(a.spiele, 41) << "the games played stay";
    // The count runs from the construction of the devices, so it also shows that start-up and step
    // 32 saved nothing.
    EXPECT_EQ(g.speicher_.sicherungen, f.io > 1 ? 1 : 0) << "the store only in its edition";
}

// The row names become part of the test names, so they must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(leerlauf, leerlauf_pass, ::testing::ValuesIn(pass_faelle),
                         [](const auto& info) { return std::string(info.param.name); });

// A restart requested during a game waits for step 34; the pot lamps that step 33
// lit just before go dark at the next step 33.
TEST_F(leerlauf, restart_loescht_die_potlampen_beim_naechsten_schritt_33) {
    ASSERT_EQ(a.takt(), 32);
    // Lines at 4 and 6 give 4 lamps plus 5 and a jackpot lamp, the ten counted below.
    a.pot_line_1 = 4;
    a.pot_line_3 = 6;
    a.restart = 1;
    a.vol = 70;
    a.auszahlquote = 60;
    a.start_automatik = 1;
    a.restart_automatik = 2;
    a.risiko_automatik_rechts = 3;
    a.coins.setzen(2000);
    a.takt();
    EXPECT_EQ(pot_lit().size(), 4u + 6u);
    a.takt();
    EXPECT_EQ(pot_lit().size(), 10u) << "step 34 does not redraw the pot lamps";
    // io is left as start-up set it here, so the expected credit depends on the edition that was
    // built.
    EXPECT_EQ(a.coins.lesen(), edition == 2 ? 1000 : 2000) << "a web edition keeps the credit";
    // The settings and the presets stay.
    EXPECT_EQ(a.vol, 70);
    EXPECT_EQ(int32_t{a.auszahlquote}, 60);
    EXPECT_EQ(a.start_automatik, 1);
    EXPECT_EQ(a.restart_automatik, 2);
    EXPECT_EQ(int32_t{a.risiko_automatik_rechts}, 3);
    // Switched off after the check and before step 35 reads it; otherwise the loop would go on to
    // 36 and never reach the next step 33.
    a.start_automatik = 0;
    a.takt();
    ASSERT_EQ(a.takt(), 33);
    EXPECT_TRUE(pot_lit().empty());
}

TEST_F(leerlauf, schritt_33_setzt_die_flags_des_letzten_spiels_zurueck) {
    ASSERT_EQ(a.takt(), 32);
    // Each field gets a value other than the one step 33 must give it, hence 0 for the two that
    // are reset to 1.
    a.start_game = 2;
    a.walze_neustart = 1;
    a.walze_neustart_anzahl = 2;
    a.button_stop = 1;
    a.button_risiko = 1;
    a.risiko_vorgabe = 150001;
    a.licht_sonder = 0;
    a.schlaufe_risiko_automatik = 0;
    a.button_start = 1;
    ASSERT_EQ(a.takt(), 33);
    EXPECT_EQ(a.start_game, 0);
    EXPECT_EQ(int32_t{a.walze_neustart}, 0);
    EXPECT_EQ(int32_t{a.walze_neustart_anzahl}, 0);
    EXPECT_EQ(a.button_stop, 0);
    EXPECT_EQ(a.button_risiko, 0);
    EXPECT_EQ(a.risiko_vorgabe, 0);
    EXPECT_EQ(int32_t{a.licht_sonder}, 1);
    EXPECT_EQ(int32_t{a.schlaufe_risiko_automatik}, 1);
    EXPECT_EQ(a.button_start, 1) << "not touched";
}

// With the automatic start off the loop goes 33, 34, 35 round and round and
// switches no lamp but the pot lamps and the series lamp.
TEST_F(leerlauf, drei_takte_je_runde_bis_die_automatik_an_ist) {
    ASSERT_EQ(a.takt(), 32);
    // Lit only after step 32, which would have switched them off again.
    lampen(a, leiterlampen, true);
    lampen(a, knopflampen, true);
    std::vector<int32_t> folge, erwartet;
    for (int runde = 0; runde < 10; ++runde)
        for (int32_t n : {33, 34, 35}) erwartet.push_back(n);
    for (size_t i = 0; i < erwartet.size(); ++i) folge.push_back(a.takt());
    EXPECT_EQ(folge, erwartet);
    EXPECT_EQ(g.speicher_.sicherungen, edition == 2 ? 10 : 0)
        << "the local store is written on every pass";
    for (gesicht_feld m : leiterlampen) EXPECT_TRUE(lampe_an(a, m));
    for (gesicht_feld m : knopflampen) EXPECT_TRUE(lampe_an(a, m));

    // Switched on during a pass: the next step 35 plays on into the game.
    EXPECT_EQ(a.takt(), 33);
    a.start_automatik = 1;
    EXPECT_EQ(a.takt(), 34);
    EXPECT_EQ(a.takt(), 35);
    EXPECT_EQ(a.takt(), 36);
}

// Step 32: the 74 lamps off; every other picture and every field as it was.
TEST_F(leerlauf, schritt_32_schaltet_die_74_lampen_aus_und_sonst_nichts) {
    std::vector<bild_nr> alle = a.bilder().zeichenfolge();
    // Showing all pictures first means that one found hidden afterwards was hidden by step 32.
    for (bild_nr b : alle) a.bilder().zeige(b, true);
    a.sonderspiele.setzen(3);
    a.pot_line_2 = 4;
    a.button_risiko = 1;
    a.w1 = "pot";
    std::vector<std::string> felder_vorher;
    // The fields are compared as text over the whole field list, so a field added to that list is
    // covered without a change here.
    for (const feld_eintrag& f : feldliste()) felder_vorher.push_back(feld_text(a, f));

    ASSERT_EQ(a.takt(), 32);
    std::set<bild_nr> lampen_74;
    for (gesicht_feld m : alle_lampen) lampen_74.insert(a.face.*m);
    // A set drops duplicates, so this also fails when two members of the lamp list lead to the
    // same picture.
    ASSERT_EQ(lampen_74.size(), 74u);
    for (bild_nr b : alle) {
        const bool soll_aus = lampen_74.count(b) == 1;
        EXPECT_EQ(a.bilder().objekt(b).im_bild, !soll_aus)
            << bild_info(a.bilder().objekt(b).asset).name;
    }
    // The loop above takes its expectation from alle_lampen itself; these names are fixed by hand
    // and fail if one of them slips into that list.
    for (const char* n : {"serie_red", "serie_green", "serie_blue", "start_automatik_2",
                          "w_pos_2_on", "w_pos_6_on", "bg_mitte_green_2"})
        EXPECT_TRUE(an(n)) << n;
    std::vector<std::string> felder_nachher;
    for (const feld_eintrag& f : feldliste()) felder_nachher.push_back(feld_text(a, f));
    EXPECT_EQ(felder_nachher, felder_vorher);
}

}  // namespace
}  // namespace glimmo
