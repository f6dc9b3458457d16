// Whole games, started the real way: the automatic start switched on in the
// idle loop, the reel stops chosen by queued random values, and each game
// played through its results, ladders and features back to the idle loop,
// where the credit, the counters, the series flags, the pot lines and the
// sounds of its end are read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "machine/walzen.h"
#include "base_game/walzenregeln.h"
#include "machine/automat.h"
#include "machine/feldliste.h"
#include "machine/gesicht.h"
#include "machine/knoepfe.h"
#include "machine/walzenfenster.h"
#include "platform/kopflos/kopflos.h"
#include "tests/anlauf.h"

namespace glimmo {
namespace {

using klaenge = std::vector<std::string>;

// --- reel stops for a wanted result --------------------------------------------------------

// The stop positions of one game, in the order the reels stop.
struct stopps {
    int32_t walze_1, walze_3, walze_2;
};

// The first stop of reel `walze` whose rows 2 and 3 (the win rows; on reel 2
// only row 2 is one) satisfy `passt`.
template <class P>
int32_t stopp_wo(int walze, P passt) {
    walzen_felder f;
    setze_streifen(f);
    for (int32_t p = 0; p < 24; ++p) {
        setze_position(f, walze, p);
        if (passt(std::string_view(reihen_symbol(f, walze, 2)),
                  std::string_view(reihen_symbol(f, walze, 3))))
            return p;
    }
    ADD_FAILURE() << "no stop of reel " << walze << " fits";
    return 0;
}

int sonnen_in(std::string_view o, std::string_view u) { return (o == "pot") + (u == "pot"); }

// Reels 1 and 3 show the value in a win row and no sun; reel 2 shows it in its win row.
stopps zeile(std::string_view wert) {
    auto aussen = [&](std::string_view o, std::string_view u) {
        return (o == wert || u == wert) && sonnen_in(o, u) == 0;
    };
    return {stopp_wo(1, aussen), stopp_wo(3, aussen),
            stopp_wo(2, [&](std::string_view m, std::string_view) { return m == wert; })};
}

// No line, no gold field under reel 2's win row, no sun.
stopps kein_gewinn() {
    auto aussen = [](std::string_view o, std::string_view u) {
        return o != "40" && u != "40" && sonnen_in(o, u) == 0;
    };
    return {stopp_wo(1, aussen), stopp_wo(3, aussen),
            stopp_wo(2, [](std::string_view m, std::string_view) { return m == "40"; })};
}

// Exactly `links` suns in reel 1's win rows, `rechts` in reel 3's, and one in
// reel 2's or none.
stopps sonnen(int links, int rechts, bool mitte) {
    auto genau = [](int n) {
        return [n](std::string_view o, std::string_view u) { return sonnen_in(o, u) == n; };
    };
    auto mitte_passt = [=](std::string_view m, std::string_view) { return (m == "pot") == mitte; };
    return {stopp_wo(1, genau(links)), stopp_wo(3, genau(rechts)), stopp_wo(2, mitte_passt)};
}

// --- what a game leaves ----------------------------------------------------------------------

struct stand {
    double coins, sonderspiele, depot, jumbo, mjs;
    int32_t pot_1, pot_2, pot_3;
    bool operator==(const stand&) const = default;
};

void PrintTo(const stand& s, std::ostream* os) {
    *os << "coins " << s.coins << ", special games " << s.sonderspiele << ", depot " << s.depot
        << ", jumbo " << s.jumbo << ", mjs " << s.mjs << ", pot lines " << s.pot_1 << '/'
        << s.pot_2 << '/' << s.pot_3;
}

// The store of an earlier run: the credit of 10.00, special games, pot lines.
struct frueher {
    double sonderspiele = 0;
    int32_t pot_1 = 0, pot_2 = 0, pot_3 = 0;
};

// `n` coin sounds.
klaenge muenzen(int n) { return klaenge(static_cast<size_t>(n), "play=coinse"); }
klaenge operator+(klaenge a, const klaenge& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class ganze_spiele : public ::testing::Test {
protected:
    kopflos::geraete g;
    automat a{g.plattform_()};
    std::vector<int32_t> weg;     // the steps entered since the last game was started
    std::vector<size_t> ton_vor;  // for each of them, the sound events before its tick

    // Random values for a risk decision at the default payout rate.
    static constexpr double gewinnt = 0.5, verliert = 0.99;
    // The random value that draws z (1 to 101) as a prize draw.
    static double zieht(int32_t z) { return z <= 1 ? 0.0 : (z - 1.4) / 100; }
    void reihe(double u) { g.zufall.einreihen(u); }

    // Start-up from the state of an earlier run to the idle loop; the automatic start on.
    // The local-store edition reads it from its store, a web edition from the load reply.
    void einschalten(const frueher& f = {}) {
        if (edition == 2) {
            speicher& s = g.speicher_;
            s.schreibe("coins", zaehler_maske + 1000);
            s.schreibe("sonderspiele", zaehler_maske + f.sonderspiele);
            s.schreibe("depot", zaehler_maske);
            s.schreibe("pot_line_1", static_cast<double>(f.pot_1));
            s.schreibe("pot_line_2", static_cast<double>(f.pot_2));
            s.schreibe("pot_line_3", static_cast<double>(f.pot_3));
            ASSERT_TRUE(bis_leerlauf(g, a));
        } else {
            // "daten": credit at 0, special games at 5, depot at 10, pot lines at 11 to 13.
            const std::string daten = "daten=1000;;;;;" + zahl_text(f.sonderspiele) + ";;;;;0;" +
                                      std::to_string(f.pot_1) + ';' + std::to_string(f.pot_2) +
                                      ';' + std::to_string(f.pot_3) + ";ok";
            ASSERT_TRUE(bis_leerlauf(g, a, 200, daten));
        }
        rssAutomatik(a);
    }

    // The stops queued, then ticks into the game's first step. A jumbo game
    // without a line spins reel 2 once more, to the same stop.
    void spiel(const stopps& s, bool jumbo = false) {
        for (int32_t p : {s.walze_1, s.walze_3, s.walze_2}) reihe(p / 24.0);
        if (jumbo) reihe(s.walze_2 / 24.0);
        weg.clear();
        ton_vor.clear();
        for (int n = 0; n < 10 && takt() != 36; ++n) {
        }
        ASSERT_EQ(a.schritt(), 36);
    }

    int32_t takt() {
        ton_vor.push_back(marke());
        weg.push_back(a.takt());
        return weg.back();
    }
    // Ticks until a tick enters `schritt`; the ticks taken (0 when not within `max`).
    int32_t bis(int32_t schritt, int32_t max = 3000) {
        for (int32_t n = 1; n <= max; ++n)
            if (takt() == schritt) return n;
        ADD_FAILURE() << "step " << schritt << " not entered within " << max << " ticks";
        return 0;
    }
    // Step `zu` was entered right after step `von`.
    bool folgt(int32_t von, int32_t zu) const {
        for (size_t i = 1; i < weg.size(); ++i)
            if (weg[i - 1] == von && weg[i] == zu) return true;
        return false;
    }

    stand jetzt() const {
        return {a.coins.lesen(), a.sonderspiele.lesen(), a.depot.lesen(), a.jumbo_sonderspiele,
                a.mjs_sonderspiele,  a.pot_line_1,          a.pot_line_2,   a.pot_line_3};
    }

    // The number of sound events so far.
    size_t marke() const { return g.ton.ereignisse.size(); }
    // The sounds since `schritt` was last entered, its own included.
    klaenge ab(int32_t schritt) const {
        for (size_t i = weg.size(); i-- > 0;)
            if (weg[i] == schritt) return seit(ton_vor[i]);
        ADD_FAILURE() << "step " << schritt << " not entered";
        return {};
    }
    // The sounds from event `m` on, as the headless host prints them ("play=NAME", "stop=all").
    klaenge seit(size_t m) const { return kopflos::ton_texte(g.ton.ereignisse, m); }

    // The idle loop holds with the automatic start off.
    void bleibt_im_leerlauf() {
        if (a.start_automatik == 1) rssAutomatik(a);
        bis(35, 5);
        EXPECT_EQ(takt(), 33);
    }
};

const klaenge walzen_stopps = {"play=walzen_stop1", "play=walzen_stop1", "play=walzen_stop1"};

// --- a line of 20s on the right cent section -------------------------------------------------

TEST_F(ganze_spiele, zeile_20_licht_vom_risiko_gestoppt_und_die_cent_genommen) {
    einschalten({.pot_1 = 2, .pot_2 = 4, .pot_3 = 1});
    spiel(zeile("20"));
    rssAutomatik(a);  // off: this game plays to its end, no further one starts
    bis(106);
    EXPECT_TRUE(folgt(85, 1262)) << "a game without special games fills the pot lines";
    EXPECT_TRUE(folgt(86, 106));
    EXPECT_EQ(a.coins.lesen(), 980);
    EXPECT_EQ(a.risiko_vorgabe, 20);
    EXPECT_EQ(a.risikoleiter, 2);

    bis(140);
    reihe(verliert);   // the press's own decision, discarded at the set-up
    reihe(zieht(71));  // the start prize: 80 cents
    rssRisiko_R(a);
    EXPECT_EQ(takt(), 141);
    EXPECT_EQ(takt(), 184) << "the light stops at its next step";
    EXPECT_EQ(a.risiko_vorgabe, 80);
    bis(205, 20);
    rssStop(a);
    EXPECT_EQ(takt(), 206);
    EXPECT_EQ(takt(), 241);
    bis(33, 100);
    EXPECT_TRUE(folgt(250, 33));

    EXPECT_EQ(jetzt(), (stand{1060, 0, 0, 0, 0, 2, 4, 1})) << "a cent take leaves the pot lines";
    EXPECT_EQ(a.spiele, 1);
    EXPECT_EQ(a.risiko_manuell, 1);
    EXPECT_TRUE(lampe_an(a, &gesicht::panel_gelb_rechts_on)) << "the section's panel stays lit";
    EXPECT_EQ(ab(36), (walzen_stopps + klaenge{"play=ausspielung_start", "loop=ausspielung_1",
                                               "play=ausspielung_stop", "play=risiko_3a", "stop=all",
                                               "play=win_nehmen"} +
                           muenzen(9)));
    bleibt_im_leerlauf();
}

// --- the automatic preset risks a line of 20s up into the special games ----------------------

TEST_F(ganze_spiele, vorwahl_riskiert_zeile_20_in_die_sonderspiele_und_dann_laufen_sie) {
    einschalten({.pot_1 = 3, .pot_2 = 1, .pot_3 = 5});
    rssRisiko_R(a);  // the preset, raised in idle: the automatic risks up to 6 special games
    rssRisiko_R(a);
    ASSERT_EQ(a.risiko_automatik_rechts, 2);
    spiel(zeile("20"));
    reihe(zieht(91));  // 160 cents
    bis(210);
    reihe(gewinnt);
    EXPECT_EQ(bis(220, 200), 39) << "the cent automatic risks in the 4th cycle";
    EXPECT_EQ(a.risiko_vorgabe, 1);
    bis(253, 20);
    reihe(zieht(1));  // 3 special games
    bis(358, 200);
    EXPECT_EQ(ab(253), (klaenge{"stop=all", "play=win", "loop=ausspielung_1", "play=ausspielung_stop",
                                "play=risiko_1a"}));
    reihe(gewinnt);
    EXPECT_EQ(bis(390, 100), 29) << "below the preset's target: the 3rd cycle";
    bis(363, 20);
    EXPECT_EQ(bis(400, 200), 119) << "at the target the 12th cycle takes";
    bis(32, 100);
    EXPECT_TRUE(folgt(409, 32));
    bis(33, 2);
    EXPECT_EQ(jetzt(), (stand{980, 6, 3, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ab(400), (klaenge{"stop=all", "play=win_nehmen"} + muenzen(7)));

    // The next games are special games: staked, on red, evaluated at once, one game off each.
    for (const double rest : {5.0, 4.0}) {
        spiel(kein_gewinn());
        bis(40, 5);
        EXPECT_TRUE(lampe_an(a, &gesicht::bg_links_red_1));
        bis(33, 200);
        EXPECT_TRUE(folgt(85, 86));
        EXPECT_TRUE(folgt(86, 87));
        EXPECT_TRUE(folgt(87, 103)) << "with a preset the lamps are not run down";
        EXPECT_EQ(jetzt(), (stand{980 - 20 * (6 - rest), rest, 3, 0, 0, 0, 0, 0}));
    }
    bleibt_im_leerlauf();
}

// --- the flat payout of a win in special games ---------------------------------------------

TEST_F(ganze_spiele, zeile_bei_zehn_sonderspielen_zahlt_pauschal) {
    einschalten({.sonderspiele = 10, .pot_1 = 2});
    spiel(zeile("20"));
    bis(33, 200);
    EXPECT_TRUE(folgt(86, 1225));
    EXPECT_TRUE(folgt(1240, 32));
    EXPECT_EQ(jetzt(), (stand{1180, 9, 0, 0, 0, 2, 0, 0}));
    EXPECT_EQ(ab(36), (walzen_stopps + klaenge{"play=win_nehmen", "play=coinse", "play=coinse"}));
    bleibt_im_leerlauf();
}

// --- three suns in a line: the red draw at 297 ---------------------------------------------------

TEST_F(ganze_spiele, drei_sonnen_ziehen_sonderspiele_auf_der_roten_leiter) {
    einschalten({.pot_1 = 3, .pot_2 = 1, .pot_3 = 2});
    spiel(sonnen(1, 1, true));
    rssAutomatik(a);
    reihe(zieht(96));  // 12 special games
    bis(297);
    EXPECT_TRUE(folgt(1262, 1303)) << "the sun win empties the lines";
    EXPECT_TRUE(folgt(86, 1242));
    EXPECT_TRUE(folgt(1261, 297));
    EXPECT_EQ(a.risikoleiter, 4);
    bis(368, 100);
    EXPECT_TRUE(folgt(344, 345)) << "the light runs out unstopped";
    rssStop(a);
    EXPECT_EQ(takt(), 369);
    EXPECT_EQ(takt(), 400);
    bis(33, 200);
    EXPECT_TRUE(folgt(409, 32));
    EXPECT_EQ(jetzt(), (stand{980, 12, 6, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ab(36), (walzen_stopps + klaenge{"play=ausspielung_pot_sound",
                                               "play=ausspielung_stop", "play=risiko_3a", "stop=all",
                                               "play=win_nehmen"} +
                           muenzen(13)));
    bleibt_im_leerlauf();
}

// --- the pot jackpot from three full pot lines of the store ------------------------------------

struct jackpot_fall {
    const char* name;
    int32_t ziehung;             // the jackpot's draw number
    double jackpot;
    int32_t eintritt;            // the ladder step it enters
    int32_t sektion_ziehung;     // the section's draw number
    int32_t stufe, nahme;        // the level step drawn and its take
    stand ende;
    klaenge nach_der_jagd;       // the sounds from the chase's end to the idle loop
};

void PrintTo(const jackpot_fall& f, std::ostream* os) { *os << f.name; }

const jackpot_fall jackpot_faelle[] = {
    {"rechte_sonderspiele", 50, 1, 273, 1, 358, 400, {980, 3, 1, 0, 0, 0, 0, 0},
     klaenge{"play=win_risiko", "play=ausspielung_stop", "play=risiko_1a", "stop=all",
             "play=win_nehmen"} +
         muenzen(4)},
    {"rechte_jumbo", 76, 3, 413, 1, 495, 550, {980, 20, 15, 1, 0, 0, 0, 0},
     klaenge{"play=win_risiko", "play=ausspielung_stop", "play=risiko_1a", "stop=all",
             "play=win_nehmen", "loop=win_20"} +
         muenzen(21) + klaenge{"stop=all", "play=win_nehmen"}},
};

class pot_jackpot : public ganze_spiele, public ::testing::WithParamInterface<jackpot_fall> {};

TEST_P(pot_jackpot, jagd_vom_risiko_gestoppt_und_der_gezogene_preis_genommen) {
    const jackpot_fall& f = GetParam();
    einschalten({.pot_1 = 6, .pot_2 = 6, .pot_3 = 5});
    EXPECT_TRUE(lampe_an(a, &gesicht::pot_jackpot_1_on)) << "the loaded lines are shown";
    spiel(sonnen(0, 1, false));
    rssAutomatik(a);
    bis(1312);
    EXPECT_TRUE(folgt(1302, 1312));
    EXPECT_EQ(a.pot_line_3, 6);
    EXPECT_EQ(a.coins.lesen(), 980);
    bis(1340, 40);
    reihe(verliert);  // the press's decision plays no part
    reihe(zieht(f.ziehung));
    reihe(zieht(f.sektion_ziehung));
    rssRisiko_L(a);
    EXPECT_EQ(takt(), 1341);
    EXPECT_EQ(ab(1312), klaenge{"play=ausspielung_pot_sound"});
    EXPECT_EQ(takt(), 1397);
    bis(1400, 5);
    EXPECT_EQ(a.jackpot, f.jackpot);
    EXPECT_EQ(takt(), f.eintritt);
    bis(f.stufe, 200);
    rssStop(a);
    EXPECT_EQ(takt(), f.stufe + 1);
    EXPECT_EQ(takt(), f.nahme);
    bis(33, 300);
    EXPECT_TRUE(folgt(f.nahme == 400 ? 409 : 563, 32));
    EXPECT_EQ(jetzt(), f.ende);
    EXPECT_FALSE(lampe_an(a, &gesicht::pot_jackpot_1_on));
    EXPECT_EQ(ab(1397), f.nach_der_jagd) << "no section music after the jackpot";
    bis(35, 3);
    if (edition == 2) {
        EXPECT_EQ(std::get<double>(g.speicher_.lies("pot_line_1")), 0) << "stored emptied";
        EXPECT_EQ(std::get<double>(g.speicher_.lies("pot_line_3")), 0);
    } else {
        a.uhr(5'000'000);  // the save timer's first run
        ASSERT_FALSE(g.http.anfragen.empty());
        std::map<std::string, std::string> gesendet;
        for (const auto& [name, wert] : g.http.anfragen.back().vars) gesendet[name] = wert;
        EXPECT_EQ(gesendet["d8"], "0") << "saved emptied";
        EXPECT_EQ(gesendet["d10"], "0");
    }
}

INSTANTIATE_TEST_SUITE_P(ganz, pot_jackpot, ::testing::ValuesIn(jackpot_faelle),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the right jumbo section's top lamp, the glimmo feature and its mjs series ----------------

TEST_F(ganze_spiele, jumbo_bis_glimmo_mjs_leiter_und_die_ganze_serie) {
    einschalten({.pot_1 = 1, .pot_2 = 2, .pot_3 = 3});
    spiel(zeile("20"));
    reihe(zieht(99));  // the red panel
    reihe(zieht(99));  // the green panel
    reihe(zieht(81));  // 40 jumbo games
    bis(500, 600);
    EXPECT_TRUE(folgt(194, 253));
    EXPECT_TRUE(folgt(357, 411));
    reihe(gewinnt);
    reihe(zieht(1));  // 50 mjs games
    rssRisiko_R(a);
    EXPECT_EQ(takt(), 501);
    EXPECT_EQ(takt(), 523);
    bis(534, 20);
    EXPECT_EQ(takt(), 565) << "the top lamp won leads into the glimmo feature";
    EXPECT_TRUE(lampe_an(a, &gesicht::glimmo_rechts_on));
    bis(690, 200);
    EXPECT_TRUE(folgt(678, 679)) << "the mjs light runs out unstopped";
    reihe(gewinnt);
    rssRisiko_R(a);
    EXPECT_EQ(takt(), 691);
    EXPECT_EQ(takt(), 726);
    bis(695, 20);
    EXPECT_EQ(a.risiko_vorgabe, 60001);
    rssStop(a);
    EXPECT_EQ(takt(), 696);
    EXPECT_EQ(takt(), 751);
    bis(34, 300);
    EXPECT_TRUE(folgt(764, 32));
    EXPECT_EQ(jetzt(), (stand{980, 60, 0, 1, 1, 0, 0, 0}));
    EXPECT_EQ(ab(751), (klaenge{"stop=all", "play=win_nehmen", "play=ausspielung_pot_sound"} +
                           muenzen(61) + klaenge{"stop=all", "play=win_nehmen"}));
    EXPECT_TRUE(lampe_an(a, &gesicht::serie_blue));

    // Every game of the series is free and a jumbo game: reel 2 spins again
    // when it shows no line, the backgrounds are blue.
    const double spiele = a.spiele;
    for (int n = 1; n <= 60; ++n) {
        spiel(kein_gewinn(), true);
        bis(40, 5);
        EXPECT_TRUE(lampe_an(a, &gesicht::bg_mitte_blue_2)) << n;
        bis(33, 300);
        EXPECT_TRUE(folgt(81, 69)) << n;
        const klaenge k = ab(36);
        EXPECT_EQ(std::count(k.begin(), k.end(), "play=walzen_neustart"), 1) << n;
        EXPECT_EQ(a.coins.lesen(), 980) << n;
        EXPECT_EQ(a.sonderspiele.lesen(), 60 - n) << n;
        EXPECT_EQ(a.mjs_sonderspiele, n < 60 ? 1 : 0) << n;
        EXPECT_EQ(a.jumbo_sonderspiele, n < 60 ? 1 : 0) << n;
        if (HasFailure()) break;
    }
    EXPECT_EQ(a.spiele, spiele + 60);
    bis(34, 2);
    EXPECT_FALSE(lampe_an(a, &gesicht::serie_blue));

    // The game after the series' last one that won nothing is still free; the next one pays.
    spiel(kein_gewinn());
    bis(33, 300);
    EXPECT_FALSE(folgt(81, 69)) << "no jumbo game any more";
    EXPECT_EQ(a.coins.lesen(), 980);
    spiel(kein_gewinn());
    bis(33, 300);
    EXPECT_EQ(jetzt(), (stand{960, 0, 0, 0, 0, 0, 0, 0}));
    bleibt_im_leerlauf();
}

// --- losses ----------------------------------------------------------------------------------

TEST_F(ganze_spiele, zeile_40_direkt_verloren_zahlt_nichts) {
    einschalten({.pot_1 = 1});
    spiel(zeile("40"));
    bis(200, 200);
    EXPECT_TRUE(folgt(86, 106));
    EXPECT_TRUE(folgt(133, 185)) << "no light and no draw";
    reihe(verliert);
    rssRisiko_R(a);
    EXPECT_EQ(takt(), 201);
    EXPECT_EQ(takt(), 231);
    bis(33, 20);
    EXPECT_TRUE(folgt(239, 33));
    EXPECT_EQ(jetzt(), (stand{980, 0, 0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(ab(231), (klaenge{"stop=all", "play=lose"}));
    EXPECT_TRUE(lampe_an(a, &gesicht::a00_rechts_on)) << "the loss lamp stays lit in idle";
    for (gesicht_feld l : leiterlampen) EXPECT_FALSE(lampe_an(a, l));
    spiel(kein_gewinn());
    EXPECT_FALSE(lampe_an(a, &gesicht::a00_rechts_on)) << "until the next game starts";
    bis(33, 200);
    EXPECT_EQ(a.coins.lesen(), 960);
    bleibt_im_leerlauf();
}

// Lost at 50 mjs games into the right jumbo section, lost there at 20 jumbo
// games into the special games, and 3 of them taken; the feature's music plays
// on through both falls.
TEST_F(ganze_spiele, glimmo_faellt_ueber_die_jumbo_auf_3_sonderspiele) {
    einschalten({.pot_2 = 3});
    spiel(zeile("20"));
    rssAutomatik(a);
    reihe(zieht(99));  // the red panel
    reihe(zieht(99));  // the green panel
    reihe(zieht(96));  // the top lamp
    reihe(zieht(1));   // 50 mjs games
    bis(690, 900);
    EXPECT_TRUE(folgt(494, 565)) << "the drawn top lamp leads into the glimmo feature";
    reihe(verliert);
    rssRisiko_R(a);
    EXPECT_EQ(takt(), 691);
    EXPECT_EQ(takt(), 740);
    bis(748, 10);
    EXPECT_EQ(takt(), 495);
    EXPECT_EQ(a.risiko_vorgabe, 20001);
    EXPECT_FALSE(lampe_an(a, &gesicht::glimmo_rechts_on));
    reihe(verliert);
    rssRisiko_R(a);
    EXPECT_EQ(takt(), 496);
    EXPECT_EQ(takt(), 535);
    bis(545, 12);
    EXPECT_EQ(takt(), 358);
    EXPECT_EQ(a.risiko_vorgabe, 300);
    rssStop(a);
    EXPECT_EQ(takt(), 359);
    EXPECT_EQ(takt(), 400);
    bis(33, 100);
    EXPECT_TRUE(folgt(409, 32));
    EXPECT_EQ(jetzt(), (stand{980, 3, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ab(565), (klaenge{"stop=all", "play=festvolk", "loop=House_is_it",
                                "play=ausspielung_stop", "play=risiko_1a", "play=lose",
                                "play=risiko_1a", "play=lose", "play=risiko_1a", "stop=all",
                                "play=win_nehmen"} +
                        muenzen(4)));
    bleibt_im_leerlauf();
}

// --- five suns -------------------------------------------------------------------------------

TEST_F(ganze_spiele, fuenf_sonnen_zahlen_150_mjs_auf_einmal) {
    einschalten({.pot_1 = 4, .pot_2 = 2, .pot_3 = 1});
    spiel(sonnen(2, 2, true));
    rssAutomatik(a);
    bis(751);
    EXPECT_TRUE(folgt(1243, 1261));
    EXPECT_TRUE(folgt(1261, 751));
    bis(760, 20);
    EXPECT_TRUE(lampe_an(a, &gesicht::a00_on)) << "the loss lamps of the sun win stay lit";
    EXPECT_TRUE(lampe_an(a, &gesicht::a00_rechts_on));
    bis(33, 600);
    EXPECT_TRUE(folgt(764, 32));
    EXPECT_EQ(jetzt(), (stand{980, 150, 0, 1, 1, 0, 0, 0}));
    EXPECT_EQ(ab(36), (walzen_stopps +
                           klaenge{"stop=all", "play=win_nehmen", "play=ausspielung_pot_sound"} +
                           muenzen(151) + klaenge{"stop=all", "play=win_nehmen"}))
        << "no pot music before the award";
    bleibt_im_leerlauf();
}

// --- the start-button draw at 6 right special games --------------------------------------------

struct knopf_fall {
    const char* name;
    bool drei_sonnen;     // reached by three suns, else by a line of 20s and the red panel
    klaenge ab_ziehung;   // the sounds from the draw's first step to the idle loop
};

void PrintTo(const knopf_fall& f, std::ostream* os) { *os << f.name; }

const klaenge knopf_nahme = klaenge{"play=ausspielung_stop", "play=risiko_1a", "stop=all",
                                    "play=win_nehmen", "loop=win_20"} +
                            muenzen(21) + klaenge{"stop=all", "play=win_nehmen"};

const knopf_fall knopf_faelle[] = {
    {"nach_zeile_20", false,
     klaenge{"stop=all", "play=ausspielung_start_knopf", "loop=ausspielung_4"} + knopf_nahme},
    {"nach_drei_sonnen", true, klaenge{"play=ausspielung_start_knopf"} + knopf_nahme},
};

class startknopf : public ganze_spiele, public ::testing::WithParamInterface<knopf_fall> {};

TEST_P(startknopf, angebot_bei_6_genommen_und_der_gezogene_jumbo_preis_bezahlt) {
    const knopf_fall& f = GetParam();
    einschalten({.pot_1 = 2, .pot_2 = 2, .pot_3 = 2});
    spiel(f.drei_sonnen ? sonnen(1, 1, true) : zeile("20"));
    rssAutomatik(a);
    if (!f.drei_sonnen) reihe(zieht(99));  // the red panel
    reihe(zieht(71));                      // 6 special games
    reihe(zieht(97));                      // the start-button draw: 20 jumbo games
    bis(363, 600);
    EXPECT_EQ(a.knopf_ausspielung, 1);
    for (int n = 0; n < 8 && a.button_start != 1; ++n) takt();
    ASSERT_EQ(a.button_start, 1) << "the offer makes Start live";
    EXPECT_TRUE(lampe_an(a, &gesicht::knopf_start_rechts_on));
    rssStart(a);
    bis(1402, 10);
    EXPECT_EQ(a.risiko_vorgabe, 0) << "the 6 games are given up";
    bis(1479, 100);
    EXPECT_TRUE(folgt(1468, 1469)) << "the light runs out unstopped";
    EXPECT_EQ(a.risiko_vorgabe, 20001);
    EXPECT_EQ(takt(), 494);
    EXPECT_EQ(takt(), 495);
    rssStop(a);
    EXPECT_EQ(takt(), 496);
    EXPECT_EQ(takt(), 550);
    bis(33, 300);
    EXPECT_TRUE(folgt(563, 32));
    EXPECT_EQ(jetzt(), (stand{980, 20, 15, 1, 0, 0, 0, 0}));
    EXPECT_EQ(ab(1402), f.ab_ziehung);
    bleibt_im_leerlauf();
}

INSTANTIATE_TEST_SUITE_P(ganz, startknopf, ::testing::ValuesIn(knopf_faelle),
                         [](const auto& info) { return std::string(info.param.name); });

// --- roads through the left ladder ---------------------------------------------------------

bool linke_leiter_da() { return die_schritt_tabelle()[765] != nullptr; }

TEST_F(ganze_spiele, linke_leiter_zeile_30_licht_vom_risiko_gestoppt_und_die_cent_genommen) {
    einschalten();
    spiel(zeile("30"));
    rssAutomatik(a);
    bis(765);
    EXPECT_TRUE(folgt(86, 765));
    EXPECT_EQ(a.risiko_vorgabe, 30);
    EXPECT_EQ(a.risikoleiter, 1);
    if (!linke_leiter_da()) GTEST_SKIP() << "left ladder";
    bis(799, 100);
    reihe(verliert);
    reihe(zieht(71));  // 120 cents
    rssRisiko_R(a);
    EXPECT_EQ(takt(), 800);
    EXPECT_EQ(takt(), 843);
    EXPECT_EQ(a.risiko_vorgabe, 120);
    bis(864, 20);
    rssStop(a);
    EXPECT_EQ(takt(), 865);
    EXPECT_EQ(takt(), 900);
    bis(33, 100);
    EXPECT_TRUE(folgt(909, 33));
    EXPECT_EQ(jetzt(), (stand{1100, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ab(36), (walzen_stopps + klaenge{"play=ausspielung_start_links",
                                               "loop=ausspielung_1", "play=ausspielung_stop",
                                               "play=risiko_3a", "stop=all", "play=win_nehmen"} +
                           muenzen(13)));
    bleibt_im_leerlauf();
}

TEST_F(ganze_spiele, linke_leiter_gewinn_im_sonderspiel_bei_200_genommen) {
    einschalten({.sonderspiele = 5});
    spiel(zeile("20"));
    rssAutomatik(a);
    bis(765);
    EXPECT_TRUE(folgt(86, 765));
    EXPECT_EQ(a.risiko_vorgabe, 200);
    EXPECT_EQ(a.risikoleiter, 0);
    EXPECT_EQ(a.sonderspiele.lesen(), 4);
    if (!linke_leiter_da()) GTEST_SKIP() << "left ladder";
    bis(869, 100);
    EXPECT_TRUE(folgt(792, 844)) << "no light and no draw";
    rssStop(a);
    EXPECT_EQ(takt(), 870);
    EXPECT_EQ(takt(), 900);
    bis(33, 100);
    EXPECT_TRUE(folgt(909, 33));
    EXPECT_EQ(jetzt(), (stand{1180, 4, 0, 0, 0, 0, 0, 0}));
    bleibt_im_leerlauf();
}

}  // namespace
}  // namespace glimmo
