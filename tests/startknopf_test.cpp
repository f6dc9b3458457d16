// The start-button draw and its offer blinker: the offer at 6 and 8 special
// games, the draw's intro, light, prize and hand-over, and its music rule.
#include <gtest/gtest.h>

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

// The ten prize lamps in the order of the running light.
const std::vector<gesicht_feld> preislampen = {
    &gesicht::a3s_on,  &gesicht::a4s_on,  &gesicht::a6s_on,  &gesicht::a8s_on,
    &gesicht::a12s_on, &gesicht::a16s_on, &gesicht::a24s_on, &gesicht::a32s_on,
    &gesicht::a20j_on, &gesicht::a30j_on};

class startknopf : public im_spiel {
protected:
    // A right special-games ladder standing at 6 with the offer live, Start pressed.
    void angebot_rechts_gedrueckt() {
        a.knopf_ausspielung = 1;
        a.risiko_vorgabe = 600;
        a.button_start = 1;
        a.button_stop = 1;
        a.button_risiko = 1;
        lampe(a, &gesicht::knopf_start_rechts_on, true);
        lampe(a, &gesicht::a6s_on, true);
        lampe(a, &gesicht::a12s_on, true);
        rssStart(a);
        ASSERT_EQ(a.ausspielung_knopf, 1);
    }
    bool an(gesicht_feld l) const { return lampe_an(a, l); }
    // The indices of the lit prize lamps.
    std::vector<size_t> preise_an() const {
        std::vector<size_t> i;
        for (size_t n = 0; n < preislampen.size(); ++n)
            if (an(preislampen[n])) i.push_back(n);
        return i;
    }
    const clip& blinker() const { return *a.clip_von(a.knopf_start_blinken_9); }
};

std::vector<size_t> alle_zehn() { return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}; }

// --- the offer blinker -----------------------------------------------------------------------

struct angebot_fall {
    const char* name;
    int32_t scharf;  // knopf_ausspielung
    double code;
    double start_vorher;
    bool lampen_vorher;
    // After each of the next four ticks: the own step, Start, the right and the left start lamp.
    std::vector<int32_t> frames;
    std::vector<double> start;
    std::vector<bool> rechts, links;
};

void PrintTo(const angebot_fall& f, std::ostream* os) { *os << f.name; }

class angebot : public startknopf, public ::testing::WithParamInterface<angebot_fall> {};

TEST_P(angebot, blinker_folgt_dem_code) {
    const angebot_fall& f = GetParam();
    a.halte();  // the clips run on alone
    while (blinker().frame() != 4) a.takt();
    a.knopf_ausspielung = f.scharf;
    a.risiko_vorgabe = f.code;
    a.button_start = f.start_vorher;
    lampe(a, &gesicht::knopf_start_rechts_on, f.lampen_vorher);
    lampe(a, &gesicht::knopf_start_links_on, f.lampen_vorher);
    std::vector<int32_t> frames;
    std::vector<double> start;
    std::vector<bool> rechts, links;
    for (int t = 0; t < 4; ++t) {
        a.takt();
        frames.push_back(blinker().frame());
        start.push_back(a.button_start);
        rechts.push_back(an(&gesicht::knopf_start_rechts_on));
        links.push_back(an(&gesicht::knopf_start_links_on));
    }
    EXPECT_EQ(frames, f.frames);
    EXPECT_EQ(start, f.start);
    EXPECT_EQ(rechts, f.rechts);
    EXPECT_EQ(links, f.links);
}

INSTANTIATE_TEST_SUITE_P(
    startknopf, angebot,
    ::testing::Values(
        angebot_fall{"rechts_bei_6", 1, 600, 0, false, {1, 2, 3, 4}, {0, 1, 1, 1},
                     {false, true, true, false}, {false, false, false, false}},
        angebot_fall{"links_bei_8", 1, 800, 0, false, {1, 2, 3, 4}, {0, 1, 1, 1},
                     {false, false, false, false}, {false, true, true, false}},
        angebot_fall{"kein_angebot_bei_12", 1, 1200, 1, true, {1, 4, 1, 4}, {0, 0, 0, 0},
                     {true, false, false, false}, {true, false, false, false}},
        angebot_fall{"kein_angebot_ohne_code", 1, 0, 1, true, {1, 4, 1, 4}, {0, 0, 0, 0},
                     {true, false, false, false}, {true, false, false, false}},
        angebot_fall{"nicht_scharf_bei_6", 0, 600, 0, false, {1, 2, 3, 4}, {0, 0, 0, 0},
                     {false, false, false, false}, {false, false, false, false}},
        angebot_fall{"nicht_scharf_ruehrt_nichts_an", 0, 1200, 1, true, {1, 2, 3, 4},
                     {1, 1, 1, 1}, {true, true, true, true}, {true, true, true, true}}),
    [](const auto& info) { return "fall_" + std::to_string(info.index); });

