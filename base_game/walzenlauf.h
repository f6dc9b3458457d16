// The reel run of one game: what its steps share with the rest of the base game.
#pragma once

#include "machine/felder.h"
#include "machine/walzenfenster.h"

namespace glimmo {

// Special games on the counter (read without the mask).
inline bool mit_sonderspielen(const zustand& z) { return z.sonderspiele.lesen() > 0; }

// A jumbo game: special games on the counter in a jumbo series (every game of an
// mjs series is one).
inline bool jumbo_spiel(const zustand& z) {
    return mit_sonderspielen(z) && z.jumbo_sonderspiele == 1;
}

// The series colour of the spinning reel backgrounds: blue in an mjs series with
// special games; otherwise plain without special games, red for special games,
// green for jumbo games.
walzenfarbe serienfarbe(const zustand& z);

}  // namespace glimmo
