// The three reel strips, the gold pattern under reel 2, and the rows each reel
// shows: the data of the reels that the reel window and the base game share.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "assets/assets.h"
#include "machine/felder.h"

namespace glimmo {

using streifen_daten = std::array<std::string_view, 24>;

// Strips run downwards; index 0 follows index 23. "pot" is the sun.
inline constexpr streifen_daten walze_1_daten = {
    "pot", "pot", "30", "80", "20", "40", "30", "40", "20", "200", "30", "pot",
    "20", "60", "30", "pot", "20", "120", "30", "40", "pot", "20", "160", "30"};
inline constexpr streifen_daten walze_2_daten = {
    "pot", "80", "20", "120", "30", "40", "20", "200", "30", "60", "20", "120",
    "pot", "40", "20", "200", "30", "80", "20", "120", "30", "160", "20", "60"};
inline constexpr streifen_daten walze_3_daten = {
    "pot", "pot", "30", "20", "30", "120", "30", "pot", "30", "160", "30", "20",
    "60", "pot", "40", "30", "20", "30", "200", "30", "20", "30", "80", "20"};

// Sets walze_1..3 and muster ("gold" at every even index).
void setze_streifen(walzen_felder& f);

// Rows shown: reels 1 and 3 four, reel 2 three; row 1 is the top row.
inline constexpr int reihen_der_walze(int walze) { return walze == 2 ? 3 : 4; }

// A strip index read modulo 24: indices from a store or a script may lie outside 0..23.
size_t auf_streifen(int32_t index);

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

}  // namespace glimmo
