#include "app/skript.h"

#include <algorithm>
#include <charconv>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

#include "machine/bedienung.h"
#include "machine/bildnamen.h"
#include "machine/feldliste.h"
#include "platform/speicher_datei.h"

namespace glimmo {

namespace {

// Splits a line into words; a word in double quotes may hold spaces.
bool woerter(const std::string& zeile, std::vector<std::string>& aus, std::string& meldung) {
    size_t i = 0;
    while (i < zeile.size()) {
        if (zeile[i] == ' ' || zeile[i] == '\t' || zeile[i] == '\r') { ++i; continue; }
        if (zeile[i] == '#') break;
        if (zeile[i] == '"') {
            const size_t ende = zeile.find('"', i + 1);
            if (ende == std::string::npos) { meldung = "unterminated text"; return false; }
            aus.push_back(zeile.substr(i, ende - i + 1));  // keeps its quotes
            i = ende + 1;
            continue;
        }
        size_t j = i;
        while (j < zeile.size() && zeile[j] != ' ' && zeile[j] != '\t' && zeile[j] != '\r') ++j;
        aus.push_back(zeile.substr(i, j - i));
        i = j;
    }
    return true;
}

bool zahl(const std::string& s, double& x) {
    const char* anfang = s.data();
    if (!s.empty() && s[0] == '+') ++anfang;
    auto [ende, fehler] = std::from_chars(anfang, s.data() + s.size(), x);
    return fehler == std::errc{} && ende == s.data() + s.size() && anfang != ende;
}

bool ganze_zahl(const std::string& s, int64_t& n) {
    auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), n);
    return fehler == std::errc{} && ende == s.data() + s.size() && !s.empty();
}

bool ist_text(const std::string& s) { return s.size() >= 2 && s.front() == '"' && s.back() == '"'; }

const char* ton_name(klang k) { return klang_name(k).data(); }

}  // namespace

kopflos_lauf::kopflos_lauf(std::map<std::string, std::string, std::less<>> parameter,
                           const std::string& store_datei, netz_anschluss netz)
    : netz_(std::move(netz)) {
    geraete_.host.parameter = std::move(parameter);
    if (!store_datei.empty()) datei_ = std::make_unique<speicher_datei>(store_datei);
    speicher& sp = datei_ ? *datei_ : static_cast<speicher&>(geraete_.speicher_);
    http_dienst& http = netz_.dienst ? *netz_.dienst : static_cast<http_dienst&>(geraete_.http);
    automat_ = std::make_unique<automat>(
        plattform{geraete_.ton, geraete_.zufall, sp, http, geraete_.host});
}

void kopflos_lauf::antworten_zustellen() {
    http_dienst& http = automat_->geraete().http;
    http_antwort antwort;
    while (http.abholen(antwort)) automat_->http_fertig(antwort);
}

int64_t kopflos_lauf::jetzt_us() const {
    return takte_ * 1'000'000 / takte_pro_sekunde + extra_us_;
}

int32_t kopflos_lauf::ein_takt(std::ostream& aus) {
    antworten_zustellen();
    const int32_t schritt = automat_->takt();
    if (trace_ && schritt != 0) aus << "trace=" << schritt << '\n';
    ++takte_;
    automat_->uhr(jetzt_us());
    return schritt;
}

int kopflos_lauf::fuehre_aus(std::istream& skript, std::ostream& aus, std::ostream& fehler) {
    std::string text;
    int nummer = 0;
    while (std::getline(skript, text)) {
        ++nummer;
        std::string meldung;
        const int ende = zeile(text, aus, meldung);
        if (ende == ende_zeile) {
            aus.flush();
            fehler << "glimmo-headless: line " << nummer << ": " << meldung << '\n';
            return ende;
        }
        if (ende == ende_until) {
            aus.flush();
            fehler << "glimmo-headless: line " << nummer << ": " << meldung << '\n';
            return ende;
        }
    }
    return ende_ok;
}

