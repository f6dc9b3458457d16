#include "app/dauerlauf.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string_view>

#include "machine/bedienung.h"
#include "machine/einstellungen.h"

namespace glimmo {

namespace {

constexpr int64_t takt_us = 1'000'000 / 30;   // the simulated clock, 30 ticks a second
constexpr int64_t anzeige_us = 120'000;       // the display refresh's period
constexpr double einsatz = 20;                // the stake of a game, in cents

// Runs of waiting steps no road enters: each follows a step that always requests a jump.
struct schritt_lauf {
    int32_t von, bis;
};
constexpr schritt_lauf nie_betreten[] = {
    {227, 230},   {240, 240},   {251, 252},   {383, 389},   {397, 399},   {410, 410},
    {515, 522},   {546, 549},   {564, 564},   {725, 725},   {738, 739},   {749, 750},
    {886, 889},   {899, 899},   {910, 912},   {1043, 1049}, {1057, 1059}, {1070, 1070},
    {1175, 1182}, {1206, 1209}, {1224, 1224}, {1241, 1241}, {1263, 1271}, {1305, 1311},
    {1401, 1401}, {1480, 1480},
};

// The steps whose actions change the credit, with the one amount each may add.
struct guthaben_schritt {
    int32_t schritt;
    double betrag;
    double guthaben_bilanz::*posten;
};
constexpr guthaben_schritt guthaben_schritte[] = {
    {43, -einsatz / 2, &guthaben_bilanz::einsatz},
    {46, -einsatz / 2, &guthaben_bilanz::einsatz},
    {249, 10, &guthaben_bilanz::auszahlung},
    {908, 10, &guthaben_bilanz::auszahlung},
    {1235, 100, &guthaben_bilanz::pauschal},
    {1237, 100, &guthaben_bilanz::pauschal},
};
constexpr int32_t nachfuell_schritt = 34;
constexpr double nachfuellung = 1000;

// Steps between the end of a game and the draws: no series without special games here.
bool ausserhalb_der_ausspielungen(int32_t s) { return s >= 32 && s <= 105; }

const klick_handler* handler(std::string_view name) {
    for (const klick_handler& h : klick_handler_liste())
        if (h.name == name) return &h;
    return nullptr;
}

const zeiger_steuerung* steuerung(std::string_view name) {
    for (const zeiger_steuerung& z : zeiger_steuerungen())
        if (z.name == name) return &z;
    return nullptr;
}

// The controls of the soak, resolved once.
struct bedienfeld {
    const klick_handler* automatik = handler("rssAutomatik");
    const klick_handler* menue = handler("rssClick_menu");
    const klick_handler* panel[4] = {handler("rssStart"), handler("rssStop"), handler("rssRisiko_R"),
                                     handler("rssRisiko_L")};
    const klick_handler* fenster[4] = {handler("rssClick_close"), handler("rssClick_full_screen"),
                                       handler("rssClick_restart"), handler("rssClick_exit")};
    const zeiger_steuerung* regler[2] = {steuerung("slider.head"), steuerung("slider2.head")};
};

const bedienfeld& bedienung() {
    static const bedienfeld f;
    return f;
}

}  // namespace

const std::bitset<schritt_anzahl + 1>& nie_betretene_schritte() {
    static const auto menge = [] {
        std::bitset<schritt_anzahl + 1> m;
        for (const schritt_lauf& l : nie_betreten)
            for (int32_t s = l.von; s <= l.bis; ++s) m.set(static_cast<size_t>(s));
        return m;
    }();
    return menge;
}

dauerlauf::dauerlauf(uint64_t saat) : rng_(saat * 0x9E3779B97F4A7C15ull + 1) {
    g_.zufall.saat(saat);
    a_ = std::make_unique<automat>(g_.plattform_());
    guthaben_start_ = a_->coins.lesen();
    const bedienfeld& f = bedienung();
    bool vollstaendig = f.automatik && f.menue;
    for (const auto* h : f.panel) vollstaendig = vollstaendig && h;
    for (const auto* h : f.fenster) vollstaendig = vollstaendig && h;
    for (const auto* z : f.regler) vollstaendig = vollstaendig && z;
    if (!vollstaendig) verstoss("a control of the soak is missing from the machine's lists");
}

dauerlauf::~dauerlauf() = default;

void dauerlauf::verstoss(const char* format, ...) {
    ++b_.verstoss_anzahl;
    if (b_.verstoesse.size() >= verstoss_texte) return;
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    char ort[96];
    std::snprintf(ort, sizeof ort, " (tick %lld, step %d, game %lld; its jumps", static_cast<long long>(b_.takte),
                  a_ ? a_->schritt() : 0, static_cast<long long>(b_.spiele));
    std::string v = std::string(text) + ort;
    const size_t n = std::min(spruenge_, sprung_spur_.size());
    for (size_t i = spruenge_ - n; i < spruenge_; ++i) {
        const auto& [von, nach] = sprung_spur_[i % sprung_spur_.size()];
        v += ' ' + std::to_string(von) + '>' + std::to_string(nach);
    }
    b_.verstoesse.push_back(v + ')');
}

void dauerlauf::pruefe(bool gilt, const char* was) {
    ++b_.pruefungen;
    if (!gilt) verstoss("%s", was);
}

// Presses at random ticks: the automatic start mostly on, the panel buttons now
// and then, the settings window rarely; inside it the sliders and the buttons.
void dauerlauf::zufaellige_eingabe() {
    const bedienfeld& f = bedienung();
    automat& a = *a_;
    std::uniform_real_distribution<double> u(0.0, 1.0);
    const double w = u(rng_);
    if (a.windows_einstellungen == 1) {
        if (w < 0.08) fensterbedienung();
        else if (w < 0.09) f.automatik->fn(a), ++b_.druecke;
        return;
    }
    if (a.start_automatik == 0) {
        if (w < 0.04) f.automatik->fn(a), ++b_.druecke;
    } else if (w < 0.0005) {
        f.automatik->fn(a), ++b_.druecke;
    }
    const double v = u(rng_);
    if (v < 0.03) {
        f.panel[std::uniform_int_distribution<size_t>(0, 3)(rng_)]->fn(a);
        ++b_.druecke;
    } else if (v < 0.0303) {
        f.menue->fn(a);
        ++b_.druecke;
    }
}

void dauerlauf::fensterbedienung() {
    const bedienfeld& f = bedienung();
    automat& a = *a_;
    ++b_.druecke;
    const int wahl = std::uniform_int_distribution<int>(0, 9)(rng_);
    if (wahl < 4) {  // a drag along one of the two sliders: volume or payout rate
        const zeiger_steuerung& z = *f.regler[wahl % 2];
        std::uniform_real_distribution<double> x(-20.0, regler_laenge + 20.0);
        z.druecken(a, x(rng_));
        z.ziehen(a, x(rng_));
        z.loslassen(a, x(rng_));
    } else if (wahl < 7) {
        f.fenster[0]->fn(a);  // close
    } else if (wahl < 8) {
        f.fenster[1]->fn(a);  // fill or show all
    } else if (wahl < 9) {
        f.fenster[3]->fn(a);  // quit: the headless host only notes it
    } else if (std::uniform_int_distribution<int>(0, 3)(rng_) == 0) {
        f.fenster[2]->fn(a);  // restart
    }
}

// The web editions' requests: every one answered at once, with no field to load.
void dauerlauf::antworten() {
    while (g_.http.antworte(true, "daten=;;;;;;;;;;;;;;ok")) {
    }
    http_antwort antwort;
    while (g_.http.abholen(antwort)) a_->http_fertig(antwort);
}

void dauerlauf::takt() {
    automat& a = *a_;
    double coins = a.coins.lesen();
    if (a.handler_angehaengt) zufaellige_eingabe();
    antworten();
    pruefe(a.coins.lesen() == coins, "the credit changed outside a step");
    pruefe_serien();

    coins = a.coins.lesen();
    const bool neustart_vorher = a.restart == 1;
    const int64_t uhr_vorher = uhr_us_;
    const int32_t s = a.takt();
    ++b_.takte;
    pruefe(s != 0, "the sequence halted");
    if (s == 0) return;
    b_.betreten.set(static_cast<size_t>(s));
    if (s == 31) anzeige_faellig_us_ = uhr_vorher + anzeige_us;
    pruefe_schritt(s, coins, neustart_vorher);
    pruefe_toene(s);

    // The clock, and with it the display refresh that caps the special games.
    uhr_us_ = b_.takte * takt_us;
    coins = a.coins.lesen();
    a.uhr(uhr_us_);
    bool aufgefrischt = false;
    while (anzeige_faellig_us_ >= 0 && uhr_us_ >= anzeige_faellig_us_) {
        aufgefrischt = true;
        anzeige_faellig_us_ += anzeige_us;
    }
    if (aufgefrischt) pruefe(a.sonderspiele.lesen() <= 999, "more than 999 special games after a refresh");
    pruefe(a.coins.lesen() == coins, "the credit changed in a timer");
    vorheriger_schritt_ = s;
}

void dauerlauf::pruefe_schritt(int32_t s, double coins_vorher, bool neustart_vorher) {
    automat& a = *a_;
    pruefe(!nie_betretene_schritte().test(static_cast<size_t>(s)), "a step that no road enters was entered");

    // The credit: each change is the one its step may make.
    const double coins = a.coins.lesen();
    const double d = coins - coins_vorher;
    const guthaben_schritt* g = nullptr;
    for (const guthaben_schritt& e : guthaben_schritte)
        if (e.schritt == s) g = &e;
    ++b_.pruefungen;
    if (g) {
        if (d == g->betrag) b_.bilanz.*g->posten += d;
        else if (d != 0) verstoss("step %d changed the credit by %.2f", s, d);
    } else if (s == nachfuell_schritt && neustart_vorher && a.io > 1 && coins == nachfuellung) {
        b_.bilanz.neustart += d;
        ++b_.neustarts;
    } else if (s == nachfuell_schritt && coins_vorher < einsatz) {
        if (d == nachfuellung) b_.bilanz.nachfuellung += d;
        else verstoss("the top-up changed the credit by %.2f", d);
    } else if (d != 0) {
        verstoss("step %d changed the credit by %.2f", s, d);
    }
    const guthaben_bilanz& z = b_.bilanz;
    pruefe(coins == guthaben_start_ + z.einsatz + z.auszahlung + z.pauschal + z.nachfuellung + z.neustart,
           "the credit differs from its counted changes");

    // The special games: whole and never below 0.
    const double spiele = a.sonderspiele.lesen();
    pruefe(spiele >= 0 && spiele == std::floor(spiele), "special games negative or broken");
    pruefe_serien();
    if (ausserhalb_der_ausspielungen(s) && spiele == 0) {
        ++b_.pruefungen;
        if (a.jumbo_sonderspiele != 0 || a.mjs_sonderspiele != 0)
            verstoss("a series flag is set without special games (jumbo %g, mjs %g)", a.jumbo_sonderspiele,
                     a.mjs_sonderspiele);
    }

    // Games: begun at 36 out of the idle loop, back within the bound.
    if (s != vorheriger_schritt_ + 1) sprung_spur_[spruenge_++ % sprung_spur_.size()] = {vorheriger_schritt_, s};
    if (s == 36 && vorheriger_schritt_ == 35) {
        spruenge_ = 0;
        ++b_.spiele;
        spiel_beginn_ = b_.takte;
    } else if ((s == 32 || s == 33) && spiel_beginn_ >= 0) {
        ++b_.fertig;
        b_.laengstes_spiel = std::max(b_.laengstes_spiel, b_.takte - spiel_beginn_);
        spiel_beginn_ = -1;
    }
    if (spiel_beginn_ >= 0) {
        ++b_.pruefungen;
        if (b_.takte - spiel_beginn_ > spiel_grenze) {
            verstoss("a game did not return to the idle loop within %lld steps",
                     static_cast<long long>(spiel_grenze));
            spiel_beginn_ = -1;
        }
    }
}

void dauerlauf::pruefe_serien() {
    const automat& a = *a_;
    pruefe((a.jumbo_sonderspiele == 0 || a.jumbo_sonderspiele == 1) &&
               (a.mjs_sonderspiele == 0 || a.mjs_sonderspiele == 1),
           "a series flag is neither 0 nor 1");
}

// Looped music runs from its start to the next stop of all sounds; none may
// still run when a game is back in the idle loop.
void dauerlauf::pruefe_toene(int32_t s) {
    auto& e = g_.ton.ereignisse;
    for (const kopflos::ton_ereignis& t : e) {
        if (t.was == kopflos::ton_ereignis::art::schleife) {
            schleife_laeuft_ = true;
            schleife_klang_ = t.k;
            schleife_schritt_ = s;
        } else if (t.was == kopflos::ton_ereignis::art::stopp) {
            schleife_laeuft_ = false;
        }
    }
    e.clear();  // read once: a long run keeps no history
    if (s != 33) return;
    ++b_.pruefungen;
    if (schleife_laeuft_) {
        const std::string_view k = klang_name(schleife_klang_);
        verstoss("looped music %.*s (from step %d) still plays in the idle loop", static_cast<int>(k.size()),
                 k.data(), schleife_schritt_);
        schleife_laeuft_ = false;  // told once
    }
}

void dauerlauf::spiele(int64_t spiele) {
    const int64_t ziel = b_.spiele + spiele;
    const int64_t hoechstens = b_.takte + (spiele + 1) * spiel_grenze * 4;
    while ((b_.spiele < ziel || spiel_beginn_ >= 0) && b_.takte < hoechstens) takt();
    if (b_.spiele < ziel) verstoss("only %lld of %lld games begun", static_cast<long long>(b_.spiele),
                                   static_cast<long long>(ziel));
}

}  // namespace glimmo
