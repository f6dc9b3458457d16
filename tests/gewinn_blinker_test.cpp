// The win-position blinker `gewinn_blinken_7`: which lit twins of the five win
// positions blink, stay lit or stay dark, and that it follows the twins that
// every reel stop makes anew.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "machine/automat.h"
#include "machine/gesicht.h"
#include "machine/walzenfenster.h"
#include "platform/kopflos/kopflos.h"
#include "tests/anlauf.h"

namespace glimmo {
namespace {

// The twins in the order of the win positions w1 .. w5.
constexpr gesicht_feld twins[5] = {&gesicht::w_pos_2_on, &gesicht::w_pos_3_on,
                                   &gesicht::w_pos_9_on, &gesicht::w_pos_10_on,
                                   &gesicht::w_pos_6_on};

struct GewinnBlinker : ::testing::Test {
    kopflos::geraete g;
    automat a{g.plattform_()};
    const clip* blinker = nullptr;

    void SetUp() override {
        ASSERT_TRUE(bis_schritt(g, a, 35, 300));
        blinker = a.clip_von(a.gewinn_blinken_7);
        ASSERT_NE(blinker, nullptr);
        ASSERT_GE(blinker->frames(), 4);
    }
    void setze(const std::string (&w)[5], const std::string& blinken) {
        a.w1 = w[0];
        a.w2 = w[1];
        a.w3 = w[2];
        a.w4 = w[3];
        a.w5 = w[4];
        a.blinken = blinken;
    }
    // Ticks until the blinker has run its frame `f`.
    void bis_frame(int32_t f) {
        for (int i = 0; i <= blinker->frames(); ++i) {
            a.takt();
            if (blinker->frame() == f) return;
        }
        FAIL() << "frame " << f << " not reached";
    }
    // The lit state of each twin, as a row of '1' (lit) and '0' (dark).
    std::string zustand() const {
        std::string s;
        for (gesicht_feld t : twins) s += lampe_an(a, t) ? '1' : '0';
        return s;
    }
    // The states over one pass, from frame 1 to the last.
    std::vector<std::string> ein_umlauf() {
        std::vector<std::string> v;
        bis_frame(1);
        v.push_back(zustand());
        for (int32_t f = 2; f <= blinker->frames(); ++f) {
            a.takt();
            v.push_back(zustand());
        }
        return v;
    }
};

struct blink_fall {
    const char* name;
    std::string w[5];  // w1 .. w5
    std::string blinken;
    std::string blinkt;  // per twin: '1' blinks, '0' stays dark
};

void PrintTo(const blink_fall& f, std::ostream* os) { *os << f.name; }

class Blinkbild : public GewinnBlinker, public ::testing::WithParamInterface<blink_fall> {};

TEST_P(Blinkbild, DunkelAufDenBildern2Und3HellAbBild4) {
    const blink_fall& f = GetParam();
    setze(f.w, f.blinken);
    a.gewinn_blink = 1;
    ein_umlauf();  // the first pass may start anywhere in the loop
    const std::vector<std::string> umlauf = ein_umlauf();
    const std::string dunkel(5, '0');
    for (size_t i = 0; i < umlauf.size(); ++i) {
        const int32_t frame = static_cast<int32_t>(i) + 1;
        EXPECT_EQ(umlauf[i], frame == 2 || frame == 3 ? dunkel : f.blinkt) << "frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(
    GewinnBlinker, Blinkbild,
    ::testing::Values(
        // a line of 30 with suns in w1 and w5: the 30s and reel 2's sun blink
        blink_fall{"linie_30_mit_sonne_in_w5", {"pot", "30", "30", "20", "pot"}, "30", "01101"},
        blink_fall{"linie_40", {"40", "30", "30", "40", "40"}, "40", "10011"},
        // a line value that stands only in reel 2 as a sun
        blink_fall{"nur_die_sonne_in_w5", {"20", "30", "30", "20", "pot"}, "120", "00001"},
        blink_fall{"sonnen", {"pot", "20", "30", "pot", "pot"}, "pot", "10011"},
        blink_fall{"sonnen_ohne_w5", {"pot", "pot", "30", "20", "40"}, "pot", "11000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GewinnBlinker, OhneBlinksymbolBleibenAlleFuenfHell) {
    setze({"pot", "20", "30", "40", "80"}, "");
    lampen(a, twins, false);
    a.gewinn_blink = 1;
    ein_umlauf();
    for (const std::string& s : ein_umlauf()) EXPECT_EQ(s, "11111");
}

TEST_F(GewinnBlinker, AusgeschaltetSchaltetEsNichts) {
    setze({"pot", "20", "30", "40", "pot"}, "pot");
    lampe(a, &gesicht::w_pos_3_on, false);
    lampe(a, &gesicht::w_pos_9_on, false);
    a.gewinn_blink = 0;
    for (int i = 0; i < 3; ++i)
        for (const std::string& s : ein_umlauf()) EXPECT_EQ(s, "10011");
}

TEST_F(GewinnBlinker, MittenImUmlaufAusgeschaltetBleibenDieTwinsStehen) {
    setze({"pot", "20", "30", "40", "pot"}, "20");
    a.gewinn_blink = 1;
    bis_frame(2);
    ASSERT_EQ(zustand(), "00000");
    a.gewinn_blink = 0;
    for (const std::string& s : ein_umlauf()) EXPECT_EQ(s, "00000");
}

// A reel stop removes the reel's pictures and makes new ones (whose handles may
// be those of removed pictures): the blinker switches the new twins and nothing else.
TEST_F(GewinnBlinker, FolgtDenNeuenTwinsNachEinemWalzenstopp) {
    setze({"20", "30", "30", "20", "40"}, "pot");  // no sun: every twin dark from frame 2
    a.gewinn_blink = 1;
    bis_frame(1);
    for (int walze = 1; walze <= 3; ++walze) walzenbild(a, walze, 7, 0);
    ASSERT_EQ(zustand(), "11111") << "the new twins are made lit";
    for (int32_t f = 2; f <= blinker->frames(); ++f) {
        a.takt();
        EXPECT_EQ(zustand(), "00000") << "frame " << f;
        for (const symbol_platz& p : symbolband) {
            if (p.lit) continue;
            EXPECT_TRUE(a.bilder().gezeigt(a.face.*p.feld)) << p.name << " frame " << f;
        }
    }
}

// Through a whole game: without a win all five stay lit and steady.
TEST_F(GewinnBlinker, NachEinemSpielOhneGewinnStehenAlleFuenfHell) {
    a.blinken = "";
    for (double u : {3 / 24.0, 1 / 24.0, 0.0}) g.zufall.einreihen(u);
    a.springe(36);
    while (a.takt() != 85) {
    }
    EXPECT_EQ(a.gewinn_blink, 1);
    // The pot lines have no steps yet: hold the sequence and watch the blinker.
    a.halte();
    ein_umlauf();  // switched on wherever its loop stood
    for (int i = 0; i < 2; ++i)
        for (const std::string& s : ein_umlauf()) EXPECT_EQ(s, "11111");
}

}  // namespace
}  // namespace glimmo
