// The rows of the field table (felder.h) with a handle on each field: the state
// fields by name, for hosts and tests that read or set a field by the name it
// has in the machine (glimmo-headless: set, print), and the fields of the local
// store, the load reply and the save request in their orders.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "machine/automat.h"

namespace glimmo {

// A row of the field table (felder.h) with a handle on its field. The kind of
// the field is the kind of its member.
struct feld_eintrag {
    std::string_view name;
    std::variant<ganz automat::*, double automat::*, maskiert automat::*, std::string automat::*,
                 std::optional<std::string> automat::*, streifen automat::*>
        feld;
    std::string_view vorgabe = {};   // step 1's default as feld_text shows it
    bool hat_vorgabe = false;        // false: set at step 1 from elsewhere, or later
    int32_t speicher_platz = 0;      // place in the local store's order, 1..; 0 none
    int32_t lade_position = -1;      // position among the load reply's fields; -1 none
    bool lade_ganz = false;          // the load takes the whole part of the number
    int32_t sicher_platz = 0;        // place in the save request, 1..; 0 none
    std::string_view sicher_schluessel = {};  // the save request's key
};

#define GLIMMO_ZEILE(typ, name, vorgabe) {#name, &automat::name, #vorgabe, GLIMMO_MIT_VORGABE},
#define GLIMMO_ZEILE_GEHALTEN(typ, name, vorgabe, speicher, laden, ganz_laden, sicher, schluessel) \
    {#name, &automat::name, #vorgabe, GLIMMO_MIT_VORGABE, speicher, laden, ganz_laden, sicher, schluessel},

// Every field, in the order of the table.
inline constexpr feld_eintrag feld_tabelle[] = {
#define GLIMMO_MIT_VORGABE true
    GLIMMO_ZUSTAND_FELDER(GLIMMO_ZEILE, GLIMMO_ZEILE_GEHALTEN)
#undef GLIMMO_MIT_VORGABE
#define GLIMMO_MIT_VORGABE false
    GLIMMO_WALZEN_FELDER(GLIMMO_ZEILE, GLIMMO_ZEILE_GEHALTEN)
    GLIMMO_KONFIGURATION_FELDER(GLIMMO_ZEILE, GLIMMO_ZEILE_GEHALTEN)
#undef GLIMMO_MIT_VORGABE
};

#undef GLIMMO_ZEILE
#undef GLIMMO_ZEILE_GEHALTEN

namespace felder_detail {

template <class Platz>
constexpr size_t anzahl(Platz platz) {
    size_t n = 0;
    for (const feld_eintrag& f : feld_tabelle) n += platz(f) > 0;
    return n;
}

// The rows with a place (1..N), in the order of their places. Two rows on one
// place, or (unless `luecken`) a place left empty, stop the build.
template <size_t N, class Platz>
constexpr std::array<const feld_eintrag*, N> nach_platz(Platz platz, bool luecken = false) {
    std::array<const feld_eintrag*, N> reihe{};
    for (const feld_eintrag& f : feld_tabelle) {
        if (platz(f) <= 0) continue;
        const auto i = static_cast<size_t>(platz(f) - 1);
        if (i >= N || reihe[i] != nullptr) throw "two fields on one place, or a place beyond the rest";
        reihe[i] = &f;
    }
    for (const feld_eintrag* f : reihe)
        if (f == nullptr && !luecken) throw "a place without a field";
    return reihe;
}

constexpr int32_t im_speicher(const feld_eintrag& f) { return f.speicher_platz; }
constexpr int32_t in_der_sicherung(const feld_eintrag& f) { return f.sicher_platz; }
constexpr int32_t in_der_antwort(const feld_eintrag& f) { return f.lade_position + 1; }

}  // namespace felder_detail

// The fields of the local store, in the order they are written and read.
inline constexpr auto gespeicherte_felder =
    felder_detail::nach_platz<felder_detail::anzahl(felder_detail::im_speicher)>(
        felder_detail::im_speicher);
// The fields of the save request, in its order.
inline constexpr auto gesicherte_felder =
    felder_detail::nach_platz<felder_detail::anzahl(felder_detail::in_der_sicherung)>(
        felder_detail::in_der_sicherung);
// The last position of the load reply that the load reads.
inline constexpr int32_t letzte_lade_position = [] {
    int32_t letzte = -1;
    for (const feld_eintrag& f : feld_tabelle) letzte = std::max(letzte, f.lade_position);
    return letzte;
}();
// The field at each position of the load reply; nullptr for a position the load skips.
inline constexpr auto geladene_felder =
    felder_detail::nach_platz<static_cast<size_t>(letzte_lade_position + 1)>(
        felder_detail::in_der_antwort, true);

// The local store's keys, in its order: the stored fields' names.
inline constexpr auto speicher_schluessel = [] {
    std::array<std::string_view, gespeicherte_felder.size()> k{};
    for (size_t i = 0; i < k.size(); ++i) k[i] = gespeicherte_felder[i]->name;
    return k;
}();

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