// Start is withdrawn only at the blinker's own step 1: after a win from 6 to 12
// it stays live to the end of the loop.
TEST_F(startknopf, start_folgt_mit_einer_schleife_verzug) {
    a.halte();
    a.knopf_ausspielung = 1;
    a.risiko_vorgabe = 600;
    do a.takt();
    while (blinker().frame() != 2);
    ASSERT_EQ(a.button_start, 1);
    a.risiko_vorgabe = 1200;
    a.takt();
    a.takt();
    EXPECT_EQ(blinker().frame(), 4);
    EXPECT_EQ(a.button_start, 1);
    rssStart(a);
    EXPECT_EQ(a.ausspielung_knopf, 1) << "a press in the gap still asks for the draw";
    a.takt();
    EXPECT_EQ(a.button_start, 0);
}

// --- the draw --------------------------------------------------------------------------------

// Unstopped: intro, music, five passes of the light, the draw and the hand-over,
// 78 steps from 1402 to 1479. A risk press before 1418 does nothing.
TEST_F(startknopf, ziehung_ungestoppt_mit_ihren_zeiten) {
    angebot_rechts_gedrueckt();
    const int32_t vorwahl = a.risiko_automatik_rechts;
    g.zufall.einreihen(0.3);  // draw 31: 3 special games
    betrete(1402);
    EXPECT_EQ(a.risiko_vorgabe, 0);
    EXPECT_EQ(a.button_start, 0);
    EXPECT_EQ(a.button_stop, 0);
    EXPECT_EQ(a.button_risiko, 0);
    EXPECT_EQ(a.ausspielung_knopf, 0);
    EXPECT_EQ(a.ausspielung_knopf_again, 1);
    EXPECT_EQ(a.knopf_ausspielung, 1) << "the offer stays armed";
    EXPECT_FALSE(an(&gesicht::knopf_start_rechts_on));
    EXPECT_TRUE(preise_an().empty()) << "the 6 and its win target go dark";

    for (int32_t n = 1403; n <= 1417; ++n) {
        ASSERT_EQ(a.takt(), n);
        EXPECT_EQ(preise_an(), n % 2 ? alle_zehn() : std::vector<size_t>{}) << n;
        if (n == 1405) rssRisiko_R(a);
    }
    EXPECT_EQ(a.risiko_automatik_rechts, vorwahl);
    EXPECT_EQ(a.risiko_manuell, 0);
    ASSERT_EQ(a.takt(), 1418);
    EXPECT_EQ(a.button_risiko, 1);
    EXPECT_EQ(preise_an(), alle_zehn());
    for (int32_t n = 1419; n <= 1468; ++n) {
        ASSERT_EQ(a.takt(), n);
        EXPECT_EQ(preise_an(), std::vector<size_t>{static_cast<size_t>((n - 1419) % 10)}) << n;
        EXPECT_TRUE(an(&gesicht::panel_rot_rechts_on));
        EXPECT_TRUE(an(&gesicht::panel_rot_links_on));
    }
    ASSERT_EQ(a.takt(), 1469);
    EXPECT_TRUE(preise_an().empty());
    ASSERT_EQ(a.takt(), 1470);
    EXPECT_EQ(a.zufall, 31);
    EXPECT_EQ(a.risiko_vorgabe, 300);
    int an_phasen = 1;
    bool vorher = true;
    for (int32_t n = 1471; n <= 1478; ++n) {
        ASSERT_EQ(a.takt(), n);
        const bool jetzt = preise_an() == std::vector<size_t>{0};
        EXPECT_TRUE(jetzt || preise_an().empty()) << n;
        an_phasen += jetzt && !vorher;
        vorher = jetzt;
    }
    EXPECT_EQ(an_phasen, 5);
    EXPECT_TRUE(vorher);
    ASSERT_EQ(a.takt(), 1479);
    EXPECT_EQ(a.takt(), 357);
    EXPECT_TRUE(an(&gesicht::panel_rot_rechts_on));
    EXPECT_TRUE(an(&gesicht::panel_rot_links_on));
    EXPECT_EQ(klaenge(), (std::vector<std::string>{"stop=all", "play=ausspielung_start_knopf",
                                                   "loop=ausspielung_4",
                                                   "play=ausspielung_stop"}));
}

