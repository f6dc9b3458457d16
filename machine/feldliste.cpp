/*
 * Gives access to the machine's fields by name, working on the rows of feld_tabelle. A caller
 * finds a row with finde_feld and passes it with the machine to feld_text or feld_setzen, which
 * pick their action by the kind of member pointer the row holds.
 */
#include "machine/feldliste.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace glimmo {

std::span<const feld_eintrag> feldliste() { return feld_tabelle; }

const feld_eintrag* finde_feld(std::string_view name) {
    for (const feld_eintrag& f : feld_tabelle)
        if (f.name == name) return &f;
    // An unknown name gives nullptr, so callers must test before using the row.
    return nullptr;
}

// The words for zero and non-finite values are cut to a short buffer, but a number that does not
// fit gives an empty text, so no wrong digits appear.
std::string_view zahl_schreiben(std::span<char> puffer, double x) {
    auto fest = [&](std::string_view t) {
        const size_t n = std::min(t.size(), puffer.size());
        std::copy_n(t.data(), n, puffer.data());
        return std::string_view(puffer.data(), n);
    };
    if (std::isnan(x)) return fest("nan");
    if (std::isinf(x)) return fest(x > 0 ? "inf" : "-inf");
    if (x == 0) return fest("0");  // also -0
    auto [ende, fehler] =
        std::to_chars(puffer.data(), puffer.data() + puffer.size(), x, std::chars_format::fixed);
    return fehler == std::errc{} ? std::string_view(puffer.data(), static_cast<size_t>(ende - puffer.data()))
                                 : std::string_view();
}

std::string zahl_text(double x) {
    char puffer[400];
    return std::string(zahl_schreiben(puffer, x));
}

std::string feld_text(const automat& a, const feld_eintrag& f) {
    struct besucher {
        const automat& a;
        std::string operator()(ganz automat::*m) const { return std::to_string(int32_t{a.*m}); }
        std::string operator()(double automat::*m) const { return zahl_text(a.*m); }
        std::string operator()(maskiert automat::*m) const { return zahl_text((a.*m).lesen_wie_gegeben()); }
        std::string operator()(std::string automat::*m) const { return a.*m; }
        std::string operator()(std::optional<std::string> automat::*m) const {
            // A missing text and an empty one look the same here.
            return (a.*m).value_or("");
        }
        std::string operator()(streifen automat::*m) const {
            std::string s;
            for (const std::string& t : a.*m) s += (s.empty() ? "" : ",") + t;
            return s;
        }
    };
    return std::visit(besucher{a}, f.feld);
}

bool feld_setzen(automat& a, const feld_eintrag& f, double zahl) {
    // The assignment to a ganz field cuts the fraction, so 30.7 is stored as 30; double fields
    // keep it.
    if (auto* m = std::get_if<ganz automat::*>(&f.feld)) a.**m = zahl;
    else if (auto* d = std::get_if<double automat::*>(&f.feld)) a.**d = zahl;
    else if (auto* z = std::get_if<maskiert automat::*>(&f.feld)) (a.**z).setzen(zahl);
    else return false;
    return true;
}

bool feld_setzen(automat& a, const feld_eintrag& f, const std::string& text) {
    // Texts are not parsed: "30" for a number field changes nothing and returns false.
    if (auto* s = std::get_if<std::string automat::*>(&f.feld)) a.**s = text;
    else if (auto* o = std::get_if<std::optional<std::string> automat::*>(&f.feld)) a.**o = text;
    else return false;
    return true;
}

}  // namespace glimmo
