// Start-up for tests: ticks a fresh machine into its idle loop.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "machine/automat.h"
#include "platform/kopflos/kopflos.h"

namespace glimmo {

// Ticks until the idle loop's first step is entered; false when it is not
// within `grenze` ticks (a web edition waits for its server there).
inline bool bis_leerlauf(automat& a, int grenze = 200) {
    for (int i = 0; i < grenze; ++i)
        if (a.takt() == 33) return true;
    return false;
}

// A machine in its idle loop with the fields of a running game set, so that the
// preset displays stay out of the way; sounds recorded from there on.
class im_spiel : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(bis_leerlauf(a));
        a.start_game = 2;
        a.schlaufe_risiko_automatik = 0;
        a.licht_sonder = 0;
        g.ton.ereignisse.clear();
    }

    // Enters step n with the next tick.
    void betrete(int32_t n) {
        a.springe(n);
        ASSERT_EQ(a.takt(), n);
    }

    // The sounds since the last call, as "play:name", "loop:name" or "stop".
    std::vector<std::string> klaenge() {
        std::vector<std::string> k;
        for (const kopflos::ton_ereignis& e : g.ton.ereignisse) {
            using art = kopflos::ton_ereignis::art;
            if (e.was == art::stopp) k.push_back("stop");
            if (e.was == art::einmal) k.push_back("play:" + std::string(klang_name(e.k)));
            if (e.was == art::schleife) k.push_back("loop:" + std::string(klang_name(e.k)));
        }
        g.ton.ereignisse.clear();
        return k;
    }

    kopflos::geraete g;
    automat a{g.plattform_()};
};

}  // namespace glimmo
