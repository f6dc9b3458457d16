#include "machine/server.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "machine/automat.h"
#include "machine/feldliste.h"
#include "machine/schritte.h"

namespace glimmo {

namespace {

// Failed load checks that are retried; the next one shows the error and halts.
constexpr int32_t erlaubte_fehlversuche = 40;
constexpr int32_t speicher_takt_ms = 5000;
static_assert(erlaubte_fehlversuche + 1 == server_austausch::maximale_versuche);

// The loading window's frames: 1-7 open it, 7 and 8 repeat, 9-14 close it.
constexpr int16_t laden_offen_von = 7, laden_offen_bis = 8, laden_zu = 14;
// The text fields' places, inside the two windows (both stand at 110, 390).
constexpr float text_x = 150, text_laden_y = 470, text_fehler_y = 450;

// --- the reply -----------------------------------------------------------------------------

int hex_wert(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// URL decoding: "+" is a space, "%XX" a byte; a "%" without two hex digits stays.
std::string url_dekodiert(std::string_view s) {
    std::string aus;
    aus.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            aus += ' ';
        } else if (s[i] == '%' && i + 2 < s.size() && hex_wert(s[i + 1]) >= 0 &&
                   hex_wert(s[i + 2]) >= 0) {
            aus += static_cast<char>(hex_wert(s[i + 1]) * 16 + hex_wert(s[i + 2]));
            i += 2;
        } else {
            aus += s[i];
        }
    }
    return aus;
}

// The decoded value of the first variable `name` of a URL-encoded body; "" when absent.
std::string url_variable(std::string_view koerper, std::string_view name) {
    while (!koerper.empty()) {
        const size_t ende = std::min(koerper.find('&'), koerper.size());
        const std::string_view paar = koerper.substr(0, ende);
        const size_t gleich = std::min(paar.find('='), paar.size());
        if (url_dekodiert(paar.substr(0, gleich)) == name)
            return gleich < paar.size() ? url_dekodiert(paar.substr(gleich + 1)) : std::string();
        koerper.remove_prefix(std::min(ende + 1, koerper.size()));
    }
    return {};
}

// A field as a number: the whole field one finite decimal number, else nothing.
std::optional<double> feld_zahl(std::string_view feld) {
    double x = 0;
    const char* ende = feld.data() + feld.size();
    const auto [weiter, fehler] = std::from_chars(feld.data(), ende, x);
    if (feld.empty() || fehler != std::errc{} || weiter != ende || !std::isfinite(x))
        return std::nullopt;
    return x;
}

// One field of "daten" into its field of the table: the status as a text when
// there is one, a number by the field's kind (whole only where the table says).
void lade_feld(automat& a, const feld_eintrag& f, std::string_view feld) {
    if (auto* t = std::get_if<std::string automat::*>(&f.feld)) {
        if (!feld.empty()) a.**t = std::string(feld);
    } else if (const auto x = feld_zahl(feld)) {
        feld_setzen(a, f, f.lade_ganz ? ganzzahl(*x) : *x);
    }
}

// A field's text in the save request: counters without the mask, integer
// fields as whole numbers, the customer id or its stand-in.
std::string sicher_text(const automat& a, const feld_eintrag& f) {
    if (auto* o = std::get_if<std::optional<std::string> automat::*>(&f.feld))
        return (a.**o).value_or(std::string(kundenid_ersatz));
    if (auto* t = std::get_if<std::string automat::*>(&f.feld)) return a.**t;
    if (auto* m = std::get_if<maskiert automat::*>(&f.feld)) return zahl_text((a.**m).lesen_wie_gegeben());
    if (auto* g = std::get_if<ganz automat::*>(&f.feld)) return zahl_text(int32_t{a.**g});
    if (auto* d = std::get_if<double automat::*>(&f.feld)) return zahl_text(a.**d);
    return {};
}

// --- the windows ------------------------------------------------------------------------------

void nach_oben(szene& s, bild_nr nr) {
    if (!s.gibt_es(nr)) return;
    s.einfuegen(nr, std::numeric_limits<size_t>::max());
    s.zeige(nr, true);
}

// The error window with its text, above everything.
void fehler_fenster(automat& a) {
    szene& s = a.bilder();
    nach_oben(s, a.face.fenster_fehler);
    nach_oben(s, a.server.text_fehler);
    s.setze_text(a.server.text_fehler, text_laden_fehlgeschlagen);
}

// Frame 1 of the loading window: its status text (seen on the open frames)
// and the error window's text, hidden until the error.
void laden_texte(automat& a, clip& c) {
    server_austausch& sv = a.server;
    if (sv.text_laden != kein_bild) return;
    szene& s = a.bilder();
    sv.text_laden = a.generateMCByString(bild_id("text_laden"));
    s.platziere(sv.text_laden, text_x, text_laden_y);
    s.als_teil(sv.text_laden, c.bild(), laden_offen_von, laden_offen_bis);
    sv.text_fehler = a.generateMCByString(bild_id("text_fehler"));
    s.platziere(sv.text_fehler, text_x, text_fehler_y);
    s.zeige(sv.text_fehler, false);
}

// Frame 8: the window stays open until it is asked to close.
void laden_offen(automat& a, clip& c) {
    if (a.fenster_laden_schliessen == 0) c.springe(laden_offen_von);
}

// Frame 14: closed for good.
void laden_geschlossen(automat&, clip& c) { c.halte(); }

constexpr frame_aktion laden_programm[] = {
    {1, laden_texte}, {laden_offen_bis, laden_offen}, {laden_zu, laden_geschlossen}};

// --- the steps ----------------------------------------------------------------------------------

// Step 9: a new load request; earlier ones are not cancelled.
void laden_anfrage(automat& a) {
    if (!web(a)) return;
    if (!a.kundenid) a.kundenid = std::string(kundenid_ersatz);
    const http_dienst::variablen vars = {{"kundenid", *a.kundenid}};
    a.server.laden.push_back(a.geraete().http.sende(a.link, vars));
}

// Steps 14 and 16: the loading window's two lines.
void status_text(automat& a) {
    if (!web(a)) return;
    if (a.ok_2 != "ok") a.pu += '.';
    else a.pu.clear();
    std::string text = "Spieldaten = ";
    text += a.ok_2;
    text += a.pu;
    text += "\nKunden ID = ";
    text += a.kundenid.value_or("");
    text += '\n';
    a.bilder().setze_text(a.server.text_laden, text);
}

// Step 15: complete data play on; otherwise another attempt, or the error and a halt.
void laden_pruefen(automat& a) {
    if (!web(a) || a.ok_2 == "ok") return;
    a.fehler_laden += 1;
    if (a.fehler_laden > erlaubte_fehlversuche) {
        fehler_fenster(a);
        a.halte();
    } else {
        a.springe(9);
    }
}

}  // namespace

