// What the tests of a game's results share: a machine ticked to its idle loop,
// then entered at a step of a game with the fields the game hands over, each
// step entered and each sound played recorded in order.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <ostream>
#include <vector>

#include "machine/automat.h"
#include "machine/gesicht.h"
#include "platform/kopflos/kopflos.h"
#include "tests/anlauf.h"

namespace glimmo::ergebnis_test {

// A sound played once, with the step whose tick played it.
struct ton_am_schritt {
    int32_t schritt;
    klang k;
    bool operator==(const ton_am_schritt&) const = default;
};

inline void PrintTo(const ton_am_schritt& t, std::ostream* os) {
    *os << t.schritt << ':' << klang_name(t.k);
}

// The steps from `von` to `bis`, in order.
inline std::vector<int32_t> schritte(int32_t von, int32_t bis) {
    std::vector<int32_t> v;
    for (int32_t s = von; s <= bis; ++s) v.push_back(s);
    return v;
}

// `a` followed by `b`.
inline std::vector<int32_t> und(std::vector<int32_t> a, const std::vector<int32_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class ergebnis_lauf : public ::testing::Test {
protected:
    kopflos::geraete g;
    automat a{g.plattform_()};
    std::vector<int32_t> weg;            // the steps entered since betrete()
    std::vector<ton_am_schritt> toene;   // sounds played once, since betrete()
    int32_t schleifen_und_stopps = 0;    // looped plays and stops, since betrete()

    void SetUp() override {
        ASSERT_TRUE(bis_leerlauf(g, a));
        ASSERT_EQ(a.schritt(), 33) << "start-up reaches the idle loop";
        // A game runs: the idle preset display is off, the preset light of a
        // special game's reel run is over, the win-position blinker is off.
        a.schlaufe_risiko_automatik = 0;
        a.licht_sonder = 0;
        a.gewinn_blink = 0;
        a.start_game = 1;
    }

    // One tick, recorded.
    int32_t takt() {
        const size_t vorher = g.ton.ereignisse.size();
        const int32_t s = a.takt();
        for (size_t i = vorher; i < g.ton.ereignisse.size(); ++i) {
            const kopflos::ton_ereignis& e = g.ton.ereignisse[i];
            using art = kopflos::ton_ereignis::art;
            if (e.was == art::einmal) toene.push_back({s, e.k});
            if (e.was == art::schleife || e.was == art::stopp) ++schleifen_und_stopps;
        }
        weg.push_back(s);
        return s;
    }

    // Enters step n at the next tick, with a fresh record.
    int32_t betrete(int32_t n) {
        weg.clear();
        toene.clear();
        schleifen_und_stopps = 0;
        a.springe(n);
        return takt();
    }

    // Ticks until a tick enters `ziel`; false when it does not within `hoechstens` ticks.
    bool bis(int32_t ziel, int hoechstens = 300) {
        for (int i = 0; i < hoechstens; ++i)
            if (takt() == ziel) return true;
        return false;
    }

    bool an(gesicht_feld twin) const { return lampe_an(a, twin); }
    // A lamp by the name of its lit twin ("a4s_on"); a name the face lacks fails.
    bool an(std::string_view twin) const {
        const bild_nr nr = gesicht_bild(a, twin);
        EXPECT_NE(nr, kein_bild) << twin;
        return nr != kein_bild && a.bilder().gezeigt(nr);
    }
    // Of these lamps, the ones lit.
    std::vector<std::string_view> lit(std::initializer_list<std::string_view> namen) const {
        std::vector<std::string_view> v;
        for (std::string_view n : namen)
            if (an(n)) v.push_back(n);
        return v;
    }
    // How many lamps of the family are lit.
    size_t anzahl_an(lampen_familie familie) const {
        size_t n = 0;
        for (gesicht_feld m : familie) n += an(m) ? 1 : 0;
        return n;
    }
};

}  // namespace glimmo::ergebnis_test
