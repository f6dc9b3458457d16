#include "ladders/sektion.h"

#include <stdexcept>
#include <string>

#include "kernel/pruefung.h"
#include "machine/knoepfe.h"

namespace glimmo {

namespace {

// --- the layouts: the role of every step of a shape ---------------------------------------

template <size_t N>
struct lage_bau {
    std::array<schritt_rolle, N> t{};
    std::array<bool, N> belegt{};

    // Steps von..bis play role r, their k counting up from k.
    constexpr lage_bau& lauf(int von, int bis, rolle r, int k = 1, bool fragt = false) {
        for (int o = von; o <= bis; ++o) {
            if (o < 0 || o >= static_cast<int>(N) || belegt[static_cast<size_t>(o)])
                throw "the steps of a layout overlap or run out of the section";
            belegt[static_cast<size_t>(o)] = true;
            t[static_cast<size_t>(o)] = {r, static_cast<int8_t>(k + (o - von)), fragt};
        }
        return *this;
    }
    constexpr lage_bau& eins(int o, rolle r, int k = 0, bool fragt = false) {
        return lauf(o, o, r, k, fragt);
    }
    // The up half of rung k from its level step o: the level step, three polls, the jump down.
    constexpr lage_bau& oben(int o, int k) {
        eins(o, rolle::stufe, k, true);
        lauf(o + 1, o + 3, rolle::abfrage);
        return eins(o + 4, rolle::zum_ab, k);
    }
    // A shared down half at o: the down step, two polls, the counter step, the return step.
    constexpr lage_bau& unten_gemeinsam(int o) {
        eins(o, rolle::ab);
        lauf(o + 1, o + 2, rolle::abfrage);
        eins(o + 3, rolle::zaehler);
        return eins(o + 4, rolle::rueck);
    }
    // Rung k's own down half at o: the down step, three polls, the counter step.
    constexpr lage_bau& unten_eigen(int o, int k, bool ab_fragt) {
        eins(o, rolle::ab, k, ab_fragt);
        lauf(o + 1, o + 3, rolle::abfrage);
        return eins(o + 4, rolle::zaehler, k);
    }
};

constexpr auto cent_lage = [] {
    lage_bau<147> b;
    b.eins(0, rolle::auftakt).lauf(1, 26, rolle::auftakt_blink);
    b.eins(27, rolle::musik, 27).eins(28, rolle::scharf);
    b.lauf(29, 76, rolle::licht, 0).eins(77, rolle::licht_aus);
    b.eins(78, rolle::ziehung).lauf(79, 86, rolle::ziehung_blink);
    b.eins(88, rolle::einstieg);
    for (int k = 1; k <= 4; ++k) b.oben(89 + 5 * (k - 1), k);
    b.unten_gemeinsam(109);
    b.eins(114, rolle::aufstieg).lauf(115, 119, rolle::aufstieg_blink).eins(120, rolle::aufstieg_ende);
    b.eins(125, rolle::verlust).lauf(126, 132, rolle::verlust_blink).eins(133, rolle::verlust_ende);
    b.eins(135, rolle::nahme).lauf(136, 140, rolle::nahme_blink);
    b.eins(141, rolle::zahlung_ton).eins(142, rolle::zahlung_anzeige);
    b.eins(143, rolle::zahlung_schleife).eins(144, rolle::zahlung_ende);
    return b.t;
}();

constexpr auto sonderspiel_lage = [] {
    lage_bau<158> b;
    b.eins(0, rolle::auftakt).lauf(1, 42, rolle::auftakt_blink).eins(43, rolle::musik);
    b.lauf(44, 91, rolle::licht, 0).eins(92, rolle::licht_aus);
    b.eins(93, rolle::ziehung).lauf(94, 101, rolle::ziehung_blink);
    b.eins(104, rolle::einstieg);
    for (int k = 1; k <= 4; ++k) b.oben(105 + 5 * (k - 1), k);
    b.unten_gemeinsam(125);
    b.eins(137, rolle::aufstieg).lauf(138, 142, rolle::aufstieg_blink).eins(143, rolle::aufstieg_ende);
    b.eins(147, rolle::nahme).lauf(148, 152, rolle::nahme_blink);
    b.eins(153, rolle::zahlung_ton).eins(154, rolle::zahlung_anzeige);
    b.eins(155, rolle::zahlung_schleife).eins(156, rolle::zahlung_ende);
    return b.t;
}();

constexpr auto jumbo_lage = [] {
    lage_bau<154> b;
    b.eins(0, rolle::auftakt).lauf(1, 21, rolle::auftakt_blink).eins(22, rolle::musik);
    b.lauf(23, 70, rolle::licht, 0).eins(71, rolle::licht_aus);
    b.eins(72, rolle::ziehung).lauf(73, 80, rolle::ziehung_blink);
    b.eins(83, rolle::einstieg);
    b.oben(84, 1).oben(89, 2);
    b.unten_eigen(94, 1, true).unten_eigen(99, 2, false);
    b.eins(112, rolle::aufstieg).lauf(113, 121, rolle::aufstieg_blink).eins(123, rolle::aufstieg_ende);
    b.eins(124, rolle::abstieg).lauf(125, 133, rolle::abstieg_blink).eins(134, rolle::abstieg_ende);
    b.eins(139, rolle::nahme).lauf(140, 147, rolle::nahme_blink);
    b.eins(148, rolle::zahlung_ton).eins(150, rolle::zahlung_schleife);
    b.eins(151, rolle::zahlung_schluss).eins(152, rolle::zahlung_ende);
    return b.t;
}();

// The offsets that steps jump to, found once in a layout; -1 where the shape has none.
struct sprungstellen {
    int16_t ziehung = -1, direkt = -1, aufstieg = -1, verlust = -1, nahme = -1, zahlung = -1;
    std::array<int16_t, 5> stufe{-1, -1, -1, -1, -1};  // by rung
    std::array<int16_t, 5> ab{-1, -1, -1, -1, -1};     // by rung
};

constexpr sprungstellen stellen_in(std::span<const schritt_rolle> lage) {
    sprungstellen z;
    for (size_t i = 0; i < lage.size(); ++i) {
        const auto o = static_cast<int16_t>(i);
        const schritt_rolle& e = lage[i];
        switch (e.r) {
            case rolle::ziehung: z.ziehung = o; z.direkt = static_cast<int16_t>(o + 1); break;
            case rolle::aufstieg: z.aufstieg = o; break;
            case rolle::verlust:
            case rolle::abstieg: z.verlust = o; break;
            case rolle::nahme: z.nahme = o; break;
            case rolle::zahlung_ton: z.zahlung = o; break;
            case rolle::stufe: z.stufe[static_cast<size_t>(e.k)] = o; break;
            case rolle::ab:
                if (e.k == 0) z.ab = {o, o, o, o, o};  // one down step for every rung
                else z.ab[static_cast<size_t>(e.k)] = o;
                break;
            default: break;
        }
    }
    return z;
}

// The row of a shape: its layout, the steps it jumps to, and every number in
// which the shapes run a phase differently. A blink number 0 means none.
struct gestalt_daten {
    std::span<const schritt_rolle> lage;
    sprungstellen z;
    int32_t auftakt_ton_blink;   // the intro blink that plays the intro sound (0: the entry step)
    int32_t auftakt_an_rest;     // the intro lamps are lit at the blinks k with k % 2 == this
    int32_t ziehung_ton_blink;   // the draw blink that plays the stop sound (0: the draw step)
    zaehler_regel zaehler;       // when the risk automatic acts, the counter after it
    int32_t ris_blink;           // the take blink that sets the special games to pay
    int32_t depot_blink;         // the take blink that adds the depot
    int32_t win20_blink;         // the take blink that starts the count-up music
    int32_t ende_ziel;           // where the game ends: the idle loop or the lamps-off step
};

// The three rows. Columns: layout, jump offsets, intro sound blink, intro lit
// parity, draw sound blink, counter rule, ris blink, depot blink, win_20 blink,
// end target.
constexpr gestalt_daten cent_daten{
    cent_lage, stellen_in(cent_lage), 0, 0, 1, {3, 2}, 0, 0, 0, 33};
constexpr gestalt_daten sonderspiel_daten{
    sonderspiel_lage, stellen_in(sonderspiel_lage), 1, 1, 0, {2, 0}, 1, 5, 0, 32};
constexpr gestalt_daten jumbo_daten{
    jumbo_lage, stellen_in(jumbo_lage), 1, 1, 0, {2, 0}, 0, 7, 8, 32};

// Every step a shape's steps jump to is in its layout.
constexpr bool vollstaendig(const sprungstellen& z, size_t stufen, bool eigener_verlust) {
    for (size_t k = 1; k <= stufen; ++k)
        if (z.stufe[k] < 0 || z.ab[k] < 0) return false;
    return z.ziehung >= 0 && z.aufstieg >= 0 && z.nahme >= 0 && z.zahlung >= 0 &&
           (z.verlust >= 0) == eigener_verlust;
}
static_assert(vollstaendig(cent_daten.z, 4, true));
static_assert(vollstaendig(sonderspiel_daten.z, 4, false));
static_assert(vollstaendig(jumbo_daten.z, 2, true));

const gestalt_daten& daten(form f) {
    switch (f) {
        case form::cent: return cent_daten;
        case form::sonderspiele: return sonderspiel_daten;
        case form::jumbo: break;
    }
    return jumbo_daten;
}

const gestalt_daten& gestalt(const sektion& s) { return daten(s.gestalt); }
const sprungstellen& stellen(const sektion& s) { return gestalt(s).z; }
int32_t bei(const sektion& s, int16_t versatz) { return s.basis + versatz; }

// --- lamps, codes and sounds of a section --------------------------------------------------

constexpr klang hoch_ton[] = {klang::risiko_1a, klang::risiko_2a, klang::risiko_3a, klang::risiko_4a};
constexpr klang tief_ton[] = {klang::risiko_1b, klang::risiko_2b, klang::risiko_3b, klang::risiko_4b};

// A cent unit: ten cents, paid while more than nine are left.
constexpr double cent_einheit = 10;

bool cent(const sektion& s) { return s.gestalt == form::cent; }
bool jumbo(const sektion& s) { return s.gestalt == form::jumbo; }

// A lamp of the row; a row without that lamp switches nothing.
void licht(automat& a, gesicht_feld f, bool an) {
    if (f) lampe(a, f, an);
}

void stufenlampen(automat& a, const sektion& s, bool an) {
    for (int32_t i = 0; i < s.stufen; ++i) licht(a, s.lampen[static_cast<size_t>(i)], an);
}

// The bar: the step lamps and the top marker.
void balken(automat& a, const sektion& s, bool an) {
    stufenlampen(a, s, an);
    licht(a, s.marke_lampe, an);
}

// The rung of a step code (1 up), 0 for a code that is none of the row's steps.
// Codes are compared as whole values, never used as an index.
int32_t stufe_von(const sektion& s, double code) {
    for (int32_t k = 1; k <= s.stufen; ++k)
        if (code == s.codes[static_cast<size_t>(k - 1)]) return k;
    return 0;
}

// The lamp that names a code in this section, or nullptr.
gesicht_feld lampe_von(const sektion& s, double code) {
    if (code == s.marke) return s.marke_lampe;
    if (const int32_t k = stufe_von(s, code)) return s.lampen[static_cast<size_t>(k - 1)];
    if (jumbo(s) && code == s.fall_code) return s.verlustlampe;
    return nullptr;
}

// Lit in the up half of rung k: the next lamp up.
gesicht_feld gewinnziel(const sektion& s, int32_t k) {
    if (k < 1 || k > s.stufen) return nullptr;
    return k < s.stufen ? s.lampen[static_cast<size_t>(k)] : s.marke_lampe;
}

// Lit in the down half of rung k: the loss lamp, or in the jumbo shape the step below.
gesicht_feld verlustziel(const sektion& s, int32_t k) {
    if (!jumbo(s) || k == 1) return s.verlustlampe;
    if (k >= 2 && k <= s.stufen) return s.lampen[static_cast<size_t>(k - 2)];
    return nullptr;
}

template <class T>
T nach_stufe(const sektion& s, const std::array<T, 4>& werte, double code) {
    const int32_t k = stufe_von(s, code);
    return k ? werte[static_cast<size_t>(k - 1)] : T{};
}

// The rung of the cycle sounds held in risiko_level, 0 for none.
int32_t level_stufe(double level) {
    for (int32_t k = 1; k <= 4; ++k)
        if (level == k) return k;
    return 0;
}

// On at the level step of the pending code, or with the marker at `marke_ziel`
// (0: the marker is not expected here). A code no branch expects plays on.
void zur_stufe(automat& a, const sektion& s, int32_t marke_ziel) {
    const double code = a.risiko_vorgabe;
    if (marke_ziel != 0 && code == s.marke) return a.springe(marke_ziel);
    if (const int32_t k = stufe_von(s, code))
        return a.springe(bei(s, stellen(s).stufe[static_cast<size_t>(k)]));
    GLIMMO_PRUEFE(false, "%.*s: step %d has no way on for the code %g",
                  static_cast<int>(s.name.size()), s.name.data(), a.schritt(), code);
}

int32_t verlust_schritt(const sektion& s) {
    return s.verlust_ziel != 0 ? s.verlust_ziel : bei(s, stellen(s).verlust);
}

abfrage_ziele ziele_von(const sektion& s) {
    const sprungstellen& z = stellen(s);
    return {bei(s, z.aufstieg), verlust_schritt(s), bei(s, z.nahme), s.knopf_ziel};
}

void abfrage(automat& a, const sektion& s) { risiko_abfrage(a, ziele_von(s)); }

// The risk automatic's rung rule: risk while the pending code lies below the
// preset rung's target; above rung 8 at every step.
bool unter_ziel(const automat& a, const sektion& s) {
    const int32_t n = a.*(s.seite->vorwahl);
    if (n > 8) return true;
    const stufen_ziel& ziel = s.seite->ziele[static_cast<size_t>(n - 1)];
    const double code = a.risiko_vorgabe;
    return code < ziel.code || (ziel.einschliesslich && code == ziel.code);
}

// --- the phases ----------------------------------------------------------------------------

void auftakt(automat& a, const sektion& s) {
    a.button_stop = 0;
    switch (s.gestalt) {
        case form::cent:
            a.toene().spiele(s.auftakt_ton);
            lampen(a, leiterlampen, false);
            break;
        case form::sonderspiele:
            a.toene().ton_stopp();
            licht(a, s.panel, true);
            licht(a, s.unteres_panel, false);
            stufenlampen(a, s, false);
            break;
        case form::jumbo:
            if (a.jackpot == 0) a.toene().ton_stopp();
            licht(a, s.unteres_panel, false);
            licht(a, s.panel, true);
            balken(a, s, false);
            lampe(a, &gesicht::logo_glimmo_on, false);
            break;
    }
}

// The intro blink: the panel steady, the step lamps and the logo lamp blinking
// (in the jumbo shape the top marker with them).
void auftakt_blink(automat& a, const sektion& s, int32_t k) {
    if (k == gestalt(s).auftakt_ton_blink) a.toene().spiele(s.auftakt_ton);
    const bool an = k % 2 == gestalt(s).auftakt_an_rest;
    licht(a, s.panel, true);
    stufenlampen(a, s, an);
    if (jumbo(s)) licht(a, s.marke_lampe, an);
    lampe(a, &gesicht::logo_glimmo_on, an);
}

void musik(automat& a, const sektion& s, int32_t k) {
    if (k > 0) auftakt_blink(a, s, k);
    if (cent(s) || a.jackpot == 0) a.toene().ton_schleife(s.musik);
    switch (s.gestalt) {
        case form::cent:
            if (a.risikoleiter == 0) a.springe(bei(s, stellen(s).direkt));
            break;
        case form::sonderspiele:
            a.button_risiko = 1;
            a.risikoleiter_abstoppen = 0;
            break;
        case form::jumbo: a.risikoleiter_abstoppen = 0; break;
    }
}

void scharf(automat& a) {
    a.button_risiko = 1;
    a.risikoleiter_abstoppen = 0;
}

// Light step k: the bar grows from the bottom, one lamp a step, then starts dark again.
void lauflicht(automat& a, const sektion& s, int32_t k) {
    const int32_t n = k % (s.stufen + 2);
    licht(a, s.panel, true);
    for (int32_t i = 1; i <= s.stufen; ++i) licht(a, s.lampen[static_cast<size_t>(i - 1)], i <= n);
    licht(a, s.marke_lampe, n > s.stufen);
    if (a.risikoleiter_abstoppen == 1) a.springe(bei(s, stellen(s).ziehung));  // lauflicht_stopp
}

void licht_aus(automat& a, const sektion& s) {
    balken(a, s, false);
    if (s.licht_aus_panel) licht(a, s.panel, false);
}

void ziehung(automat& a, const sektion& s) {
    if (gestalt(s).ziehung_ton_blink == 0) a.toene().spiele(klang::ausspielung_stop);
    licht(a, s.panel, true);
    balken(a, s, false);
    // Above threshold i the code one rung above rung i+1; above the last, the marker.
    const int32_t i = letzte_ueberschrittene(
        std::span(s.schwellen).first(static_cast<size_t>(s.stufen)), preis_ziehen(a),
        [](int32_t schwelle) { return schwelle; });
    const double code = i < 0 ? s.codes[0]
                        : i + 1 < s.stufen ? s.codes[static_cast<size_t>(i + 1)]
                                           : s.marke;
    a.risiko_vorgabe = code;
    licht(a, lampe_von(s, code), true);
}

void ziehung_blink(automat& a, const sektion& s, int32_t k) {
    if (k == gestalt(s).ziehung_ton_blink) a.toene().spiele(klang::ausspielung_stop);
    if (k % 2 == 1) {
        balken(a, s, false);
        licht(a, s.panel, true);
    } else {
        licht(a, lampe_von(s, a.risiko_vorgabe), true);
    }
}

void einstieg(automat& a, const sektion& s) {
    risiko_einstieg(a);
    if (!cent(s) || s.einstieg_level) a.risiko_level = 1;
    if (s.gestalt == form::sonderspiele) a.knopf_ausspielung = 1;
    zur_stufe(a, s, s.marke_einstieg_ziel);
}

void stufe(automat& a, const sektion& s, int32_t k) {
    zyklus_oben(a, k);
    licht(a, verlustziel(s, k), false);
    licht(a, gewinnziel(s, k), true);
}

void ab(automat& a, const sektion& s) {
    zyklus_unten(a);
    const int32_t k = stufe_von(s, a.risiko_vorgabe);
    licht(a, verlustziel(s, k), true);
    licht(a, gewinnziel(s, k), false);
}

// The counter step: one cycle more, the risk automatic, the timeout take. The
// decision to risk is made afresh at every counter step.
void zaehler(automat& a, const sektion& s, int32_t k) {
    const bool manuell_zaehlt = !(jumbo(s) && k == 1);
    const bool freigegeben =
        a.*(s.seite->vorwahl) > 0 && (!manuell_zaehlt || a.risiko_manuell == 0);
    const bool riskiert = zyklus_zaehlen(a, gestalt(s).zaehler, freigegeben,
                                         [&] { return cent(s) || unter_ziel(a, s); });
    if (!jumbo(s)) return zyklus_weiter(a, ziele_von(s));
    if (riskiert) {
        if (a.risiko_gewonnen == 1) a.springe(bei(s, stellen(s).aufstieg));
        if (a.risiko_gewonnen == 2) a.springe(bei(s, stellen(s).verlust));
    }
    if (a.counter > zyklen_bis_nahme) a.springe(bei(s, stellen(s).nahme));
    else if (!riskiert) a.springe(bei(s, stellen(s).stufe[static_cast<size_t>(k)]));
}

// The step lamps, the marker and the loss lamp (or the step below) off.
void alles_aus(automat& a, const sektion& s) {
    balken(a, s, false);
    licht(a, s.verlustlampe, false);
}

// A blink of the pending code's lamp: on at odd k, the section dark at even k.
void code_blink(automat& a, const sektion& s, int32_t k) {
    if (k % 2 == 1) licht(a, lampe_von(s, a.risiko_vorgabe), true);
    else alles_aus(a, s);
}

void aufstieg(automat& a, const sektion& s) {
    a.toene().spiele(klang::win_risiko);
    if (jumbo(s)) a.risiko_gewonnen = 0;
    alles_aus(a, s);
    const double code = a.risiko_vorgabe;
    if (const int32_t k = stufe_von(s, code))
        a.risiko_vorgabe = k < s.stufen ? s.codes[static_cast<size_t>(k)] : s.marke;
}

void aufstieg_ende(automat& a, const sektion& s) {
    if (!jumbo(s)) {
        a.risiko_gewonnen = 0;
        a.counter = 0;
    }
    zur_stufe(a, s, s.marke_ziel);
}

void verlust_blink(automat& a, const sektion& s, int32_t k) {
    if (k == 1) {
        a.toene().spiele(klang::lose);
        lampen(a, leiterlampen, false);
    }
    licht(a, s.verlustlampe, k % 2 == 1);
}

void verlust_ende(automat& a) {
    a.button_stop = 0;
    a.button_risiko = 0;
    a.risiko_vorgabe = 0;
    a.risiko_gewonnen = 0;
    a.springe(33);
}

void abstieg(automat& a, const sektion& s) {
    a.toene().spiele(klang::lose);
    a.risiko_gewonnen = 0;
    a.counter = 0;
    alles_aus(a, s);
    const int32_t k = stufe_von(s, a.risiko_vorgabe);
    if (k == 1) a.risiko_vorgabe = s.fall_code;
    else if (k > 1) a.risiko_vorgabe = s.codes[static_cast<size_t>(k - 2)];
}

void abstieg_ende(automat& a, const sektion& s) {
    if (a.risiko_vorgabe == s.fall_code) a.springe(s.fall_ziel);
    else zur_stufe(a, s, 0);
}

void nahme(automat& a, const sektion& s) {
    nahme_ton(a);
    licht(a, s.verlustlampe, false);
    stufenlampen(a, s, false);
    if (cent(s)) return;
    licht(a, s.marke_lampe, false);
    pot_linien_leeren(a);
    lampen(a, potlampen, false);
    lampen(a, blitzlampen, false);
    if (jumbo(s)) {
        a.sonderspiele_vorgabe = nach_stufe(s, s.spiele, a.risiko_vorgabe);
        if (s.nahme_panel) licht(a, s.panel, true);
    }
}

void nahme_blink(automat& a, const sektion& s, int32_t k) {
    const double code = a.risiko_vorgabe;
    if (k % 2 == 1) {
        licht(a, lampe_von(s, code), true);
    } else {
        if (cent(s)) stufenlampen(a, s, false);
        else balken(a, s, false);
        if (s.nahme_panel) licht(a, s.panel, true);
    }
    const gestalt_daten& g = gestalt(s);
    if (k == g.ris_blink) a.ris = nach_stufe(s, s.spiele, code);
    if (k == g.depot_blink) a.depot.aendern(nach_stufe(s, s.depot, code));
    if (k == g.win20_blink) a.toene().ton_schleife(klang::win_20);
}

void zahlung_ton(automat& a, const sektion& s) {
    switch (s.gestalt) {
        case form::cent:
            a.toene().spiele(klang::coinse);
            stufenlampen(a, s, false);
            break;
        case form::sonderspiele:
            a.toene().spiele(klang::coinse);
            balken(a, s, false);
            break;
        case form::jumbo: sonderspiele_ton(a); break;
    }
}

void zahlung_anzeige(automat& a, const sektion& s) {
    if (!cent(s)) return licht(a, lampe_von(s, a.risiko_vorgabe), true);
    // The rest bar: the lowest lamp while a unit is left, each other lamp
    // while more than its own value is left.
    const double rest = a.risiko_vorgabe;
    for (int32_t i = 0; i < s.stufen; ++i)
        if (rest > (i == 0 ? cent_einheit - 1 : s.codes[static_cast<size_t>(i)]))
            licht(a, s.lampen[static_cast<size_t>(i)], true);
}

void zahlung_schleife(automat& a, const sektion& s) {
    const int32_t zurueck = bei(s, stellen(s).zahlung);
    switch (s.gestalt) {
        case form::cent:
            if (a.risiko_vorgabe > cent_einheit - 1) {
                a.risiko_vorgabe -= cent_einheit;
                a.coins.aendern(cent_einheit);
                a.springe(zurueck);
            }
            break;
        case form::sonderspiele:
            if (a.ris > 0) {
                a.ris -= 1;
                a.sonderspiele.aendern(1);
                a.springe(zurueck);
            }
            break;
        case form::jumbo: sonderspiele_zaehlen(a, zurueck); break;
    }
}

}  // namespace

void risiko_abfrage(automat& a, const abfrage_ziele& z) {
    if (a.risiko_gewonnen == 1) a.springe(z.gewonnen);
    if (a.risiko_gewonnen == 2) a.springe(z.verloren);
    if (a.risiko_nehmen == 1) a.springe(z.nahme);
    if (z.knopf != 0 && a.ausspielung_knopf == 1) a.springe(z.knopf);
}

void zyklus_weiter(automat& a, const abfrage_ziele& z) {
    if (a.counter > zyklen_bis_nahme) a.springe(z.nahme);
    else risiko_abfrage(a, z);
}

void risiko_einstieg(automat& a) {
    a.button_stop = 1;
    a.button_risiko = 1;
    a.risiko_gewonnen = 0;
    a.risiko_nehmen = 0;
    a.counter = 0;
}

void zyklus_oben(automat& a, int32_t k) {
    a.risiko_level = k;
    a.toene().spiele(hoch_ton[k - 1]);
}

void zyklus_unten(automat& a) {
    if (const int32_t l = level_stufe(a.risiko_level)) a.toene().spiele(tief_ton[l - 1]);
}

void nahme_ton(automat& a) {
    a.toene().ton_stopp();
    a.toene().spiele(klang::win_nehmen);
}

void sonderspiele_ton(automat& a) {
    a.toene().spiele(klang::coinse);
    a.lichtspiel_win = 1;
}

void sonderspiele_zaehlen(automat& a, int32_t zurueck) {
    if (a.sonderspiele_vorgabe <= 0) return;
    a.sonderspiele_vorgabe -= 1;
    a.sonderspiele.aendern(1);
    a.jumbo_sonderspiele = 1;
    a.springe(zurueck);
}

void sonderspiele_schluss(automat& a) {
    nahme_ton(a);
    a.lichtspiel_win = 0;
    lampen(a, potlampen, false);
}

std::span<const schritt_rolle> lage_von(form f) { return daten(f).lage; }

void sektion_takt(automat& a, const sektion& s) {
    const std::span<const schritt_rolle> lage = lage_von(s.gestalt);
    const int32_t versatz = a.schritt() - s.basis;
    GLIMMO_PRUEFE(versatz >= 0 && versatz < static_cast<int32_t>(lage.size()),
                  "step %d lies outside its section", a.schritt());
    const schritt_rolle& e = lage[static_cast<size_t>(versatz)];
    const int32_t k = e.k;
    switch (e.r) {
        case rolle::warten: break;
        case rolle::auftakt: auftakt(a, s); break;
        case rolle::auftakt_blink: auftakt_blink(a, s, k); break;
        case rolle::musik: musik(a, s, k); break;
        case rolle::scharf: scharf(a); break;
        case rolle::licht: lauflicht(a, s, k); break;
        case rolle::licht_aus: licht_aus(a, s); break;
        case rolle::ziehung: ziehung(a, s); break;
        case rolle::ziehung_blink: ziehung_blink(a, s, k); break;
        case rolle::einstieg: einstieg(a, s); break;
        case rolle::stufe: stufe(a, s, k); break;
        case rolle::abfrage: break;
        case rolle::zum_ab: a.springe(bei(s, stellen(s).ab[static_cast<size_t>(k)])); break;
        case rolle::ab: ab(a, s); break;
        case rolle::zaehler: zaehler(a, s, k); break;
        case rolle::rueck: zur_stufe(a, s, 0); break;
        case rolle::aufstieg: aufstieg(a, s); break;
        case rolle::aufstieg_blink: code_blink(a, s, k); break;
        case rolle::aufstieg_ende: aufstieg_ende(a, s); break;
        case rolle::verlust: a.toene().ton_stopp(); break;
        case rolle::verlust_blink: verlust_blink(a, s, k); break;
        case rolle::verlust_ende: verlust_ende(a); break;
        case rolle::abstieg: abstieg(a, s); break;
        case rolle::abstieg_blink: code_blink(a, s, k); break;
        case rolle::abstieg_ende: abstieg_ende(a, s); break;
        case rolle::nahme: nahme(a, s); break;
        case rolle::nahme_blink: nahme_blink(a, s, k); break;
        case rolle::zahlung_ton: zahlung_ton(a, s); break;
        case rolle::zahlung_anzeige: zahlung_anzeige(a, s); break;
        case rolle::zahlung_schleife: zahlung_schleife(a, s); break;
        case rolle::zahlung_schluss: sonderspiele_schluss(a); break;
        case rolle::zahlung_ende: a.springe(gestalt(s).ende_ziel); break;
    }
    if (e.fragt || e.r == rolle::abfrage) abfrage(a, s);
}

std::string_view rollen_name(rolle r) {
    switch (r) {
        case rolle::warten: return "warteschritt";
        case rolle::auftakt: return "auftakt";
        case rolle::auftakt_blink: return "auftakt_blink";
        case rolle::musik: return "musik";
        case rolle::scharf: return "knopf_freigabe.scharf";
        case rolle::licht: return "licht";
        case rolle::licht_aus: return "licht_aus";
        case rolle::ziehung: return "ziehung";
        case rolle::ziehung_blink: return "ziehung_blink";
        case rolle::einstieg: return "risiko_einstieg.einstieg";
        case rolle::stufe: return "risiko_zyklus.stufe";
        case rolle::abfrage: return "risiko_zyklus.abfrage";
        case rolle::zum_ab: return "risiko_zyklus.zum_ab";
        case rolle::ab: return "risiko_zyklus.ab";
        case rolle::zaehler: return "risiko_zyklus.zaehler";
        case rolle::rueck: return "risiko_zyklus.rueck";
        case rolle::aufstieg: return "aufstieg";
        case rolle::aufstieg_blink: return "aufstieg_blink";
        case rolle::aufstieg_ende: return "aufstieg_ende";
        case rolle::verlust: return "verlust";
        case rolle::verlust_blink: return "verlust_blink";
        case rolle::verlust_ende: return "verlust_ende";
        case rolle::abstieg: return "abstieg";
        case rolle::abstieg_blink: return "abstieg_blink";
        case rolle::abstieg_ende: return "abstieg_ende";
        case rolle::nahme: return "gewinn_annahme.nahme";
        case rolle::nahme_blink: return "nahme_blink";
        case rolle::zahlung_ton: return "auszahl_schleife.zahlung_ton";
        case rolle::zahlung_anzeige: return "auszahl_schleife.zahlung_anzeige";
        case rolle::zahlung_schleife: return "auszahl_schleife.zahlung_schleife";
        case rolle::zahlung_schluss: return "auszahl_schleife.zahlung_schluss";
        case rolle::zahlung_ende: return "zahlung_ende";
    }
    return "?";
}

void sektion_eintragen(schritt_plan& t, const sektion& s, schritt_aktion aktion) {
    const std::span<const schritt_rolle> lage = lage_von(s.gestalt);
    if (s.letzter - s.basis + 1 != static_cast<int32_t>(lage.size()))
        throw std::logic_error(std::string(s.name) + ": its steps do not fit its shape");
    schritt_plan::phase p(t, s.name);
    for (size_t i = 0; i < lage.size(); ++i) {
        const schritt_rolle& e = lage[i];
        if (e.r == rolle::warten) continue;
        // The step's code is the role's piece of the section machine, in this file.
        const bool mit_k = e.k != 0 || e.r == rolle::licht;
        p.schritt(s.basis + static_cast<int32_t>(i), aktion,
                  {{}, rollen_name(e.r), mit_k ? e.k : -1, quelle_ab_wurzel(__FILE__), 0});
    }
}

}  // namespace glimmo
