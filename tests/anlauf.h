// Start-up for tests: ticks a fresh machine into its idle loop.
#pragma once

#include <gtest/gtest.h>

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

    kopflos::geraete g;
    automat a{g.plattform_()};
};

}  // namespace glimmo
