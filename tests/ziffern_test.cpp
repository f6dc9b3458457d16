// The two digit displays: their build, and what the refresh shows for the counters.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "machine/automat.h"
#include "machine/ziffern.h"
#include "platform/kopflos/kopflos.h"

namespace glimmo {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// A machine with its displays built and the refresh timer running, as after step 31.
class ziffern_test : public ::testing::Test {
protected:
    void SetUp() override {
        vorher = a.bilder().zeichenfolge().size();
        ziffern_aufbau(a);
        a.starte_timer(120, d_coin);
    }

    // Time runs on to the next refresh.
    void auffrischen() {
        jetzt_us += 120000;
        a.uhr(jetzt_us);
    }

    // One character per position, from the highest to position 1: its digit, ' ' when
    // dark, '#' when more than one picture is shown there.
    std::string lies(const ziffern_stelle* stellen, size_t anzahl) const {
        std::string text;
        for (size_t p = anzahl; p >= 1; --p) {
            char c = ' ';
            for (size_t d = 0; d < 10; ++d)
                if (a.bilder().gezeigt(stellen[p - 1][d])) c = c == ' ' ? static_cast<char>('0' + d) : '#';
            text += c;
        }
        return text;
    }

    // The credit display, eleven positions.
    std::string credit() const { return lies(a.ziffern.coins_anzeige.bilder[0].data(), 11); }

    // The special-game display: for each row with a picture shown, its letter and
    // its three positions; "" when the display is dark.
    std::string sonderspiele() const {
        std::string text;
        const char buchstabe[] = {'r', 'g', 'b'};
        for (size_t r = 0; r < 3; ++r) {
            const std::string reihe = lies(a.ziffern.sonderspiele_anzeige.bilder[r].data(), 3);
            if (reihe == "   ") continue;
            text += buchstabe[r];
            text += reihe;
        }
        return text;
    }

