// The win light show: two complementary patterns over the ladders, panels, the
// mjs arc and the pot lamps while lichtspiel_win is 1; every other lamp alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "machine/automat.h"
#include "machine/gesicht.h"
#include "platform/kopflos/kopflos.h"
#include "tests/anlauf.h"

namespace glimmo {
namespace {

using namen = std::vector<std::string>;

// Names stand without the "_on" ending, which twin() adds. The order counts: lit() answers in list
// order and the tests compare its result with the whole list.
const namen muster_1 = {
    "a50mjs",  "a70mjs",    "a90mjs",  "a150mjs",  "a30_cent",        "a120_cent",
    "a4s",     "a16s",      "a30j",    "glimmo",   "a40_cent",        "a160_cent",
    "a6s",     "a24s",      "a40j",    "panel_gelb_link", "panel_rot_links", "panel_green_links",
    "panel_gelb_rechts", "panel_rot_rechts", "panel_green_rechts",
    "pot_jackpot_1", "pot_1_2", "pot_1_4", "pot_2_1", "pot_2_3", "pot_2_5",
    "pot_jackpot_3", "pot_3_2", "pot_3_4"};
const namen muster_2 = {
    "a60mjs",  "a80mjs",  "a100mjs", "a60_cent", "a200_cent", "a8s",     "a32s",   "a60j",
    "a20_cent", "a80_cent", "a3s",   "a12s",     "a20j",      "glimmo_rechts",
    "pot_1_1", "pot_1_3", "pot_1_5", "pot_jackpot_2", "pot_2_2", "pot_2_4",
    "pot_3_1", "pot_3_3", "pot_3_5"};
// Lamps of the face outside the show.
const namen andere = {"a00",        "a00_rechts",        "logo_glimmo",      "lady_links",
                      "lady_rechts", "blitz_1a",         "blitz_2a",         "blitz_5a",
                      "blitz_6a",   "knopf_start_links", "knopf_start_rechts", "knopf_green_links",
                      "knopf_rot_rechts", "pfeil_1",    "pfeil_2",          "pfeil_3",
                      "win_tafel_links", "win_tafel_oben"};

class lichtspiel : public ::testing::Test {
protected:
    kopflos::geraete g;
    // Built from g's platform, so g has to stay declared above it: members are constructed in
    // order of declaration and destroyed in reverse.
    automat a{g.plattform_()};

    // Start-up to the idle loop, then the sequence halted: only the clips run.
    void SetUp() override {
        // A fatal failure here leaves SetUp, and gtest then skips the test body, so no test runs
        // on a machine that never reached the idle loop.
        ASSERT_TRUE(bis_leerlauf(g, a));
        // After the halt the show is ticked on to its last own step, so the first tick in a test
        // body lands on own step 1.
        a.halte();
        while (show().frame() != show().frames()) a.takt();
    }
    const clip& show() const { return *a.clip_von(a.lichtspiel_win_8); }
    // The lit picture of a lamp has its own name: "a3s" is looked up as "a3s_on". A name the face
    // does not know would show up as kein_bild.
    bild_nr twin(const std::string& name) const { return gesicht_bild(a, name + "_on"); }
    void schalte(const namen& n, bool an) {
        for (const std::string& s : n) a.bilder().zeige(twin(s), an);
    }
    // The lamps of the list that are lit.
    namen lit(const namen& n) const {
        // Keeps the order of n, so a fully lit list compares equal to n itself and a fully dark
        // one gives an empty list.
        namen l;
        for (const std::string& s : n)
            if (a.bilder().gezeigt(twin(s))) l.push_back(s);
        return l;
    }
};

TEST_F(lichtspiel, namen_sind_die_lampen_der_show) {
    // 30 + 23 names must equal the ladder and pot tables together, so a lamp added to a table
    // without a place in a pattern fails here.
    EXPECT_EQ(muster_1.size() + muster_2.size(), std::size(leiterlampen) + std::size(potlampen));
    for (const namen* n : {&muster_1, &muster_2, &andere})
        for (const std::string& s : *n) EXPECT_NE(twin(s), kein_bild) << s;
}

// Own step 1 shows pattern 1, own step 2 pattern 2, and pattern 2 holds to the
// end of the loop.
TEST_F(lichtspiel, muster_wechseln_solange_das_feld_1_ist) {
    a.lichtspiel_win = 1;
    // The second round covers the wrap from the last own step to 1, where pattern 1 has to replace
    // pattern 2 again.
    for (int runde = 0; runde < 2; ++runde) {
        a.takt();
        ASSERT_EQ(show().frame(), 1);
        EXPECT_EQ(lit(muster_1), muster_1);
        EXPECT_TRUE(lit(muster_2).empty());
        for (int32_t f = 2; f <= show().frames(); ++f) {
            a.takt();
            ASSERT_EQ(show().frame(), f);
            EXPECT_TRUE(lit(muster_1).empty()) << "own step " << f;
            EXPECT_EQ(lit(muster_2), muster_2) << "own step " << f;
        }
    }
    // Back at 0 the lamps keep the pattern last shown.
    a.lichtspiel_win = 0;
    // Two full loops at 0, so both own steps that switch a pattern are passed twice without
    // effect.
    for (int t = 0; t < 2 * show().frames(); ++t) a.takt();
    EXPECT_EQ(lit(muster_2), muster_2);
    EXPECT_TRUE(lit(muster_1).empty());
}

TEST_F(lichtspiel, ohne_feld_bleibt_alles_wie_es_ist) {
    schalte(muster_1, false);
    schalte(muster_2, true);
    // Together with the next line this makes a state that is neither pattern: one lamp of pattern
    // 1 is lit and two of pattern 2 are dark. Either pattern, if it ran, would change one of the
    // two lists.
    schalte({"a50mjs", "a3s", "pot_2_2"}, true);
    schalte({"a60mjs", "glimmo_rechts"}, false);
    const namen vorher_1 = lit(muster_1), vorher_2 = lit(muster_2);
    for (int t = 0; t < 3 * show().frames(); ++t) a.takt();
    EXPECT_EQ(lit(muster_1), vorher_1);
    EXPECT_EQ(lit(muster_2), vorher_2);
}

// The parameter is the state the other lamps start in. Lit lamps reveal a show that switches them
// off, dark ones a show that switches them on.
class lichtspiel_andere : public lichtspiel, public ::testing::WithParamInterface<bool> {};

TEST_P(lichtspiel_andere, andere_lampen_behalten_ihren_zustand) {
    const bool an = GetParam();
    schalte(andere, an);
    a.lichtspiel_win = 1;
    for (int t = 0; t < 2 * show().frames(); ++t) {
        a.takt();
        // Compared after every tick, not just at the end, so a lamp that flickers and returns to
        // its old state is caught too.
        EXPECT_EQ(lit(andere), an ? andere : namen{}) << "tick " << t;
    }
}

INSTANTIATE_TEST_SUITE_P(lichtspiel, lichtspiel_andere, ::testing::Bool());

}  // namespace
}  // namespace glimmo
