// The win positions and the line, sun and gold rules of the three reels.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "machine/felder.h"
#include "machine/walzen.h"

namespace glimmo {

// Reads w1..w5 off the strips; also `feld` when `mit_feld`.
void lies_gewinnpositionen(zustand& z, const walzen_felder& f, bool mit_feld);
// The line value (the highest value forming a line), "" for none.
std::string_view linienwert(const zustand& z);
// Sets `sonnen`, the number of suns among w1..w5.
void zaehle_sonnen(zustand& z);
// The sun-win code: 4 three in line, 3 four suns, 10 five suns; 0 none.
int32_t sonnenregel(const zustand& z);
// What every sun win does: blink the suns, no pending prize, the route, pot lines emptied.
void sonnengewinn(zustand& z, int32_t code);
// Reel 2's win row lies on a gold field.
bool goldfeld(const walzen_felder& f);

}  // namespace glimmo
