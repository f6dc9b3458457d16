// Invariant checks of the fuzz targets: a broken one says which and aborts, so
// the fuzzer keeps the input that broke it.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "machine/feldliste.h"

namespace glimmo::fuzz {

// Stops the run when `ok` is false.
inline void pruefe(bool ok, std::string_view was) {
    if (ok) return;
    std::fprintf(stderr, "invariant broken: %.*s\n", static_cast<int>(was.size()), was.data());
    std::abort();
}

// The first real field or counter of `a` that holds NaN or an infinity; "" when none.
inline std::string_view unendliches_feld(const automat& a) {
    for (const feld_eintrag& e : feldliste()) {
        double x = 0;
        if (const auto* d = std::get_if<double automat::*>(&e.feld)) x = a.*(*d);
        else if (const auto* m = std::get_if<maskiert automat::*>(&e.feld)) x = (a.*(*m)).gehalten();
        if (!std::isfinite(x)) return e.name;
    }
    return {};
}

// Every real field and counter finite.
inline void pruefe_endlich(const automat& a) {
    const std::string_view feld = unendliches_feld(a);
    if (!feld.empty()) std::fprintf(stderr, "field %.*s\n", static_cast<int>(feld.size()), feld.data());
    pruefe(feld.empty(), "every real field and counter is finite");
}

}  // namespace glimmo::fuzz
