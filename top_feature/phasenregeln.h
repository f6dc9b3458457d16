// Rules shared by the glimmo feature and the start-button draw: the prize draw
// over a table of thresholds, a light that lights one lamp of a family, and the
// parity of a blink step.
#pragma once

#include <cstddef>
#include <cstdint>

#include "machine/automat.h"
#include "machine/gesicht.h"
#include "kernel/zahl.h"

namespace glimmo::spitze {

// The prize draw: a uniform number times 100, rounded halves up, plus 1 (1 to
// 101, the ends at half weight); it is kept in `zufall`.
inline int32_t preis_ziehen(automat& a) {
    a.zufall = runden(a.geraete().zufall.naechste() * 100) + 1;
    return a.zufall;
}

// The row of the last threshold that the number exceeds; the rows stand in
// ascending order of their `ueber`, the first one at 0.
template <class Zeile, size_t N>
constexpr const Zeile& gezogene_zeile(const Zeile (&tabelle)[N], int32_t zahl) {
    const Zeile* z = &tabelle[0];
    for (const Zeile& t : tabelle)
        if (zahl > t.ueber) z = &t;
    return *z;
}

// The lamp at `index` of the family on, every other lamp of the family off.
inline void nur_lampe(automat& a, lampen_familie familie, size_t index) {
    for (size_t i = 0; i < familie.size(); ++i) lampe(a, familie[i], i == index);
}

// True on an even step number.
constexpr bool gerade(int32_t schritt) { return schritt % 2 == 0; }

}  // namespace glimmo::spitze