void handleLoadSuccessful(automat& a, std::string_view koerper) {
    const std::string daten = url_variable(koerper, "daten");
    std::string_view rest = daten;
    for (const feld_eintrag* f : geladene_felder) {
        const size_t ende = std::min(rest.find(';'), rest.size());
        if (f) lade_feld(a, *f, rest.substr(0, ende));
        if (ende == rest.size()) return;  // the reply reaches no further position
        rest.remove_prefix(ende + 1);
    }
}

void handleLoadError(automat& a) {
    // After the 41st failed check the error window stands above the loading
    // window; a late network error leaves what lies beneath it as it was.
    if (a.fehler_laden <= erlaubte_fehlversuche) a.bilder().setze_text(a.server.text_laden, text_server_fehlt);
    a.halte();
}

void spiel_speichern(automat& a) {
    if (!web(a) || a.server.speichern != 0) return;  // never two saves at once
    http_dienst::variablen vars;
    vars.reserve(gesicherte_felder.size() + 1);
    for (const feld_eintrag* f : gesicherte_felder)
        vars.emplace_back(std::string(f->sicher_schluessel), sicher_text(a, *f));
    vars.emplace_back("sending", "ok");
    a.server.speichern = a.geraete().http.sende(a.link, vars);
}

void server_antwort(automat& a, const http_antwort& antwort) {
    server_austausch& sv = a.server;
    if (antwort.anfrage != 0 && antwort.anfrage == sv.speichern) {
        sv.speichern = 0;  // a save's reply or error is not acted on
        return;
    }
    const auto it = std::find(sv.laden.begin(), sv.laden.end(), antwort.anfrage);
    if (it == sv.laden.end()) return;
    sv.laden.erase(it);
    if (a.ok_2 == "ok") return;  // the data are complete: a late attempt changes nothing
    if (antwort.ok) handleLoadSuccessful(a, antwort.koerper);
    else handleLoadError(a);
}

void automat::http_fertig(const http_antwort& antwort) { server_antwort(*this, antwort); }

void starte_speichern(automat& a) { a.starte_timer(speicher_takt_ms, spiel_speichern); }

clip_programm server_clip_programm(asset_id asset) {
    if (asset == bild_id("fenster_laden")) return laden_programm;
    return {};
}

void server_schritte(schritt_plan& t) {
    schritt_plan::phase p(t, "server_laden");
    p.schritt(9, laden_anfrage, "laden_anfrage");
    p.schritt(14, status_text, "status_text");
    p.schritt(15, laden_pruefen, "laden_pruefen");
    p.schritt(16, status_text, "status_text");
}

}  // namespace glimmo
