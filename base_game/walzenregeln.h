// Rows, win positions and the line, sun and gold rules of the three reels.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "assets/assets.h"
#include "machine/felder.h"

namespace glimmo {

// Rows shown: reels 1 and 3 four, reel 2 three; row 1 is the top row.
inline constexpr int reihen_der_walze(int walze) { return walze == 2 ? 3 : 4; }

// Sets a reel's top-row index and the indices of its rows below, (pos + r - 1) mod 24.
void setze_position(walzen_felder& f, int walze, int32_t pos);
// The strip index shown in row `reihe` of reel `walze` (both counted from 1).
int32_t reihen_index(const walzen_felder& f, int walze, int reihe);
// The symbol shown in that row.
const std::string& reihen_symbol(const walzen_felder& f, int walze, int reihe);

// The nine symbols; "pot" is the sun, the others are win values in cents.
inline constexpr std::array<std::string_view, 9> symbole = {
    "pot", "20", "30", "40", "60", "80", "120", "160", "200"};
// Index of a symbol in `symbole`, -1 for no symbol.
int symbol_nr(std::string_view symbol);

// The picture of a reel row: the symbol followed by the row's suffix ("_o" rows
// 1-2 of reels 1 and 3, "_u" rows 3-4, "_m" on reel 2), lit with "_on" after it.
std::string_view reihen_endung(int walze, int reihe);
asset_id symbolbild(int symbol, int walze, int reihe, bool lit);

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
