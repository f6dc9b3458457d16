// The number rules: the store rule of integer fields, 32-bit sums, masked counters.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>

#include "kernel/zahl.h"

namespace glimmo {
namespace {

// Each rule is a table of named rows run through a fixture of its own, so every row becomes a
// separate test. The rows of the sum and counter tables carry a small function that acts on a
// fresh object, and the test then compares what the object reads. Reals are compared exactly,
// without tolerance, because restoring the exact value is part of the rule. The plain tests at the
// end cover the starting value and the decimal places.
constexpr double zwei_hoch_31 = 2147483648.0;
constexpr double zwei_hoch_32 = 4294967296.0;
constexpr int32_t ganz_min = std::numeric_limits<int32_t>::min();
constexpr int32_t ganz_max = std::numeric_limits<int32_t>::max();

// A failing case reports itself by its name.
template <class F>
    requires requires(const F& f) { f.name; }
// googletest finds this overload through the namespace of the row type, so it must stay in the
// same namespace as the row structs. The constraint keeps it away from types without a name
// member.
void PrintTo(const F& f, std::ostream* os) { *os << f.name; }

struct speicher_fall {
    // Becomes the last part of the test's name, so it must be unique within its table and hold
    // only letters, digits and underscores.
    const char* name;
    double wert;
    int32_t erwartet;
};

// Expected values drop the fraction toward zero, then reduce modulo 2^32 into the signed range.
// 3e9 gives 3000000000 - 4294967296 = -1294967296, and 2^32 - 0.5 is first cut to 4294967295, then
// wraps to -1. NaN and the infinities give 0.
const speicher_fall speicher_faelle[] = {
    {"null", 0.0, 0},
    {"minus_null", -0.0, 0},
    {"bruch_positiv", 2.9, 2},
    {"bruch_negativ", -2.9, -2},
    {"unter_eins", 0.999, 0},
    {"unter_minus_eins", -0.999, 0},
    {"groesster", 2147483647.0, ganz_max},
    {"kleinster", -2147483648.0, ganz_min},
    {"zwei_hoch_31", zwei_hoch_31, ganz_min},
    {"zwei_hoch_31_und_bruch", zwei_hoch_31 + 0.5, ganz_min},
    {"unter_kleinstem", -2147483649.0, ganz_max},
    {"zwei_hoch_32", zwei_hoch_32, 0},
    {"zwei_hoch_32_plus_2", zwei_hoch_32 + 2, 2},
    {"minus_zwei_hoch_32_minus_2", -zwei_hoch_32 - 2, -2},
    {"knapp_unter_zwei_hoch_32", zwei_hoch_32 - 0.5, -1},
    {"drei_milliarden", 3e9, -1294967296},
    {"minus_drei_milliarden", -3e9, 1294967296},
    {"billiarde_plus_7", 1000000000000007.0, -1530494969},
    {"minus_billiarde_plus_7", -1000000000000007.0, 1530494969},
    {"zwei_hoch_53_minus_1", 9007199254740991.0, -1},
    {"zehn_hoch_20", 1e20, 1661992960},
    {"minus_zehn_hoch_20", -1e20, -1661992960},
    {"zehn_hoch_300", 1e300, 0},
    {"groesste_zahl", std::numeric_limits<double>::max(), 0},
    {"nan", std::numeric_limits<double>::quiet_NaN(), 0},
    {"plus_unendlich", std::numeric_limits<double>::infinity(), 0},
    {"minus_unendlich", -std::numeric_limits<double>::infinity(), 0},
};

class speicherregel : public ::testing::TestWithParam<speicher_fall> {};

TEST_P(speicherregel, schneidet_zur_null_und_wickelt_bei_32_bit) {
    const speicher_fall& f = GetParam();
    EXPECT_EQ(ganzzahl(f.wert), f.erwartet);
    // Starts away from 0, so that a store which did nothing would fail in the rows that expect 0.
    ganz feld = 12345;
    feld = f.wert;
    EXPECT_EQ(int32_t{feld}, f.erwartet) << "a store into a ganz field takes the same rule";
    const ganz neu = f.wert;
    EXPECT_EQ(int32_t{neu}, f.erwartet) << "so does a ganz made from a real";
}

INSTANTIATE_TEST_SUITE_P(zahl, speicherregel, ::testing::ValuesIn(speicher_faelle),
                         [](const auto& info) { return std::string(info.param.name); });

// Relative changes of an integer field: the sum is stored by the store rule.
struct summen_fall {
    const char* name;
    int32_t anfang;
    // A function rather than an operand, since the rows differ in operator and in operand type,
    // whole or real.
    void (*aendere)(ganz&);
    int32_t erwartet;
};

// A real operand is not cut before the sum: 5 + -2.9 = 2.1 is stored as 2, whereas cutting -2.9 to
// -2 first would give 3. Subtracting the smallest value must also wrap, although its negation does
// not fit in 32 bits.
const summen_fall summen_faelle[] = {
    {"plus_eins_am_groessten", ganz_max, [](ganz& g) { g += 1; }, ganz_min},
    {"minus_eins_am_kleinsten", ganz_min, [](ganz& g) { g -= 1; }, ganz_max},
    {"inkrement_am_groessten", ganz_max, [](ganz& g) { ++g; }, ganz_min},
    {"dekrement_am_kleinsten", ganz_min, [](ganz& g) { --g; }, ganz_max},
    {"minus_kleinster", 5, [](ganz& g) { g -= ganz_min; }, ganz_min + 5},
    {"plus_kleinster_am_kleinsten", ganz_min, [](ganz& g) { g += ganz_min; }, 0},
    {"gewoehnlich", 40, [](ganz& g) { g += 2; }, 42},
    {"bruch_dazu", 5, [](ganz& g) { g += 2.9; }, 7},
    {"bruch_ab", 5, [](ganz& g) { g += -2.9; }, 2},
    {"bruch_abgezogen", 5, [](ganz& g) { g -= 2.9; }, 2},
    {"bruch_ueber_null", 1, [](ganz& g) { g -= 1.5; }, 0},
    {"reelle_summe_wickelt", 1, [](ganz& g) { g += 3e9; }, -1294967295},
    {"reelle_differenz_wickelt", -1, [](ganz& g) { g -= 3e9; }, 1294967295},
    {"nan_dazu", 7, [](ganz& g) { g += std::numeric_limits<double>::quiet_NaN(); }, 0},
};

class summenregel : public ::testing::TestWithParam<summen_fall> {};

TEST_P(summenregel, wickelt_bei_32_bit) {
    const summen_fall& f = GetParam();
    ganz g = f.anfang;
    f.aendere(g);
    EXPECT_EQ(int32_t{g}, f.erwartet);
}

INSTANTIATE_TEST_SUITE_P(zahl, summenregel, ::testing::ValuesIn(summen_faelle),
                         [](const auto& info) { return std::string(info.param.name); });

// The masked counters: held value = value + mask.
struct masken_fall {
    const char* name;
    void (*tue)(maskiert&);
    double gelesen;
    // The mask is left out here and added by the test, so the rows do not depend on its value.
    double gehalten_ohne_maske;
    bool null;
};

// The row that puts the bare mask into the held value sets 77 first, which shows that the old
// count is replaced and not added to.
const masken_fall masken_faelle[] = {
    {"neu_ist_null", [](maskiert&) {}, 0, 0, true},
    {"gesetzt_mit_maske", [](maskiert& m) { m.setzen(1000); }, 1000, 1000, false},
    {"gesetzt_null", [](maskiert& m) { m.setzen(250); m.setzen(0); }, 0, 0, true},
    {"relativ_behaelt_maske", [](maskiert& m) { m.setzen(1000); m.aendern(-20); }, 980, 980, false},
    {"relativ_auf_null",
     [](maskiert& m) {
         m.setzen(20);
         m.aendern(-10);
         m.aendern(-10);
     },
     0, 0, true},
    {"eins_zu_null_gibt_eins", [](maskiert& m) { m.aendern(1); }, 1, 1, false},
    {"gehalten_gleich_maske_ist_null",
     [](maskiert& m) { m.setzen(77); m.gehalten_setzen(zaehler_maske); }, 0, 0, true},
    {"gehalten_wie_gespeichert",
     [](maskiert& m) { m.gehalten_setzen(zaehler_maske + 12); }, 12, 12, false},
    {"unter_null", [](maskiert& m) { m.aendern(-10); }, -10, -10, false},
};

class maskenregel : public ::testing::TestWithParam<masken_fall> {};

TEST_P(maskenregel, lesen_setzen_aendern) {
    const masken_fall& f = GetParam();
    maskiert m;
    f.tue(m);
    EXPECT_EQ(m.lesen(), f.gelesen);
    EXPECT_EQ(m.gehalten(), f.gehalten_ohne_maske + zaehler_maske);
    EXPECT_EQ(m.ist_null(), f.null);
}

INSTANTIATE_TEST_SUITE_P(zahl, maskenregel, ::testing::ValuesIn(masken_faelle),
                         [](const auto& info) { return std::string(info.param.name); });

// A plain test can share the fixture's name because the table's tests run under zahl/maskenregel.
// It does not use the fixture.
TEST(maskenregel, anfangswert_wird_mit_maske_gehalten) {
    const maskiert credit{1000};
    EXPECT_EQ(credit.gehalten(), 1000 + zaehler_maske);
    EXPECT_EQ(credit.lesen(), 1000);
    EXPECT_TRUE(maskiert{0}.ist_null());
}

// Decimal places of a value as handed in, and a value brought back to them.
TEST(nachkommastellen, der_kuerzeste_text_der_zurueckliest) {
    // 1.5e-30 would need 31 places and gets alle_stellen, the same answer as NaN and infinity.
    const struct {
        double x;
        int8_t stellen;
    } faelle[] = {
        {0, 0}, {1000, 0}, {-20, 0}, {1e300, 0}, {12.34, 2}, {0.3, 1}, {-0.3, 1}, {31427.34, 2},
        {12.340000000000146, 15}, {1e-5, 5}, {1.5e-30, alle_stellen},
        {std::numeric_limits<double>::quiet_NaN(), alle_stellen},
        {std::numeric_limits<double>::infinity(), alle_stellen},
    };
    for (const auto& f : faelle) EXPECT_EQ(nachkommastellen(f.x), f.stellen) << f.x;
    // Taken alone, this value counts as 15 places (see the table), so the 2 has to come from the
    // numbers that went into it.
    EXPECT_EQ(auf_stellen(12.340000000000146, 2), 12.34);
    EXPECT_EQ(auf_stellen(0.2999999999992724, 1), 0.3);
    EXPECT_EQ(auf_stellen(999.9999999999, 0), 1000);
    // Checked by the sign bit, because -0.0 == 0.0 holds and an equality check would pass either
    // way.
    EXPECT_EQ(std::signbit(auf_stellen(-0.0000000001, 2)), false) << "never -0";
    EXPECT_EQ(auf_stellen(0.123456, alle_stellen), 0.123456);
    EXPECT_TRUE(std::isnan(auf_stellen(std::numeric_limits<double>::quiet_NaN(), 2)));
}

// A counter handed in with few places leaves the machine with those places,
// through the mask and any number of whole changes, also where the held value
// crosses a power of two (32768: the mask plus 13.53).
TEST(maskenregel, ein_bruch_kommt_zurueck_wie_er_kam) {
    // The places can grow with a change: 1 has none, and adding 0.05 must read back as 1.05.
    const struct {
        const char* name;
        void (*tue)(maskiert&);
        double wie_gegeben;
        double gehalten_wie_gegeben;
    } faelle[] = {
        {"gesetzt", [](maskiert& m) { m.setzen(12.34); }, 12.34, 31427.34},
        {"depot", [](maskiert& m) { m.setzen(0.3); }, 0.3, 31415.3},
        {"ueber_2_hoch_15",
         [](maskiert& m) {
             // The mask is 31415 in these rows, so the held value goes from 32755.01 to 32785.01
             // and passes 32768, where the spacing of doubles doubles.
             m.setzen(1340.01);
             for (int i = 0; i < 3; ++i) m.aendern(10);
         },
         1370.01, 32785.01},
        {"gelesen_und_hin_und_zurueck",
         [](maskiert& m) {
             // Held 32700.35 reads as 1285.35. The loops add 1000 and take 1000 away again,
             // crossing 32768 in both directions, and must end on the starting value.
             m.gehalten_setzen(32700.35);
             for (int i = 0; i < 50; ++i) m.aendern(20);
             for (int i = 0; i < 100; ++i) m.aendern(-10);
         },
         1285.35, 32700.35},
        {"bruchteil_als_aenderung", [](maskiert& m) { m.setzen(1); m.aendern(0.05); }, 1.05, 31416.05},
        {"ganz_bleibt_ganz", [](maskiert& m) { m.setzen(1000); m.aendern(-20); }, 980, 32395},
    };
    for (const auto& f : faelle) {
        maskiert m;
        f.tue(m);
        EXPECT_EQ(m.lesen_wie_gegeben(), f.wie_gegeben) << f.name;
        EXPECT_EQ(m.gehalten_wie_gegeben(), f.gehalten_wie_gegeben) << f.name;
    }
    // Repeats the steps of ueber_2_hoch_15 and must be kept in line with that row. If the raw held
    // value were already exact, the row would prove nothing about restoring the decimals.
    maskiert m;
    m.setzen(1340.01);
    for (int i = 0; i < 3; ++i) m.aendern(10);
    EXPECT_NE(m.gehalten(), 32785.01) << "the case above really loses the decimal in the held value";
}

}  // namespace
}  // namespace glimmo
