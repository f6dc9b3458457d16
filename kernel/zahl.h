// Number rules of the machine: integer fields, masked counters, rounding.
#pragma once

#include <algorithm>
#include <charconv>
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

// Decimal places of a value as it was handed in, for writing it back with those
// places: `alle_stellen` keeps every digit.
inline constexpr int8_t alle_stellen = -1;

// The decimal places of the shortest decimal that reads back as x: 0 for a whole
// number, alle_stellen for more than 30 places or a value that is not finite.
inline int8_t nachkommastellen(double x) {
    if (!std::isfinite(x)) return alle_stellen;
    if (x == std::trunc(x)) return 0;
    char puffer[32];  // "-d.ddddddddddddddddde-308" at most
    const auto [ende, fehler] =
        std::to_chars(puffer, puffer + sizeof puffer, x, std::chars_format::scientific);
    if (fehler != std::errc{}) return alle_stellen;
    const char* anfang = puffer;
    const char* e = std::find(anfang, static_cast<const char*>(ende), 'e');
    int exponent = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), ende, exponent);
    const char* punkt = std::find(anfang, e, '.');
    const int ziffern = punkt == e ? 0 : static_cast<int>(e - punkt - 1);  // after the first digit
    const int stellen = ziffern - exponent;
    return stellen > 30 ? alle_stellen : static_cast<int8_t>(std::max(stellen, 0));
}

// x rounded to `stellen` decimal places: the double nearest that decimal.
// alle_stellen, a value that is not finite and one too large for a fraction stay as they are.
inline double auf_stellen(double x, int8_t stellen) {
    if (stellen < 0 || !std::isfinite(x) || std::fabs(x) >= 0x1p53) return x;
    char puffer[64];  // at most 16 digits before the point and 30 after it
    const auto [ende, fehler] =
        std::to_chars(puffer, puffer + sizeof puffer, x, std::chars_format::fixed, stellen);
    if (fehler != std::errc{}) return x;
    double gerundet = x;
    std::from_chars(puffer, ende, gerundet);
    return gerundet == 0 ? 0.0 : gerundet;  // never "-0"
}

// The places of a sum of values with `a` and `b` places.
inline int8_t stellen_der_summe(int8_t a, int8_t b) {
    return a == alle_stellen || b == alle_stellen ? alle_stellen : std::max(a, b);
}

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
// It also keeps the decimal places its value came with, so that a credit of
// 12.34 handed in leaves the machine as 12.34 and not as the mask's rounding
// error (12.340000000000146); the game itself never reads them.
class maskiert {
public:
    constexpr maskiert() = default;
    explicit maskiert(double wert) { setzen(wert); }

    double lesen() const { return gehalten_ - zaehler_maske; }
    void setzen(double wert) {
        gehalten_ = wert + zaehler_maske;
        stellen_ = nachkommastellen(wert);
    }
    void aendern(double betrag) {
        gehalten_ += betrag;
        if (betrag != std::trunc(betrag)) stellen_ = stellen_der_summe(stellen_, nachkommastellen(betrag));
    }
    // No special games, no credit: the held value equals the mask.
    bool ist_null() const { return gehalten_ == zaehler_maske; }

    // The held value itself, for the local store only.
    double gehalten() const { return gehalten_; }
    void gehalten_setzen(double h) {
        gehalten_ = h;
        stellen_ = nachkommastellen(h);
    }

    // The two values as they leave the machine (the save request, the local store):
    // rounded to the decimal places the value came with.
    double lesen_wie_gegeben() const { return auf_stellen(lesen(), stellen_); }
    double gehalten_wie_gegeben() const { return auf_stellen(gehalten_, stellen_); }

private:
    double gehalten_ = zaehler_maske;
    int8_t stellen_ = 0;  // decimal places the value came with
};

}  // namespace glimmo
