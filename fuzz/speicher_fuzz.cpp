// Fuzz target: any text as the store file. The file reader takes it apart, a
// machine reads the values at start-up as from the store "glimmo", plays one
// idle pass (display refresh, top-up, store write) and its write reads back.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/pruefung.h"
#include "machine/automat.h"
#include "machine/lokaler_speicher.h"
#include "platform/kopflos/kopflos.h"
#include "platform/speicher_datei.h"
#include "tests/feldstand.h"

namespace glimmo {
namespace {

using fuzz::pruefe;
using werte_karte = std::map<std::string, speicher_wert, std::less<>>;

// Equal as stored values: the same kind and value, any NaN equal to any NaN.
bool gleich(const speicher_wert& x, const speicher_wert& y) {
    if (x.index() != y.index()) return false;
    const double* a = std::get_if<double>(&x);
    const double* b = std::get_if<double>(&y);
    if (a && b) return std::bit_cast<uint64_t>(*a) == std::bit_cast<uint64_t>(*b) ||
                       (std::isnan(*a) && std::isnan(*b));
    return x == y;
}

// The file's text written again holds the same values in the same order.
void pruefe_datei_rundlauf(const werte_karte& werte, const std::vector<std::string>& reihe) {
    const auto wieder = speicher_datei::aus_text(speicher_datei::als_text(werte, reihe));
    pruefe(wieder.size() == reihe.size(), "a written store reads back with every key");
    for (size_t i = 0; i < wieder.size() && i < reihe.size(); ++i) {
        pruefe(wieder[i].first == reihe[i], "a written store keeps its keys' order");
        pruefe(gleich(wieder[i].second, werte.at(reihe[i])), "a written store keeps its values");
    }
}

// A machine in the idle loop with an empty store, made once.
struct maschine {
    kopflos::geraete g;
    automat a{g.plattform_()};
    int64_t jetzt_us = 0;

    maschine() {
        for (int i = 0; i < 100 && a.schritt() != 33; ++i) a.takt();
        pruefe(a.schritt() == 33, "start-up reaches the idle loop");
    }
    // One idle pass: the display refresh, then steps 34, 35 and 33 again.
    void leerlauf() {
        a.uhr(jetzt_us += 120'000);
        for (int i = 0; i < 3; ++i) a.takt();
        pruefe(a.schritt() == 33, "the idle loop keeps its round");
    }
};

// The value a stored field must hold after the read of `w` into it, as its
// bits in a feldstand; nullopt when the read leaves the field as it was.
std::optional<feldwert> gelesener_wert(const feld_eintrag& f, const speicher_wert& w) {
    if (std::holds_alternative<std::optional<std::string> automat::*>(f.feld)) {
        if (const std::string* t = std::get_if<std::string>(&w)) return std::optional<std::string>(*t);
        return std::optional<std::string>();  // no text: the customer id has no value
    }
    const double* x = std::get_if<double>(&w);
    if (!x || !std::isfinite(*x)) return std::nullopt;
    if (std::holds_alternative<ganz automat::*>(f.feld)) return ganzzahl(*x);
    return std::bit_cast<uint64_t>(*x);
}

}  // namespace
}  // namespace glimmo

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    using namespace glimmo;
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);

    // The reader: keys as they can be written, and a stable round trip.
    werte_karte werte;
    std::vector<std::string> reihe;
    for (auto& [schluessel, wert] : speicher_datei::aus_text(text)) {
        pruefe(!schluessel.empty() && schluessel.find_first_of("=\n") == std::string::npos,
               "a key is never empty and holds neither '=' nor a line break");
        if (!werte.contains(schluessel)) reihe.push_back(schluessel);
        werte[schluessel] = std::move(wert);  // the last line of a key counts, as in the store
    }
    pruefe_datei_rundlauf(werte, reihe);

    // The machine's read at start-up.
    static maschine m;
    automat& a = m.a;
    a.grundwerte();
    a.io = 2;
    const feldstand vorher = stand_von(a);
    m.g.speicher_.werte = werte;
    speicher_lesen(a);
    const feldstand gelesen = stand_von(a);
    fuzz::pruefe_endlich(a);

    const speicher_wert guthaben = m.g.speicher_.lies("coins");
    const double* c = std::get_if<double>(&guthaben);
    if (!c || !std::isfinite(*c)) {
        pruefe(gelesen == vorher, "a store without a credit leaves every default");
    } else {
        std::vector<std::string_view> gespeichert(speicher_schluessel.begin(), speicher_schluessel.end());
        for (std::string_view k : speicher_schluessel) {
            const feld_eintrag* f = finde_feld(k);
            pruefe(f != nullptr, "every key names a field");
            const size_t i = static_cast<size_t>(f - feldliste().data());
            const auto soll = gelesener_wert(*f, m.g.speicher_.lies(k));
            pruefe(gelesen.werte[i] == soll.value_or(vorher.werte[i]), "a stored field reads its value");
        }
        std::vector<std::string_view> anders = verschiedene_felder(vorher, gelesen);
        for (std::string_view n : anders)
            pruefe(std::find(gespeichert.begin(), gespeichert.end(), n) != gespeichert.end(),
                   "the read touches only the twelve stored fields");
    }

    // One idle pass: the capped display, the top-up, and a store write that reads back whole.
    m.g.speicher_.werte.clear();
    m.leerlauf();
    fuzz::pruefe_endlich(a);
    pruefe(a.sonderspiele.lesen() <= 999, "the display refresh caps the special games at 999");
    const werte_karte geschrieben = m.g.speicher_.werte;
    pruefe(geschrieben.size() == speicher_schluessel.size(), "the idle pass writes the twelve keys");
    for (const auto& [k, w] : geschrieben) {
        const double* x = std::get_if<double>(&w);
        pruefe(k == "kundenid" ? !x : x && std::isfinite(*x), "every written number is finite");
    }
    const std::vector<std::string> zwoelf(speicher_schluessel.begin(), speicher_schluessel.end());
    pruefe_datei_rundlauf(geschrieben, zwoelf);

    const feldstand nach_dem_pass = stand_von(a);
    a.grundwerte();
    a.io = 2;
    m.g.speicher_.werte = geschrieben;
    speicher_lesen(a);
    const feldstand wieder = stand_von(a);
    for (std::string_view k : speicher_schluessel) {
        const size_t i = static_cast<size_t>(finde_feld(k) - feldliste().data());
        pruefe(wieder.werte[i] == nach_dem_pass.werte[i], "what the idle pass writes reads back the same");
    }
    return 0;
}
