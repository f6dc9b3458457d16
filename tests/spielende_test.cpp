// The end of a game without a win: the ladder lamps run down rung by rung, a
// set preset skips that, and the idle loop follows.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "machine/knoepfe.h"
#include "machine/schritte.h"
#include "tests/ergebnis_lauf.h"

namespace glimmo::ergebnis_test {
namespace {

class spielende : public ergebnis_lauf {
protected:
    void SetUp() override {
        ergebnis_lauf::SetUp();
        a.start_game = 2;  // as the evaluation leaves it
        a.button_stop = 1;
        a.button_risiko = 1;
    }
};

// From the top of the mjs arc down to the cent lamps: each rung with the step
// that darkens it.
struct sprosse {
    int32_t schritt;
    std::vector<std::string_view> lampen;
};

const std::vector<sprosse> sprossen = {
    {88, {"a150mjs_on"}},
    {89, {"a90mjs_on", "a100mjs_on"}},
    {90, {"a70mjs_on", "a80mjs_on"}},
    {91, {"a50mjs_on", "a60mjs_on"}},
    {92, {"glimmo_on", "glimmo_rechts_on"}},
    {93, {"a60j_on", "a40j_on"}},
    {94, {"a30j_on", "a20j_on", "panel_green_links_on", "panel_green_rechts_on"}},
    {95, {"a32s_on", "a24s_on"}},
    {96, {"a16s_on", "a12s_on"}},
    {97, {"a8s_on", "a6s_on"}},
    {98, {"a4s_on", "a3s_on", "panel_rot_links_on", "panel_rot_rechts_on"}},
    {99, {"a200_cent_on", "a160_cent_on"}},
    {100, {"a120_cent_on", "a80_cent_on"}},
    {101, {"a60_cent_on", "a40_cent_on"}},
    {102, {"a30_cent_on", "a20_cent_on", "panel_gelb_link_on", "panel_gelb_rechts_on"}},
};

const std::vector<int32_t> mit_auslauf = und(schritte(87, 105), {33});
const std::vector<int32_t> ohne_auslauf = {87, 103, 104, 105, 33};

TEST_F(spielende, die_leiterlampen_erloeschen_sprosse_fuer_sprosse) {
    lampe(a, &gesicht::a00_on, true);  // the loss lamps are not ladder lamps
    ASSERT_EQ(betrete(87), 87);
    EXPECT_EQ(a.start_game, 1);
    for (const sprosse& jetzt : sprossen) {
        ASSERT_EQ(takt(), jetzt.schritt);
        size_t erwartet_an = 0;
        for (const sprosse& r : sprossen)
            for (std::string_view n : r.lampen) {
                const bool soll = r.schritt > jetzt.schritt;
                EXPECT_EQ(an(n), soll) << n << " at step " << jetzt.schritt;
                erwartet_an += soll ? 1 : 0;
            }
        EXPECT_EQ(anzahl_an(leiterlampen), erwartet_an) << "step " << jetzt.schritt;
    }
    EXPECT_EQ(a.button_stop, 0);
    EXPECT_EQ(a.button_risiko, 0);
    ASSERT_TRUE(bis(33));
    EXPECT_EQ(weg, mit_auslauf) << "the idle loop 20 steps after the evaluation";
    EXPECT_TRUE(an(&gesicht::a00_on));
    EXPECT_TRUE(toene.empty());
}

// Step 87 tests the right counter alone: a left preset counts only once the
// idle preset display has raised the right one.
struct vorwahl_fall {
    int32_t rechts, links;
    bool ueberspringt;
};

void PrintTo(const vorwahl_fall& f, std::ostream* os) {
    *os << "right " << f.rechts << ", left " << f.links;
}

class spielende_vorwahl : public spielende, public ::testing::WithParamInterface<vorwahl_fall> {};

TEST_P(spielende_vorwahl, ueberspringt_den_auslauf_nur_mit_rechter_vorwahl) {
    const vorwahl_fall& f = GetParam();
    a.risiko_automatik_rechts = f.rechts;
    a.risiko_automatik_links = f.links;
    lampe(a, &gesicht::a12s_on, true);  // as the preset display shows it
    betrete(87);
    // The presets and lamps as the run-down leaves them, before the idle loop's
    // display may show the presets its own way.
    ASSERT_TRUE(bis(105));
    EXPECT_EQ(a.risiko_automatik_rechts, f.rechts);
    EXPECT_EQ(a.risiko_automatik_links, f.links);
    EXPECT_EQ(an(&gesicht::a12s_on), f.ueberspringt) << "a preset owns the ladder lamps";
    ASSERT_TRUE(bis(33));
    EXPECT_EQ(weg, f.ueberspringt ? ohne_auslauf : mit_auslauf);
    EXPECT_EQ(a.start_game, 0) << "the idle loop took over";
}

INSTANTIATE_TEST_SUITE_P(spielende, spielende_vorwahl,
                         ::testing::Values(vorwahl_fall{0, 0, false}, vorwahl_fall{1, 0, true},
                                           vorwahl_fall{8, 0, true}, vorwahl_fall{0, 3, false},
                                           vorwahl_fall{1, 3, true}));

TEST_F(spielende, linke_vorwahl_zaehlt_nachdem_die_leerlaufanzeige_die_rechte_hob) {
    if (clip_programm_fuer(bild_id("risiko_automatik_11")).empty())
        GTEST_SKIP() << "the idle preset display has no frame actions in this build";
    a.schlaufe_risiko_automatik = 1;  // idle
    a.start_game = 0;
    a.risiko_automatik_links = 2;
    for (int i = 0; i < 12; ++i) takt();  // idle passes, the display's first frame among them
    ASSERT_EQ(a.risiko_automatik_rechts, 1) << "the display raises the right side";
    a.schlaufe_risiko_automatik = 0;  // a game ran
    a.start_game = 2;
    betrete(87);
    ASSERT_TRUE(bis(33));
    EXPECT_EQ(weg, ohne_auslauf);
}

// During the run-down the buttons act as outside a game: a risk press raises
// the preset, Start cycles the reel-restart mode, and the run-down goes on.
TEST_F(spielende, knoepfe_im_auslauf_stellen_vor_und_halten_nichts_an) {
    betrete(87);
    ASSERT_TRUE(bis(90));
    rssRisiko_R(a);
    rssRisiko_L(a);
    rssStart(a);
    rssStop(a);
    EXPECT_EQ(a.risiko_automatik_rechts, 1);
    EXPECT_EQ(a.risiko_automatik_links, 1);
    EXPECT_EQ(a.restart_automatik, 1);
    EXPECT_EQ(a.risikoleiter_abstoppen, 0) << "no risk decision ran";
    EXPECT_EQ(a.risiko_manuell, 0);
    EXPECT_EQ(a.risiko_nehmen, 0);
    ASSERT_TRUE(bis(105));
    EXPECT_EQ(anzahl_an(leiterlampen), 0u) << "every rung dark before the idle loop's preset display";
    ASSERT_TRUE(bis(33));
    EXPECT_EQ(weg, mit_auslauf) << "the test is made once, at step 87";
}

}  // namespace
}  // namespace glimmo::ergebnis_test
