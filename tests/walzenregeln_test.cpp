// The reel strips, the gold pattern, the rows and win positions, and the line,
// sun and gold rules, checked against the machine's fixed reel table.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "machine/walzen.h"
#include "base_game/walzenregeln.h"

namespace glimmo {
namespace {

// The fixed reel table: reel 1, reel 2, reel 3 and the gold pattern under reel 2.
struct tabellen_zeile {
    const char* w1;
    const char* w2;
    const char* w3;
    const char* muster;
};
constexpr tabellen_zeile reel_tabelle[24] = {
    {"pot", "pot", "pot", "gold"},  // 0
    {"pot", "80", "pot", ""},       // 1
    {"30", "20", "30", "gold"},     // 2
    {"80", "120", "20", ""},        // 3
    {"20", "30", "30", "gold"},     // 4
    {"40", "40", "120", ""},        // 5
    {"30", "20", "30", "gold"},     // 6
    {"40", "200", "pot", ""},       // 7
    {"20", "30", "30", "gold"},     // 8
    {"200", "60", "160", ""},       // 9
    {"30", "20", "30", "gold"},     // 10
    {"pot", "120", "20", ""},       // 11
    {"20", "pot", "60", "gold"},    // 12
    {"60", "40", "pot", ""},        // 13
    {"30", "20", "40", "gold"},     // 14
    {"pot", "200", "30", ""},       // 15
    {"20", "30", "20", "gold"},     // 16
    {"120", "80", "30", ""},        // 17
    {"30", "20", "200", "gold"},    // 18
    {"40", "120", "30", ""},        // 19
    {"pot", "30", "20", "gold"},    // 20
    {"20", "160", "30", ""},        // 21
    {"160", "20", "80", "gold"},    // 22
    {"30", "60", "20", ""},         // 23
};

constexpr const char* alle_symbole[9] = {"pot", "20", "30", "40", "60", "80", "120", "160", "200"};

// The table's entry of reel `walze` at strip index `i`.
std::string eintrag(int walze, int i) {
    const auto& z = reel_tabelle[i];
    return walze == 1 ? z.w1 : walze == 2 ? z.w2 : z.w3;
}

// The strip index of row r at position p: the strip runs down, 0 follows 23.
int reihe_bei(int p, int r) { return (p + r - 1) % 24; }

// The row fields of each reel, row 1 first.
struct reihen_felder {
    int walze;
    ganz walzen_felder::* felder[4];
};
constexpr reihen_felder reihen_der_walzen[] = {
    {1, {&walzen_felder::pos_1, &walzen_felder::zufall_1a, &walzen_felder::zufall_1b,
         &walzen_felder::zufall_1c}},
    {2, {&walzen_felder::pos_2, &walzen_felder::zufall_2a, &walzen_felder::zufall_2b, nullptr}},
    {3, {&walzen_felder::pos_3, &walzen_felder::zufall_3a, &walzen_felder::zufall_3b,
         &walzen_felder::zufall_3c}},
};

// Strips as set at start-up, and the win-position fields.
class Walzen : public ::testing::Test {
protected:
    Walzen() { setze_streifen(f); }

    // Sets the three positions and reads the win positions with the field.
    void stelle(int p1, int p2, int p3) {
        setze_position(f, 1, p1);
        setze_position(f, 2, p2);
        setze_position(f, 3, p3);
        lies_gewinnpositionen(z, f, true);
    }

