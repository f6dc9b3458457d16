// The state fields by name, for hosts and tests that read or set a field by
// the name it has in the machine (glimmo-headless: set, print).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "machine/automat.h"

namespace glimmo {

struct feld_eintrag {
    std::string_view name;
    std::variant<ganz automat::*, double automat::*, maskiert automat::*, std::string automat::*,
                 std::optional<std::string> automat::*, streifen automat::*>
        feld;
};

std::span<const feld_eintrag> feldliste();
const feld_eintrag* finde_feld(std::string_view name);

// The field as text: counters without the mask, whole numbers without a
// fraction or exponent, texts as they are, a list joined by commas.
std::string feld_text(const automat& a, const feld_eintrag& f);

// Sets a field from a number (counters without the mask, integer fields by the
// store rule) or from a text. False when the field does not take that kind.
bool feld_setzen(automat& a, const feld_eintrag& f, double zahl);
bool feld_setzen(automat& a, const feld_eintrag& f, const std::string& text);

// A number in fixed notation, ignoring the locale: "1000", "0.6", never "1e+03".
std::string zahl_text(double x);
// The same into a buffer, without allocating; the text written (cut to the buffer).
std::string_view zahl_schreiben(std::span<char> puffer, double x);

}  // namespace glimmo
