// Rules shared by the glimmo feature and the start-button draw: the row a draw
// picks from a table of thresholds, a light that lights one lamp of a family,
// and the parity of a blink step.
#pragma once

#include <cstddef>
#include <cstdint>

#include "machine/automat.h"
#include "machine/gesicht.h"
#include "machine/schritte.h"

namespace glimmo::spitze {

// The row of the last threshold `ueber` that the number exceeds, the first row
// when it exceeds none.
template <class Zeile, size_t N>
constexpr const Zeile& gezogene_zeile(const Zeile (&tabelle)[N], int32_t zahl) {
    const int32_t i = letzte_ueberschrittene(tabelle, zahl, [](const Zeile& z) { return z.ueber; });
    return tabelle[i < 0 ? 0 : static_cast<size_t>(i)];
}

// The lamp at `index` of the family on, every other lamp of the family off.
inline void nur_lampe(automat& a, lampen_familie familie, size_t index) {
    for (size_t i = 0; i < familie.size(); ++i) lampe(a, familie[i], i == index);
}

// True on an even step number.
constexpr bool gerade(int32_t schritt) { return schritt % 2 == 0; }

}  // namespace glimmo::spitze