// A risk press in the light: the next light step lights its own lamp and goes
// to the draw, which draws afresh.
TEST_F(startknopf, risiko_stoppt_das_licht) {
    angebot_rechts_gedrueckt();
    g.zufall.einreihen(0.9);   // the press's decision
    g.zufall.einreihen(0.98);  // draw 99: 30 jumbo games
    betrete(1402);
    while (a.takt() != 1425) {
    }
    rssRisiko_L(a);
    EXPECT_EQ(a.risiko_manuell, 1);
    EXPECT_EQ(a.risikoleiter_abstoppen, 1);
    ASSERT_EQ(a.takt(), 1426);
    EXPECT_EQ(preise_an(), std::vector<size_t>{7});
    ASSERT_EQ(a.takt(), 1470);
    EXPECT_EQ(a.zufall, 99);
    EXPECT_EQ(preise_an(), std::vector<size_t>{9});
    while (a.takt() != 1479) {
    }
    EXPECT_EQ(a.takt(), 1154);
    EXPECT_EQ(a.risiko_vorgabe, 30001);
}

struct preis_fall {
    double u;
    int32_t zufall;
    double code;
    size_t lampe;
    int32_t einstieg;
};

void PrintTo(const preis_fall& f, std::ostream* os) { *os << "zufall " << f.zufall; }

class preis : public startknopf, public ::testing::WithParamInterface<preis_fall> {};

// Every boundary of the ten prizes: code, lamp, set-up step; a drawn 6 or 8
// brings the offer back within the drawn lamp's blink.
TEST_P(preis, schwelle_gibt_code_lampe_und_einstieg) {
    const preis_fall& f = GetParam();
    a.knopf_ausspielung = 1;
    g.zufall.einreihen(f.u);
    betrete(1470);
    EXPECT_EQ(a.zufall, f.zufall);
    EXPECT_EQ(a.risiko_vorgabe, f.code);
    EXPECT_EQ(preise_an(), std::vector<size_t>{f.lampe});
    bool start_lampe = false;
    while (a.takt() != 1479)
        start_lampe |= an(&gesicht::knopf_start_rechts_on) || an(&gesicht::knopf_start_links_on);
    EXPECT_EQ(preise_an(), std::vector<size_t>{f.lampe});
    const bool angebot = f.code == 600 || f.code == 800;
    EXPECT_EQ(a.button_start, angebot ? 1 : 0);
    EXPECT_EQ(start_lampe, angebot);
    EXPECT_EQ(a.takt(), f.einstieg);
}

INSTANTIATE_TEST_SUITE_P(
    startknopf, preis,
    ::testing::Values(
        preis_fall{0.0, 1, 300, 0, 357}, preis_fall{0.57, 58, 300, 0, 357},
        preis_fall{0.58, 59, 400, 1, 1017}, preis_fall{0.67, 68, 400, 1, 1017},
        preis_fall{0.68, 69, 600, 2, 357}, preis_fall{0.77, 78, 600, 2, 357},
        preis_fall{0.78, 79, 800, 3, 1017}, preis_fall{0.87, 88, 800, 3, 1017},
        preis_fall{0.88, 89, 1200, 4, 357}, preis_fall{0.89, 90, 1200, 4, 357},
        preis_fall{0.90, 91, 1600, 5, 1017}, preis_fall{0.91, 92, 1600, 5, 1017},
        preis_fall{0.92, 93, 2400, 6, 357}, preis_fall{0.93, 94, 2400, 6, 357},
        preis_fall{0.94, 95, 3200, 7, 1017}, preis_fall{0.95, 96, 3200, 7, 1017},
        preis_fall{0.96, 97, 20001, 8, 494}, preis_fall{0.97, 98, 20001, 8, 494},
        preis_fall{0.98, 99, 30001, 9, 1154}, preis_fall{0.996, 101, 30001, 9, 1154}));

struct musik_fall {
    double again_vorher;
    std::vector<std::string> klaenge;
};

void PrintTo(const musik_fall& f, std::ostream* os) { *os << "again " << f.again_vorher; }

class musik : public startknopf, public ::testing::WithParamInterface<musik_fall> {};

// Only the game's first draw without sun win or pot jackpot stops the sounds and
// starts its own music; after a sun win or a pot jackpot (count 1) and at a
// second draw the running sound plays on.
TEST_P(musik, nur_die_erste_ziehung_stoppt_und_startet_musik) {
    const musik_fall& f = GetParam();
    angebot_rechts_gedrueckt();
    a.ausspielung_knopf_again = f.again_vorher;
    betrete(1402);
    while (a.takt() != 1419) {
    }
    EXPECT_EQ(a.ausspielung_knopf_again, f.again_vorher + 1);
    EXPECT_EQ(klaenge(), f.klaenge);
}

INSTANTIATE_TEST_SUITE_P(
    startknopf, musik,
    ::testing::Values(
        musik_fall{0, {"stop=all", "play=ausspielung_start_knopf", "loop=ausspielung_4"}},
        musik_fall{1, {"play=ausspielung_start_knopf"}},
        musik_fall{2, {"play=ausspielung_start_knopf"}}));

}  // namespace
}  // namespace glimmo
