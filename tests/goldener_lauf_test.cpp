// The golden run: a seeded stretch of automatic play with presses of the risk and
// stop buttons, from the idle loop on. Every step entered and every sound event
// is folded into one FNV-1a hash, kept here: any change of a step number, of the
// way through the steps or of a sound shows as another hash.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <string_view>

#include "machine/automat.h"
#include "machine/edition.h"
#include "machine/knoepfe.h"
#include "platform/kopflos/kopflos.h"
#include "tests/anlauf.h"

namespace glimmo {
namespace {

constexpr uint64_t saat = 20261230;          // the machine's random source
constexpr uint32_t druck_saat = 4711;        // when which button is pressed
constexpr int32_t takte = 6000;              // ticks from the idle loop on
constexpr int64_t takt_us = 1'000'000 / 30;  // the clock per tick, as the hosts run it

// The hash of the run as the machine plays it now. The editions reach the idle
// loop on different ticks, so the idle preset display, which acts once in every
// idle pass, meets the run's presses at another point of its loop.
constexpr uint64_t golden = GLIMMO_IO == 2 ? 0xc2cc6e969314a80b : 0xf918589904fff8c9;

// Set to regenerate: the test prints the new hash instead of failing.
constexpr const char* neu_variable = "GLIMMO_GOLDEN_NEU";
// Set to a file name: the run's lines (steps and sounds) are written there, to compare two runs.
constexpr const char* spur_variable = "GLIMMO_GOLDEN_SPUR";

// FNV-1a over 64 bits.
struct fnv1a {
    uint64_t h = 0xcbf29ce484222325;
    void zeile(std::string_view s) {
        for (char c : s) schritt(static_cast<unsigned char>(c));
        schritt('\n');
    }
    void schritt(unsigned char b) {
        h ^= b;
        h *= 0x100000001b3;
    }
};

std::string hex(uint64_t x) {
    static constexpr char ziffern[] = "0123456789abcdef";
    std::string s = "0x";
    for (int i = 60; i >= 0; i -= 4) s += ziffern[(x >> i) & 0xf];
    return s;
}

struct lauf_ergebnis {
    uint64_t hash = 0;
    int32_t spiele = 0, drucke = 0;
    std::set<int32_t> schritte;  // every step entered
};

lauf_ergebnis goldener_lauf(std::ostream* spur) {
    kopflos::geraete g;
    g.zufall.saat(saat);
    automat a{g.plattform_()};
    lauf_ergebnis e;
    if (!bis_leerlauf(g, a)) {
        ADD_FAILURE() << "start-up does not reach the idle loop";
        return e;
    }
    g.ton.ereignisse.clear();
    rssAutomatik(a);

    // The presses: std::mt19937's sequence is fixed by the standard, unlike its distributions.
    std::mt19937 drucke(druck_saat);
    fnv1a h;
    for (int32_t n = 1; n <= takte; ++n) {
        switch (drucke() % 64) {
            case 0: rssRisiko_L(a), ++e.drucke; break;
            case 1: rssRisiko_R(a), ++e.drucke; break;
            case 2: rssStop(a), ++e.drucke; break;
            default: break;
        }
        a.uhr(n * takt_us);
        const int32_t s = a.takt();
        e.schritte.insert(s);
        if (s == 36) ++e.spiele;
        const std::string zeile = "step=" + std::to_string(s);
        h.zeile(zeile);
        if (spur) *spur << zeile << '\n';
        for (const std::string& t : kopflos::ton_texte(g.ton.ereignisse)) {
            h.zeile(t);
            if (spur) *spur << t << '\n';
        }
        g.ton.ereignisse.clear();
    }
    e.hash = h.h;
    return e;
}

TEST(goldener_lauf, schritte_und_toene_wie_festgehalten) {
    const char* spur_datei = std::getenv(spur_variable);
    std::ofstream spur;
    if (spur_datei) spur.open(spur_datei);
    const lauf_ergebnis e = goldener_lauf(spur_datei ? &spur : nullptr);

    // The run reaches what it is meant to guard: games, both ladders, presses.
    EXPECT_GE(e.spiele, 20);
    EXPECT_GT(e.drucke, 100);
    auto irgendwo = [&](int32_t von, int32_t bis) {
        auto it = e.schritte.lower_bound(von);
        return it != e.schritte.end() && *it <= bis;
    };
    EXPECT_TRUE(irgendwo(106, 564)) << "the right ladder";
    EXPECT_TRUE(irgendwo(765, 1224)) << "the left ladder";

    if (std::getenv(neu_variable)) {
        std::cout << "golden run: " << hex(e.hash) << " (" << e.spiele << " games, " << e.drucke
                  << " presses)\n";
        return;
    }
    EXPECT_EQ(hex(e.hash), hex(golden))
        << "The golden run's steps or sounds changed. If the machine is meant to behave "
           "differently now, print the new value with\n  "
        << neu_variable << "=1 glimmo_tests --gtest_filter='goldener_lauf.*'\n"
        << "and keep it in tests/goldener_lauf_test.cpp. To see where two versions part, write "
           "each run's lines with "
        << spur_variable << "=FILE and compare the files.";
}

}  // namespace
}  // namespace glimmo