    walzen_felder f;
    zustand z;
};

TEST_F(Walzen, StreifenUndMusterFolgenDerTabelle) {
    for (int i = 0; i < 24; ++i) {
        SCOPED_TRACE(i);
        const auto& zeile = reel_tabelle[i];
        EXPECT_EQ(walze_1_daten[i], zeile.w1);
        EXPECT_EQ(walze_2_daten[i], zeile.w2);
        EXPECT_EQ(walze_3_daten[i], zeile.w3);
        EXPECT_EQ(f.walze_1[i], zeile.w1);
        EXPECT_EQ(f.walze_2[i], zeile.w2);
        EXPECT_EQ(f.walze_3[i], zeile.w3);
        EXPECT_EQ(f.muster[i], zeile.muster);
        EXPECT_EQ(f.muster[i], i % 2 == 0 ? "gold" : "");
    }
}

TEST_F(Walzen, EigenschaftenDerStreifen) {
    const std::set<int> sonnen_erwartet[3] = {{0, 1, 11, 15, 20}, {0, 12}, {0, 1, 7, 13}};
    const streifen* streifen_der[3] = {&f.walze_1, &f.walze_2, &f.walze_3};
    for (int w = 0; w < 3; ++w) {
        SCOPED_TRACE(w + 1);
        const streifen& s = *streifen_der[w];
        std::set<int> sonnen;
        for (int i = 0; i < 24; ++i)
            if (s[i] == "pot") sonnen.insert(i);
        EXPECT_EQ(sonnen, sonnen_erwartet[w]);
        for (const char* sym : alle_symbole)
            EXPECT_NE(std::find(s.begin(), s.end(), sym), s.end()) << sym;
        for (const std::string& sym : s) EXPECT_GE(symbol_nr(sym), 0) << sym;
    }
    for (int i = 0; i < 24; ++i) {
        const std::string& s = f.walze_2[i];
        const bool klein = s == "pot" || s == "20" || s == "30";
        EXPECT_EQ(klein, i % 2 == 0) << "reel 2 index " << i << " holds " << s;
    }
}

TEST_F(Walzen, ReihenFolgenDerPosition) {
    for (const auto& rw : reihen_der_walzen)
        for (int p = 0; p < 24; ++p) {
            setze_position(f, rw.walze, p);
            for (int r = 1; r <= reihen_der_walze(rw.walze); ++r) {
                SCOPED_TRACE(testing::Message() << "reel " << rw.walze << " pos " << p << " row " << r);
                EXPECT_EQ(f.*rw.felder[r - 1], reihe_bei(p, r));
                EXPECT_EQ(reihen_index(f, rw.walze, r), reihe_bei(p, r));
                EXPECT_EQ(reihen_symbol(f, rw.walze, r), eintrag(rw.walze, reihe_bei(p, r)));
            }
        }
    EXPECT_EQ(reihen_der_walze(1), 4);
    EXPECT_EQ(reihen_der_walze(2), 3);
    EXPECT_EQ(reihen_der_walze(3), 4);
}

TEST_F(Walzen, Position23LaeuftUeberIndex0) {
    setze_position(f, 2, 5);
    setze_position(f, 3, 9);
    setze_position(f, 1, 23);
    EXPECT_EQ(f.pos_1, 23);
    EXPECT_EQ(f.zufall_1a, 0);
    EXPECT_EQ(f.zufall_1b, 1);
    EXPECT_EQ(f.zufall_1c, 2);
    // The other reels keep their rows.
    EXPECT_EQ(f.zufall_2a, 6);
    EXPECT_EQ(f.zufall_3c, 12);

    setze_position(f, 2, 23);
    EXPECT_EQ(f.pos_2, 23);
    EXPECT_EQ(f.zufall_2a, 0);
    EXPECT_EQ(f.zufall_2b, 1);

    setze_position(f, 3, 23);
    EXPECT_EQ(f.pos_3, 23);
    EXPECT_EQ(f.zufall_3a, 0);
    EXPECT_EQ(f.zufall_3b, 1);
    EXPECT_EQ(f.zufall_3c, 2);
    EXPECT_EQ(f.zufall_1c, 2);
}

TEST_F(Walzen, GewinnpositionenVonDenStreifen) {
    for (int p = 0; p < 24; ++p) {
        const int p2 = (p + 7) % 24, p3 = (p + 13) % 24;
        SCOPED_TRACE(p);
        stelle(p, p2, p3);
        EXPECT_EQ(z.w1, eintrag(1, reihe_bei(p, 2)));
        EXPECT_EQ(z.w2, eintrag(1, reihe_bei(p, 3)));
        EXPECT_EQ(z.w3, eintrag(3, reihe_bei(p3, 2)));
        EXPECT_EQ(z.w4, eintrag(3, reihe_bei(p3, 3)));
        EXPECT_EQ(z.w5, eintrag(2, reihe_bei(p2, 2)));
        EXPECT_EQ(z.feld, reel_tabelle[reihe_bei(p2, 2)].muster);
    }
    // Without the field, `feld` stays as it was.
    z.feld = "alt";
    setze_position(f, 2, 0);
    lies_gewinnpositionen(z, f, false);
    EXPECT_EQ(z.w5, "80");
    EXPECT_EQ(z.feld, "alt");
}

TEST_F(Walzen, SonnenInDenGewinnreihen) {
    std::set<int> zwei_auf_1, zwei_auf_3, sonne_in_w5;
    for (int p = 0; p < 24; ++p) {
        stelle(p, p, p);
        if (z.w1 == "pot" && z.w2 == "pot") zwei_auf_1.insert(p);
        if (z.w3 == "pot" && z.w4 == "pot") zwei_auf_3.insert(p);
        if (z.w5 == "pot") sonne_in_w5.insert(p);
    }
    EXPECT_EQ(zwei_auf_1, std::set<int>{23});
    EXPECT_EQ(zwei_auf_3, std::set<int>{23});
    EXPECT_EQ(sonne_in_w5, (std::set<int>{11, 23}));
}

// Five win positions and what the rules make of them.
struct gewinnbild {
    const char* w1;
    const char* w2;
    const char* w3;
    const char* w4;
    const char* w5;
};

void setze(zustand& z, const gewinnbild& g) {
    z.w1 = g.w1;
    z.w2 = g.w2;
    z.w3 = g.w3;
    z.w4 = g.w4;
    z.w5 = g.w5;
}

std::string bild_text(const gewinnbild& g) {
    return std::string(g.w1) + "," + g.w2 + "," + g.w3 + "," + g.w4 + "," + g.w5;
}

TEST(Linienregel, Faelle) {
    struct fall {
        gewinnbild g;
        const char* linie;
    };
    const fall faelle[] = {
        {{"20", "40", "20", "60", "20"}, "20"},      // upper rows, value in w5
        {{"40", "200", "30", "200", "200"}, "200"},  // lower rows
        {{"160", "20", "40", "160", "160"}, "160"},  // crossed rows
        {{"80", "20", "80", "20", "pot"}, "80"},     // 20 and 80 both form: the higher counts
        {{"20", "200", "200", "20", "pot"}, "200"},
        {{"120", "20", "30", "20", "20"}, "20"},     // only the value in w5 forms
        {{"40", "20", "60", "40", "pot"}, "40"},     // the sun in w5 stands in
        {{"pot", "30", "30", "pot", "pot"}, "30"},
        {{"pot", "pot", "60", "60", "60"}, ""},      // suns on reel 1 stand in for nothing
        {{"60", "20", "pot", "pot", "60"}, ""},      // nor on reel 3
        {{"pot", "20", "30", "pot", "30"}, ""},
        {{"pot", "pot", "pot", "pot", "pot"}, ""},   // "pot" is never a line value
        {{"pot", "40", "pot", "60", "pot"}, ""},
        {{"20", "40", "20", "60", "30"}, ""},        // no value in w5
        {{"20", "30", "40", "60", "80"}, ""},        // no line at all
        {{"30", "30", "40", "40", "pot"}, ""},       // reels 1 and 3 disagree
    };
    zustand z;
    for (const auto& c : faelle) {
        setze(z, c.g);
        EXPECT_EQ(linienwert(z), c.linie) << bild_text(c.g);
    }
}

TEST(Sonnenregel, Faelle) {
    struct fall {
        gewinnbild g;
        int32_t sonnen;
        int32_t code;
    };
    const fall faelle[] = {
        // five suns
        {{"pot", "pot", "pot", "pot", "pot"}, 5, 10},
        // four with a sun in w5: the in-line test holds too and is replaced
        {{"pot", "pot", "pot", "20", "pot"}, 4, 3},
        {{"30", "pot", "pot", "pot", "pot"}, 4, 3},
        // four, all in w1..w4
        {{"pot", "pot", "pot", "pot", "20"}, 4, 0},
        // three in line: one on reel 1, one on reel 3, one in w5
        {{"pot", "30", "pot", "40", "pot"}, 3, 4},
        {{"pot", "30", "30", "pot", "pot"}, 3, 4},
        {{"80", "pot", "pot", "20", "pot"}, 3, 4},
        {{"20", "pot", "30", "pot", "pot"}, 3, 4},
        // three, the other two on the same reel
        {{"pot", "pot", "30", "20", "pot"}, 3, 0},
        {{"20", "30", "pot", "pot", "pot"}, 3, 0},
        // three or more without a sun in w5
        {{"pot", "20", "pot", "pot", "30"}, 3, 0},
        {{"pot", "pot", "pot", "60", "20"}, 3, 0},
        // fewer than three
        {{"pot", "20", "30", "40", "pot"}, 2, 0},
        {{"20", "30", "30", "pot", "pot"}, 2, 0},
        {{"pot", "20", "pot", "40", "30"}, 2, 0},
        {{"20", "30", "40", "60", "pot"}, 1, 0},
        {{"20", "30", "40", "60", "80"}, 0, 0},
    };
    zustand z;
    for (const auto& c : faelle) {
        setze(z, c.g);
        zaehle_sonnen(z);
        EXPECT_EQ(z.sonnen, c.sonnen) << bild_text(c.g);
        EXPECT_EQ(sonnenregel(z), c.code) << bild_text(c.g);
    }
}

TEST(Sonnenregel, SonnengewinnErsetztDenLiniengewinn) {
    for (int32_t code : {4, 3, 10}) {
        SCOPED_TRACE(code);
        zustand z;
        setze(z, {"pot", "30", "30", "pot", "pot"});
        ASSERT_EQ(linienwert(z), "30");
        // What a line win of 30 leaves behind, and filled pot lines.
        z.blinken = "30";
        z.risiko_vorgabe = 7;
        z.risikoleiter = 1;
        z.pot_line_1 = 3;
        z.pot_line_2 = 6;
        z.pot_line_3 = 0;
        sonnengewinn(z, code);
        EXPECT_EQ(z.blinken, "pot");
        EXPECT_EQ(z.risiko_vorgabe, 0);
        EXPECT_EQ(z.risikoleiter, code);
        EXPECT_EQ(z.pot_line_1, -1);
        EXPECT_EQ(z.pot_line_2, -1);
        EXPECT_EQ(z.pot_line_3, -1);
    }
}

TEST_F(Walzen, GoldfeldGenauBeiKleinenWertenInW5) {
    for (int p = 0; p < 24; ++p) {
        SCOPED_TRACE(p);
        stelle(0, p, 0);
        const bool gold = f.zufall_2a % 2 == 0;
        const bool klein = z.w5 == "pot" || z.w5 == "20" || z.w5 == "30";
        EXPECT_EQ(goldfeld(f), gold);
        EXPECT_EQ(goldfeld(f), klein) << z.w5;
        EXPECT_EQ(z.feld, gold ? "gold" : "");
        if (z.w5 == "pot") {
            EXPECT_TRUE(goldfeld(f));
        }
    }
}

TEST_F(Walzen, SonneInW5OhneLinieLiegtAufGold) {
    // Reel 2 at 11 shows the sun in its win row; reels 1 and 3 give no line and no suns.
    stelle(2, 11, 3);
    ASSERT_EQ(z.w5, "pot");
    EXPECT_EQ(linienwert(z), "");
    zaehle_sonnen(z);
    EXPECT_EQ(z.sonnen, 1);
    EXPECT_EQ(sonnenregel(z), 0);
    EXPECT_TRUE(goldfeld(f));
    EXPECT_EQ(z.feld, "gold");
}

// The name of a picture id.
std::string name_von(asset_id id) { return std::string(bild_info(id).name); }

TEST(Symbolbilder, AlleVierundfuenfzigGibtEs) {
    constexpr const char* endungen[6] = {"_o", "_u", "_m", "_o_on", "_u_on", "_m_on"};
    std::set<asset_id> ids;
    for (const char* s : alle_symbole)
        for (const char* e : endungen) {
            const std::string name = std::string(s) + e;
            const auto id = bild_von(name);
            ASSERT_TRUE(id.has_value()) << name;
            EXPECT_EQ(bild_info(*id).frames, 1) << name;
            EXPECT_FALSE(bild_info(*id).clip) << name;
            ids.insert(*id);
        }
    EXPECT_EQ(ids.size(), 54u);
    EXPECT_EQ(std::set<std::string_view>(symbole.begin(), symbole.end()),
              std::set<std::string_view>(std::begin(alle_symbole), std::end(alle_symbole)));
    for (const char* kein : {"", "gold", "pot_m", "10"}) EXPECT_EQ(symbol_nr(kein), -1) << kein;
}

TEST(Symbolbilder, EndungNachWalzeUndReihe) {
    struct fall {
        int walze, reihe;
        const char* endung;
        const char* lit;  // nullptr: the row has no lit twin
    };
    const fall faelle[] = {
        {1, 1, "_o", nullptr}, {1, 2, "_o", "_o_on"}, {1, 3, "_u", "_u_on"}, {1, 4, "_u", nullptr},
        {2, 1, "_m", nullptr}, {2, 2, "_m", "_m_on"}, {2, 3, "_m", nullptr},
        {3, 1, "_o", nullptr}, {3, 2, "_o", "_o_on"}, {3, 3, "_u", "_u_on"}, {3, 4, "_u", nullptr},
    };
    for (const auto& c : faelle)
        for (const char* s : alle_symbole) {
            SCOPED_TRACE(testing::Message() << s << " reel " << c.walze << " row " << c.reihe);
            const int nr = symbol_nr(s);
            ASSERT_GE(nr, 0);
            EXPECT_EQ(reihen_endung(c.walze, c.reihe), c.endung);
            EXPECT_EQ(name_von(symbolbild(nr, c.walze, c.reihe, false)), std::string(s) + c.endung);
            if (c.lit) {
                EXPECT_EQ(name_von(symbolbild(nr, c.walze, c.reihe, true)), std::string(s) + c.lit);
            }
        }
}

TEST_F(Walzen, SonneInDerGewinnreiheVonWalze2) {
    setze_position(f, 2, 11);
    const std::string& s = reihen_symbol(f, 2, 2);
    ASSERT_EQ(s, "pot");
    EXPECT_EQ(name_von(symbolbild(symbol_nr(s), 2, 2, false)), "pot_m");
    EXPECT_EQ(name_von(symbolbild(symbol_nr(s), 2, 2, true)), "pot_m_on");
}

}  // namespace
}  // namespace glimmo