int kopflos_lauf::zeile(const std::string& text, std::ostream& aus, std::string& meldung) {
    std::vector<std::string> w;
    if (!woerter(text, w, meldung)) return ende_zeile;
    if (w.empty()) return ende_ok;
    const std::string& befehl = w[0];
    const size_t n = w.size() - 1;
    automat& a = *automat_;

    auto falsch = [&](std::string m) { meldung = std::move(m); return ende_zeile; };

    if (befehl == "seed") {
        int64_t s;
        if (n != 1 || !ganze_zahl(w[1], s)) return falsch("usage: seed N");
        geraete_.zufall.saat(static_cast<uint64_t>(s));
    } else if (befehl == "zufall") {
        if (n == 0) return falsch("usage: zufall U...");
        for (size_t i = 1; i <= n; ++i) {
            double u;
            if (!zahl(w[i], u) || !(u >= 0 && u < 1)) return falsch("zufall: not in [0, 1): " + w[i]);
            geraete_.zufall.einreihen(u);
        }
    } else if (befehl == "set") {
        if (n != 2) return falsch("usage: set FIELD VALUE");
        const feld_eintrag* f = finde_feld(w[1]);
        if (!f) return falsch("no field named " + w[1]);
        double x;
        if (ist_text(w[2])) {
            if (!feld_setzen(a, *f, w[2].substr(1, w[2].size() - 2)))
                return falsch(w[1] + " does not take a text");
        } else if (zahl(w[2], x)) {
            if (!feld_setzen(a, *f, x)) return falsch(w[1] + " does not take a number");
        } else {
            return falsch("set: not a number or a text in double quotes: " + w[2]);
        }
    } else if (befehl == "press") {
        if (n != 1) return falsch("usage: press HANDLER");
        for (const klick_handler& h : klick_handler_liste())
            if (h.name == w[1]) { h.fn(a); return ende_ok; }
        return falsch("no click handler named " + w[1] + " in this build");
    } else if (befehl == "pointer") {
        if (n < 2 || n > 3) return falsch("usage: pointer press|move|release CONTROL [X]");
        double x = 0;
        if (n == 3 && !zahl(w[3], x)) return falsch("pointer: not a number: " + w[3]);
        const std::string& art = w[1];
        if (art != "press" && art != "move" && art != "release")
            return falsch("pointer: press, move or release, not " + art);
        for (const zeiger_steuerung& z : zeiger_steuerungen()) {
            if (z.name != w[2]) continue;
            (art == "press" ? z.druecken : art == "move" ? z.ziehen : z.loslassen)(a, x);
            return ende_ok;
        }
        return falsch("no pointer control named " + w[2] + " in this build");
    } else if (befehl == "tick") {
        int64_t k = 1;
        if (n > 1 || (n == 1 && (!ganze_zahl(w[1], k) || k < 0))) return falsch("usage: tick [N]");
        for (int64_t i = 0; i < k; ++i) ein_takt(aus);
    } else if (befehl == "ms") {
        int64_t ms;
        if (n != 1 || !ganze_zahl(w[1], ms) || ms < 0 || ms > 1'000'000'000'000)
            return falsch("usage: ms N (0 to 10^12)");
        extra_us_ += ms * 1000;
        a.uhr(jetzt_us());
    } else if (befehl == "wait") {
        int64_t ms = 10000;
        if (n > 1 || (n == 1 && (!ganze_zahl(w[1], ms) || ms < 0 || ms > 600000)))
            return falsch("usage: wait [MS]");
        if (netz_.warte) netz_.warte(static_cast<int32_t>(ms));
        antworten_zustellen();
    } else if (befehl == "until") {
        int64_t ziel, grenze = 100000;
        if (n < 1 || n > 2 || !ganze_zahl(w[1], ziel) || (n == 2 && !ganze_zahl(w[2], grenze)))
            return falsch("usage: until STEP [MAX]");
        if (ziel < 1 || ziel > schritt_anzahl) return falsch("until: no step " + w[1]);
        for (int64_t i = 0; i < std::max<int64_t>(grenze, 1); ++i)
            if (ein_takt(aus) == ziel) return ende_ok;
        meldung = "until " + w[1] + ": not entered within " + std::to_string(grenze) + " ticks";
        return ende_until;
    } else if (befehl == "step") {
        if (n != 0) return falsch("usage: step");
        aus << "step=" << a.schritt() << '\n' << "entered=" << a.eingetreten() << '\n';
    } else if (befehl == "print") {
        if (n == 0) return falsch("usage: print FIELD...");
        std::ostringstream puffer;
        for (size_t i = 1; i <= n; ++i) {
            if (const feld_eintrag* f = finde_feld(w[i])) {
                puffer << w[i] << '=' << feld_text(a, *f) << '\n';
            } else if (w[i] == "gesamtlautstaerke") {
                puffer << w[i] << '=' << zahl_text(a.toene().pegel()) << '\n';
            } else if (auto k = w[i].starts_with("w_") ? klang_von(w[i].substr(2)) : std::nullopt) {
                puffer << w[i] << '=' << zahl_text(a.toene().w(*k)) << '\n';
            } else {
                return falsch("no field named " + w[i]);
            }
        }
        aus << puffer.str();
    } else if (befehl == "lamp" || befehl == "shown" || befehl == "frame") {
        if (n == 0) return falsch("usage: " + befehl + " NAME...");
        std::ostringstream puffer;
        for (size_t i = 1; i <= n; ++i) {
            const std::string name = befehl == "lamp" ? w[i] + "_on" : w[i];
            // A picture by the name the machine gives it (several share one asset),
            // else the picture of that asset made last.
            bild_nr nr = bild_mit_namen(a, name);
            if (nr == kein_bild)
                if (const auto id = bild_von(name)) nr = a.bilder().letztes_von(*id);
            if (nr == kein_bild)
                return falsch((befehl == "lamp" ? "no lamp named " : "no picture named ") + w[i] +
                              " on the face");
            if (befehl == "frame") {
                const clip* c = a.clip_von(nr);
                if (!c) return falsch(w[i] + " is not a clip");
                puffer << w[i] << '=' << c->frame() << '\n';
            } else if (befehl == "lamp") {
                puffer << w[i] << '=' << (a.bilder().gezeigt(nr) ? "on" : "off") << '\n';
            } else {
                puffer << w[i] << '=' << (a.bilder().gezeigt(nr) ? "shown" : "hidden") << '\n';
            }
        }
        aus << puffer.str();
    } else if (befehl == "sounds") {
        if (n != 0) return falsch("usage: sounds");
        auto& e = geraete_.ton.ereignisse;
        for (const kopflos::ton_ereignis& t : e) {
            using art = kopflos::ton_ereignis::art;
            switch (t.was) {
                case art::laden: break;
                case art::einmal: aus << "play=" << ton_name(t.k) << '\n'; break;
                case art::schleife: aus << "loop=" << ton_name(t.k) << '\n'; break;
                case art::stopp: aus << "stop=all\n"; break;
                case art::gesamt: aus << "master=" << zahl_text(t.pegel) << '\n'; break;
            }
        }
        e.clear();  // only what is not printed yet is kept
    } else if (befehl == "store") {
        if (n != 0) return falsch("usage: store");
        const speicher& sp = automat_->geraete().speicher_;
        for (const std::string& schluessel : sp.schluessel()) {
            const speicher_wert wert = sp.lies(schluessel);
            aus << schluessel << '=';
            if (const double* d = std::get_if<double>(&wert)) aus << zahl_text(*d);
            else if (const std::string* s = std::get_if<std::string>(&wert)) aus << *s;
            aus << '\n';
        }
    } else if (befehl == "trace") {
        if (n != 1 || (w[1] != "on" && w[1] != "off")) return falsch("usage: trace on|off");
        trace_ = w[1] == "on";
    } else {
        return falsch("unknown command " + befehl);
    }
    return ende_ok;
}

}  // namespace glimmo
