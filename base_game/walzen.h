// The three reel strips and the gold pattern under reel 2.
#pragma once

#include <array>
#include <string_view>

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

}  // namespace glimmo
