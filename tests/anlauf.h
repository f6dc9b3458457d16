// Start-up for tests: ticks a fresh machine into its idle loop.
#pragma once

#include "machine/automat.h"

namespace glimmo {

// Ticks until the idle loop's first step is entered; false when it is not
// within `grenze` ticks (a web edition waits for its server there).
inline bool bis_leerlauf(automat& a, int grenze = 200) {
    for (int i = 0; i < grenze; ++i)
        if (a.takt() == 33) return true;
    return false;
}

}  // namespace glimmo
