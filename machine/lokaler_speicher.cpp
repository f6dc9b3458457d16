#include "machine/lokaler_speicher.h"

#include <cmath>
#include <optional>

#include "machine/automat.h"

namespace glimmo {

namespace {

// A number where one is due; a text, no value or a number that is not finite
// counts as no value, so a damaged store can never leave the machine on NaN.
std::optional<double> zahl_von(const speicher_wert& w) {
    if (const double* d = std::get_if<double>(&w); d && std::isfinite(*d)) return *d;
    return std::nullopt;
}

template <class F>
void lies_zahl(const speicher& s, std::string_view schluessel, F&& setze) {
    if (auto z = zahl_von(s.lies(schluessel))) setze(*z);
}

}  // namespace

void speicher_lesen(automat& a) {
    const speicher& s = a.geraete().speicher_;
    if (!zahl_von(s.lies("coins"))) return;  // never written: every default stays
    lies_zahl(s, "coins", [&](double x) { a.coins.gehalten_setzen(x); });
    lies_zahl(s, "spiele", [&](double x) { a.spiele = x; });
    const speicher_wert id = s.lies("kundenid");
    if (const std::string* t = std::get_if<std::string>(&id)) a.kundenid = *t;
    else if (std::holds_alternative<std::monostate>(id)) a.kundenid.reset();
    lies_zahl(s, "vol", [&](double x) { a.vol = x; });
    lies_zahl(s, "auszahlquote", [&](double x) { a.auszahlquote = x; });
    lies_zahl(s, "sonderspiele", [&](double x) { a.sonderspiele.gehalten_setzen(x); });
    lies_zahl(s, "jumbo_sonderspiele", [&](double x) { a.jumbo_sonderspiele = x; });
    lies_zahl(s, "mjs_sonderspiele", [&](double x) { a.mjs_sonderspiele = x; });
    lies_zahl(s, "depot", [&](double x) { a.depot.gehalten_setzen(x); });
    lies_zahl(s, "pot_line_1", [&](double x) { a.pot_line_1 = x; });
    lies_zahl(s, "pot_line_2", [&](double x) { a.pot_line_2 = x; });
    lies_zahl(s, "pot_line_3", [&](double x) { a.pot_line_3 = x; });
}

void speicher_schreiben(automat& a) {
    speicher& s = a.geraete().speicher_;
    s.schreibe("coins", a.coins.gehalten_wie_gegeben());
    s.schreibe("spiele", a.spiele);
    s.schreibe("kundenid", a.kundenid ? speicher_wert{*a.kundenid} : speicher_wert{});
    s.schreibe("vol", a.vol);
    s.schreibe("auszahlquote", static_cast<double>(int32_t{a.auszahlquote}));
    s.schreibe("sonderspiele", a.sonderspiele.gehalten_wie_gegeben());
    s.schreibe("jumbo_sonderspiele", a.jumbo_sonderspiele);
    s.schreibe("mjs_sonderspiele", a.mjs_sonderspiele);
    s.schreibe("depot", a.depot.gehalten_wie_gegeben());
    s.schreibe("pot_line_1", static_cast<double>(int32_t{a.pot_line_1}));
    s.schreibe("pot_line_2", static_cast<double>(int32_t{a.pot_line_2}));
    s.schreibe("pot_line_3", static_cast<double>(int32_t{a.pot_line_3}));
    s.sichere();
}

}  // namespace glimmo
