// The pot lines: suns fill them lamp by lamp with a falling light and its
// tones, full lines light their lightning pairs, three full lines lead to the
// pot jackpot, a sun win empties them.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "base_game/walzenregeln.h"
#include "machine/schritte.h"
#include "tests/ergebnis_lauf.h"

namespace glimmo::ergebnis_test {
namespace {

using linien = std::array<int32_t, 3>;

// A column's lamps from the bottom: rows 5 to 1, then its jackpot lamp.
std::array<std::string, 6> spalte(int k) {
    const std::string p = "pot_" + std::to_string(k) + "_";
    return {p + "5_on", p + "4_on", p + "3_on", p + "2_on", p + "1_on",
            "pot_jackpot_" + std::to_string(k) + "_on"};
}

class pot_linien : public ergebnis_lauf {
protected:
    void setze_linien(const linien& l) {
        a.pot_line_1 = l[0];
        a.pot_line_2 = l[1];
        a.pot_line_3 = l[2];
    }
    linien lies_linien() const { return {a.pot_line_1, a.pot_line_2, a.pot_line_3}; }
    void setze_w(const std::array<const char*, 5>& w) {
        a.w1 = w[0];
        a.w2 = w[1];
        a.w3 = w[2];
        a.w4 = w[3];
        a.w5 = w[4];
    }
    // Column k's lamps lit, as positions counted from the bottom.
    std::vector<int> lit_spalte(int k) {
        std::vector<int> v;
        const auto namen = spalte(k);
        for (int p = 1; p <= 6; ++p)
            if (an(namen[static_cast<size_t>(p - 1)])) v.push_back(p);
        return v;
    }
};

struct pot_fall {
    const char* name;
    linien angezeigt;  // what the idle display showed
    linien vorher;     // the lines on entry
    std::array<const char*, 5> w;  // w1 .. w5
    linien nachher;
    std::vector<ton_am_schritt> toene;
    std::vector<int32_t> weg;      // the steps of the phase, its target last
    bool blitz_links, blitz_rechts;
    const char* blinken;           // "alt": what the last game left
    bool blitz_vorher = false;     // the lightning lamps lit on entry
};

void PrintTo(const pot_fall& f, std::ostream* os) { *os << f.name; }

// The steps of one unit of line s.
std::vector<int32_t> einheit(int32_t s) { return schritte(s, s + 8); }

const pot_fall pot_faelle[] = {
    {"keine_sonne", {2, 0, 4}, {2, 0, 4}, {"20", "30", "40", "60", "80"}, {2, 0, 4}, {},
     {1262, 1272, 1281, 1282, 1292, 1301, 1302, 86}, false, false, "alt"},
    {"leere_linie_nimmt_sechs_toene", {0, 0, 0}, {0, 0, 0}, {"pot", "30", "40", "60", "80"},
     {1, 0, 0},
     {{1274, klang::pot_1s}, {1275, klang::pot_2s}, {1276, klang::pot_3s},
      {1277, klang::pot_4s}, {1278, klang::pot_5s}, {1279, klang::pot_6s}},
     und(und({1262}, einheit(1272)), {1281, 1282, 1292, 1301, 1302, 86}), false, false, "pot"},
    {"linie_fuenf_voll_mit_einer_sonne_uebrig", {5, 0, 0}, {5, 0, 0},
     {"pot", "pot", "40", "60", "80"}, {6, 0, 0}, {{1274, klang::pot_1s}},
     und(und({1262}, einheit(1272)), {1272, 1281, 1282, 1292, 1301, 1302, 86}), true, false,
     "pot"},
    {"volle_linie_nimmt_keine_sonne", {6, 3, 0}, {6, 3, 0}, {"pot", "30", "40", "60", "80"},
     {6, 3, 0}, {}, {1262, 1272, 1281, 1282, 1292, 1301, 1302, 86}, true, false, "alt"},
    {"linie_zwei_eine_einheit", {0, 2, 0}, {0, 2, 0}, {"20", "30", "40", "60", "pot"},
     {0, 3, 0},
     {{1284, klang::pot_1s}, {1285, klang::pot_2s}, {1286, klang::pot_3s},
      {1287, klang::pot_4s}},
     und(und({1262, 1272, 1281}, einheit(1282)), {1291, 1292, 1301, 1302, 86}), false, false,
     "pot"},
    {"linie_zwei_voll_ohne_blitz", {0, 5, 0}, {0, 5, 0}, {"20", "30", "40", "60", "pot"},
     {0, 6, 0}, {{1284, klang::pot_1s}},
     und(und({1262, 1272, 1281}, einheit(1282)), {1291, 1292, 1301, 1302, 86}), false, false,
     "pot"},
    {"linie_drei_zwei_einheiten_bis_voll", {0, 6, 4}, {0, 6, 4},
     {"20", "30", "pot", "pot", "80"}, {0, 6, 6},
     {{1294, klang::pot_1s}, {1295, klang::pot_2s}, {1294, klang::pot_1s}},
     und(und(und({1262, 1272, 1281, 1282}, einheit(1292)), einheit(1292)), {1301, 1302, 86}),
     false, true, "pot"},
    {"jackpot_vor_liniengewinn", {6, 6, 5}, {6, 6, 5}, {"30", "20", "pot", "30", "30"},
     {6, 6, 6}, {{1294, klang::pot_1s}},
     und(und({1262, 1272, 1281, 1282}, einheit(1292)), {1301, 1302, 1312}), true, true, "pot"},
    {"sonnengewinn_leert_alle_linien", {3, 2, 6}, {-1, -1, -1}, {"pot", "30", "pot", "60", "pot"},
     {0, 0, 0}, {}, {1262, 1303, 1304, 86}, false, false, "pot", true},
    {"linie_ausserhalb_des_bereichs", {40, 0, 0}, {40, 0, 0}, {"pot", "30", "40", "60", "80"},
     {41, 0, 0}, {{1274, klang::pot_1s}},
     und(und({1262}, einheit(1272)), {1281, 1282, 1292, 1301, 1302, 86}), false, false, "pot"},
};

class pot_linien_fall : public pot_linien, public ::testing::WithParamInterface<pot_fall> {};

TEST_P(pot_linien_fall, fuellt_die_linien) {
    const pot_fall& f = GetParam();
    setze_linien(f.angezeigt);
    pot_anzeige(a);
    lampen(a, blitzlampen, f.blitz_vorher);
    setze_linien(f.vorher);
    setze_w(f.w);
    a.blinken = "alt";
    a.button_stop = 1;

    betrete(1262);
    // The fields as the last step of the phase leaves them, before its target acts.
    ASSERT_GE(f.weg.size(), 2u);
    ASSERT_TRUE(bis(f.weg[f.weg.size() - 2], 100));
    EXPECT_EQ(lies_linien(), f.nachher);
    EXPECT_EQ(toene, f.toene);
    EXPECT_EQ(schleifen_und_stopps, 0);
    EXPECT_EQ(a.blinken, f.blinken);
    EXPECT_EQ(a.button_stop, 0);
    for (int k = 1; k <= 3; ++k) {
        std::vector<int> soll;
        for (int p = 1; p <= 6 && p <= f.nachher[static_cast<size_t>(k - 1)]; ++p) soll.push_back(p);
        EXPECT_EQ(lit_spalte(k), soll) << "column " << k << " lit from the bottom";
    }
    EXPECT_EQ(an("blitz_2a_on"), f.blitz_links);
    EXPECT_EQ(an("blitz_5a_on"), f.blitz_links);
    EXPECT_EQ(an("blitz_1a_on"), f.blitz_rechts);
    EXPECT_EQ(an("blitz_6a_on"), f.blitz_rechts);
    EXPECT_EQ(anzahl_an(pfeile), 0u);
    EXPECT_EQ(a.start_game, 1);
    takt();
    EXPECT_EQ(weg, f.weg);
}

INSTANTIATE_TEST_SUITE_P(pot_linien, pot_linien_fall, ::testing::ValuesIn(pot_faelle),
                         [](const auto& info) { return std::string(info.param.name); });

// The falling light of one unit onto a line of two: it lights each lamp it
// reaches and darkens the one it leaves while that lies above the new count.
TEST_F(pot_linien, das_licht_faellt_auf_den_stapel) {
    setze_linien({2, 0, 0});
    pot_anzeige(a);
    setze_w({"pot", "30", "40", "60", "80"});
    betrete(1262);
    ASSERT_EQ(takt(), 1272);
    EXPECT_TRUE(an("pfeil_1_on"));
    EXPECT_EQ(a.pot_line_1, 3);
    ASSERT_EQ(takt(), 1273);
    const std::vector<std::vector<int>> soll = {
        {1, 2, 6}, {1, 2, 5}, {1, 2, 4}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}};
    for (const std::vector<int>& s : soll) {
        const int32_t n = takt();
        EXPECT_EQ(lit_spalte(1), s) << "step " << n;
    }
    EXPECT_EQ(toene, (std::vector<ton_am_schritt>{{1274, klang::pot_1s},
                                                  {1275, klang::pot_2s},
                                                  {1276, klang::pot_3s},
                                                  {1277, klang::pot_4s}}));
    ASSERT_TRUE(bis(1282));
    EXPECT_FALSE(an("pfeil_1_on")) << "the next line step darkens the arrows";
}

// In special games the reel run goes on to the evaluation: the lines neither
// fill nor empty.
TEST_F(pot_linien, sonderspiele_ueberspringen_die_phase) {
    if (!die_schritt_tabelle()[85]) GTEST_SKIP() << "the reel run is not in this build";
    for (const double s : {0.0, 3.0}) {
        SCOPED_TRACE(s);
        a.sonderspiele.setzen(s);
        setze_linien({2, 2, 2});
        setze_position(a, 1, 0);  // w1 "pot", w2 "30"
        setze_position(a, 2, 1);  // w5 "20"
        setze_position(a, 3, 2);  // w3 "20", w4 "30"
        betrete(85);
        EXPECT_EQ(takt(), s == 0 ? 1262 : 86);
        EXPECT_EQ(lies_linien(), (linien{2, 2, 2}));
    }
}

}  // namespace
}  // namespace glimmo::ergebnis_test
