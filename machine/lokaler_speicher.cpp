#include "machine/lokaler_speicher.h"

#include <cmath>
#include <optional>

#include "machine/automat.h"
#include "machine/feldliste.h"

namespace glimmo {

namespace {

// A number where one is due; a text, no value or a number that is not finite
// counts as no value, so a damaged store can never leave the machine on NaN.
std::optional<double> zahl_von(const speicher_wert& w) {
    if (const double* d = std::get_if<double>(&w); d && std::isfinite(*d)) return *d;
    return std::nullopt;
}

// A stored value into its field, by the field's kind: counters as held, an
// integer field by the store rule, the customer id as a text or none.
void lies_feld(automat& a, const feld_eintrag& f, const speicher_wert& w) {
    if (auto* o = std::get_if<std::optional<std::string> automat::*>(&f.feld)) {
        if (const std::string* t = std::get_if<std::string>(&w)) a.**o = *t;
        else if (std::holds_alternative<std::monostate>(w)) (a.**o).reset();
        return;
    }
    const auto x = zahl_von(w);
    if (!x) return;
    if (auto* m = std::get_if<maskiert automat::*>(&f.feld)) (a.**m).gehalten_setzen(*x);
    else feld_setzen(a, f, *x);
}

// A field as it is stored.
speicher_wert gespeicherter_wert(const automat& a, const feld_eintrag& f) {
    if (auto* o = std::get_if<std::optional<std::string> automat::*>(&f.feld))
        return a.**o ? speicher_wert{*(a.**o)} : speicher_wert{};
    if (auto* m = std::get_if<maskiert automat::*>(&f.feld)) return (a.**m).gehalten_wie_gegeben();
    if (auto* g = std::get_if<ganz automat::*>(&f.feld)) return static_cast<double>(int32_t{a.**g});
    if (auto* d = std::get_if<double automat::*>(&f.feld)) return a.**d;
    return speicher_wert{};
}

}  // namespace

void speicher_lesen(automat& a) {
    const speicher& s = a.geraete().speicher_;
    if (!zahl_von(s.lies("coins"))) return;  // never written: every default stays
    for (const feld_eintrag* f : gespeicherte_felder) lies_feld(a, *f, s.lies(f->name));
}

void speicher_schreiben(automat& a) {
    speicher& s = a.geraete().speicher_;
    for (const feld_eintrag* f : gespeicherte_felder) s.schreibe(f->name, gespeicherter_wert(a, *f));
    s.sichere();
}

}  // namespace glimmo