    kopflos::geraete g;
    automat a{g.plattform_()};
    size_t vorher = 0;
    int64_t jetzt_us = 0;
};

std::string asset_name(const automat& a, bild_nr nr) {
    return std::string(bild_info(a.bilder().objekt(nr).asset).name);
}

// The asset of digit d in a family: "s_red_" and 7 give "s_red_7".
std::string ziffer_name(std::string stamm, size_t d) {
    stamm += static_cast<char>('0' + d);
    return stamm;
}

TEST_F(ziffern_test, aufbau_macht_201_verborgene_bilder_ueber_allem_bisherigen) {
    const szene& s = a.bilder();
    const auto& folge = s.zeichenfolge();
    ASSERT_EQ(folge.size(), vorher + 201);

    // Build order: red, green, blue, the point, then the credit, each family by
    // position from 1 up and digit from 0 up; each on top of all before it.
    std::vector<bild_nr> erwartet;
    const std::string familie[] = {"s_red_", "s_green_", "s_blue_"};
    for (size_t r = 0; r < 3; ++r)
        for (size_t p = 1; p <= 3; ++p)
            for (size_t d = 0; d < 10; ++d) {
                const bild_nr nr = a.ziffern.sonderspiele_anzeige.bilder[r][p - 1][d];
                EXPECT_EQ(asset_name(a, nr), ziffer_name(familie[r], d));
                erwartet.push_back(nr);
            }
    EXPECT_EQ(asset_name(a, a.ziffern.punkt), "display_p");
    erwartet.push_back(a.ziffern.punkt);
    for (size_t p = 1; p <= 11; ++p)
        for (size_t d = 0; d < 10; ++d) {
            const bild_nr nr = a.ziffern.coins_anzeige.bilder[0][p - 1][d];
            EXPECT_EQ(asset_name(a, nr), ziffer_name(p <= 2 ? "y" : "g", d));
            erwartet.push_back(nr);
        }
    EXPECT_EQ(std::vector<bild_nr>(folge.end() - 201, folge.end()), erwartet);

    for (bild_nr nr : erwartet) {
        EXPECT_FALSE(s.gezeigt(nr)) << asset_name(a, nr);
        EXPECT_EQ(bild_von(asset_name(a, nr)), s.objekt(nr).asset) << asset_name(a, nr);
    }

    // Dark until the first refresh, 120 ms after the timer starts.
    a.uhr(119999);
    EXPECT_EQ(credit(), std::string(11, ' '));
    EXPECT_EQ(sonderspiele(), "");
    auffrischen();
    EXPECT_EQ(credit(), "       1000");
    EXPECT_EQ(sonderspiele(), "r  0");
}

TEST_F(ziffern_test, stellen_stehen_rechtsbuendig_auf_gemeinsamen_plaetzen) {
    const szene& s = a.bilder();
    auto x = [&](bild_nr nr) { return s.objekt(nr).x; };
    const auto& sp = a.ziffern.sonderspiele_anzeige.bilder;
    const auto& co = a.ziffern.coins_anzeige.bilder[0];
    const float hoehe = s.objekt(sp[0][0][0]).y;  // the digits of both displays at one height
    auto pruefe_stelle = [&](const ziffern_stelle& stelle, bild_nr platz) {
        for (bild_nr nr : stelle) {
            EXPECT_EQ(x(nr), x(platz));
            EXPECT_EQ(s.objekt(nr).y, hoehe);
        }
    };
    for (size_t p = 0; p < 3; ++p)
        for (size_t r = 0; r < 3; ++r) pruefe_stelle(sp[r][p], sp[0][p][0]);
    for (size_t p = 0; p < 11; ++p) pruefe_stelle(co[p], co[p][0]);

    const float schritt = x(sp[0][0][0]) - x(sp[0][1][0]);
    EXPECT_GT(schritt, 0);
    EXPECT_EQ(x(sp[0][1][0]) - x(sp[0][2][0]), schritt);
    EXPECT_EQ(x(co[0][0]) - x(co[1][0]), schritt / 2);  // the cents half a step apart
    for (size_t p = 1; p < 10; ++p) EXPECT_EQ(x(co[p][0]) - x(co[p + 1][0]), schritt);
    EXPECT_GT(x(a.ziffern.punkt), x(co[2][0]));
    EXPECT_LT(x(a.ziffern.punkt), x(co[1][0]));
    EXPECT_LE(x(sp[0][0][0]) + schritt, gesicht_breite / 2.0f);  // left of the middle
    EXPECT_GE(x(co[10][0]), gesicht_breite / 2.0f);              // right of it
}

TEST_F(ziffern_test, credit_zeigt_die_cent_ohne_fuehrende_nullen) {
    struct fall {
        double cent;
        const char* anzeige;  // positions 11 .. 1
    };
    // Run in this order on one machine: each refresh must also hide what the one
    // before showed.
    const fall faelle[] = {
        {0, "          0"},
        {5, "          5"},
        {20, "         20"},
        {80, "         80"},
        {150, "        150"},
        {1000, "       1000"},
        {990, "        990"},
        {1015, "       1015"},
        {99999999999, "99999999999"},
        {123456789012, "23456789012"},  // only the last eleven digits
        {1e15, "00000000000"},
        {-150, "        150"},          // the sign's position stays dark
        {12.5, "       12 5"},          // so does the point's
        {nan, "           "},
        {inf, "           "},
        {-inf, "           "},
        {0, "          0"},
    };
    for (const fall& f : faelle) {
        a.coins.setzen(f.cent);
        auffrischen();
        EXPECT_EQ(credit(), f.anzeige) << "credit " << f.cent;
        EXPECT_FALSE(a.bilder().gezeigt(a.ziffern.punkt)) << "credit " << f.cent;
    }
}

TEST_F(ziffern_test, sonderspiele_in_der_farbe_der_serie_und_hoechstens_999) {
    struct fall {
        double spiele, jumbo, mjs;
        const char* anzeige;  // row letter and positions 3 .. 1, "" for dark
        double danach;        // the count after the refresh
    };
    // Run in this order on one machine, so that each change of row or length shows.
    const fall faelle[] = {
        {0, 0, 0, "r  0", 0},
        {0, 1, 0, "", 0},
        {0, 0, 1, "", 0},
        {0, 1, 1, "", 0},
        {1, 0, 0, "r  1", 1},
        {7, 0, 0, "r  7", 7},
        {7, 0, 1, "b  7", 7},        // an mjs take over red games turns them blue
        {12, 1, 0, "g 12", 12},
        {1, 1, 0, "g  1", 1},
        {0, 0, 0, "r  0", 0},        // the last game of a jumbo series
        {10, 0, 0, "r 10", 10},
        {9, 0, 0, "r  9", 9},
        {150, 1, 1, "b150", 150},
        {999, 0, 0, "r999", 999},
        {1200, 0, 0, "r999", 999},
        {1000, 1, 0, "g999", 999},
        {5, 2, 0, "g  5", 5},        // a jumbo flag above 0 is green
        {5, 0, 2, "", 5},            // an mjs flag neither 0 nor 1 shows nothing
        {5, -1, 0, "", 5},
        {-5, 0, 0, "r  5", -5},
        {-5, 1, 0, "", -5},
        {12.5, 0, 0, "r2 5", 12.5},
        {nan, 0, 0, "", nan},        // not a number: not capped, nothing shown
        {-inf, 0, 0, "", -inf},
        {inf, 0, 0, "r999", 999},    // more than 999: capped like any other count
    };
    for (const fall& f : faelle) {
        a.sonderspiele.setzen(f.spiele);
        a.jumbo_sonderspiele = f.jumbo;
        a.mjs_sonderspiele = f.mjs;
        auffrischen();
        const std::string was = "special games " + std::to_string(f.spiele) + ", jumbo " +
                                std::to_string(f.jumbo) + ", mjs " + std::to_string(f.mjs);
        EXPECT_EQ(sonderspiele(), f.anzeige) << was;
        if (std::isnan(f.danach))
            EXPECT_TRUE(std::isnan(a.sonderspiele.lesen())) << was;
        else
            EXPECT_EQ(a.sonderspiele.lesen(), f.danach) << was;
    }
}

TEST_F(ziffern_test, kappung_setzt_999_samt_maske_und_haelt_bei_jeder_auszahlung) {
    a.sonderspiele.setzen(999);
    auffrischen();
    for (int i = 0; i < 3; ++i) {
        a.sonderspiele.aendern(1);  // a payout pass adds without a test
        EXPECT_EQ(sonderspiele(), "r999");
        auffrischen();
        EXPECT_EQ(a.sonderspiele.gehalten(), zaehler_maske + 999);
        EXPECT_EQ(sonderspiele(), "r999");
    }
}

}  // namespace
}  // namespace glimmo
