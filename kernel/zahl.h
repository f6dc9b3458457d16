// Number rules of the machine: integer fields, masked counters, rounding.
#pragma once

#include <cmath>
#include <cstdint>

namespace glimmo {

// Store rule of an integer field: cut toward zero, wrap at 32 bits; NaN and
// infinities give 0. Never a plain cast of an out-of-range double.
inline int32_t ganzzahl(double x) {
    if (!std::isfinite(x)) return 0;
    double t = std::fmod(std::trunc(x), 4294967296.0);  // exact for whole numbers
    if (t < 0) t += 4294967296.0;                        // now in [0, 2^32)
    return static_cast<int32_t>(static_cast<uint32_t>(t));
}

// Rounding "halves up".
inline double runden(double x) { return std::floor(x + 0.5); }

// An integer field of the machine. Every store goes through ganzzahl(); sums
// wrap at 32 bits instead of overflowing.
class ganz {
public:
    constexpr ganz() = default;
    constexpr ganz(int32_t v) : wert_(v) {}
    ganz(double v) : wert_(ganzzahl(v)) {}
    ganz& operator=(int32_t v) { wert_ = v; return *this; }
    ganz& operator=(double v) { wert_ = ganzzahl(v); return *this; }
    ganz& operator+=(int32_t d) {
        wert_ = static_cast<int32_t>(static_cast<uint32_t>(wert_) + static_cast<uint32_t>(d));
        return *this;
    }
    ganz& operator-=(int32_t d) { return *this += static_cast<int32_t>(0u - static_cast<uint32_t>(d)); }
    // A change by a real amount: the real sum is stored by the store rule.
    ganz& operator+=(double d) { return *this = static_cast<double>(wert_) + d; }
    ganz& operator-=(double d) { return *this = static_cast<double>(wert_) - d; }
    ganz& operator++() { return *this += 1; }
    ganz& operator--() { return *this -= 1; }
    constexpr operator int32_t() const { return wert_; }

private:
    int32_t wert_ = 0;
};

// The fixed additive mask of the counters coins, sonderspiele and depot, in
// memory and in the local store. Every build that shares a store uses this value.
inline constexpr double zaehler_maske = 31415;

// A masked counter (a real field). The three forms of use:
//   lesen()   the value as the game sees it (held value less the mask),
//   setzen()  a value set outright (stored plus the mask),
//   aendern() a relative change (acts on the held value, the mask stays).
class maskiert {
public:
    constexpr maskiert() = default;
    constexpr explicit maskiert(double wert) : gehalten_(wert + zaehler_maske) {}

    double lesen() const { return gehalten_ - zaehler_maske; }
    void setzen(double wert) { gehalten_ = wert + zaehler_maske; }
    void aendern(double betrag) { gehalten_ += betrag; }
    // No special games, no credit: the held value equals the mask.
    bool ist_null() const { return gehalten_ == zaehler_maske; }

    // The held value itself, for the local store only.
    double gehalten() const { return gehalten_; }
    void gehalten_setzen(double h) { gehalten_ = h; }

private:
    double gehalten_ = zaehler_maske;
};

}  // namespace glimmo
