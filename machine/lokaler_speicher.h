// The local store "glimmo" of the local-store edition: twelve keys, read once at
// start-up and written with a flush on every idle pass.
#pragma once

#include <array>
#include <string_view>

namespace glimmo {

class automat;

// The keys in the order they are written and read.
inline constexpr std::array<std::string_view, 12> speicher_schluessel = {
    "coins", "spiele", "kundenid", "vol", "auszahlquote", "sonderspiele",
    "jumbo_sonderspiele", "mjs_sonderspiele", "depot", "pot_line_1", "pot_line_2", "pot_line_3"};

// Reads the store into the twelve fields, when it holds a credit.
void speicher_lesen(automat& a);
// Writes the twelve fields as they are held (counters with the mask, to the decimal
// places they came with), then flushes.
void speicher_schreiben(automat& a);

}  // namespace glimmo
