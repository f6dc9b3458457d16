// The section machine: one rule for every ladder section. A section is a row
// of data (its steps, codes, lamps, thresholds, sounds, targets and payouts);
// its shape (cent, special games, jumbo) fixes which role each of its steps
// plays, at a fixed offset from the section's base step, and the few ways the
// shapes run a phase differently.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "assets/assets.h"
#include "machine/automat.h"
#include "machine/gesicht.h"
#include "machine/knoepfe.h"
#include "machine/schritte.h"

namespace glimmo {

// The three shapes of a section.
enum class form : uint8_t { cent, sonderspiele, jumbo };

// The role of a step within its section.
enum class rolle : uint8_t {
    warten,           // no action: a waiting step, or one never entered
    auftakt,          // the intro's entry step
    auftakt_blink,    // intro blink step k (from 1)
    musik,            // the music; in the cent shape also the last blink step and the direct entry
    scharf,           // arming: the risk buttons live, the light's stop request cleared
    licht,            // run-up light step k (from 0)
    licht_aus,        // all-off step after the light
    ziehung,          // the draw of the start step
    ziehung_blink,    // draw blink step k (from 1)
    einstieg,         // set-up: Stop takes, requests cleared, on to the level step
    stufe,            // level step of rung k: the up half begins, polls
    abfrage,          // a poll and nothing else
    zum_ab,           // to the down step of rung k, no poll
    ab,               // down step (of rung k in the jumbo shape, shared otherwise)
    zaehler,          // counter step (of rung k in the jumbo shape): automatic and timeout
    rueck,            // back to the level step of the pending code
    aufstieg,         // won: the code one step up
    aufstieg_blink,   // won blink step k
    aufstieg_ende,    // won: on to the new level step or the hand-over
    verlust,          // lost: all sounds stopped
    verlust_blink,    // lost blink step k
    verlust_ende,     // lost: nothing paid, to the idle loop
    abstieg,          // lost in the jumbo shape: the code one step down
    abstieg_blink,    // fall blink step k
    abstieg_ende,     // fall: back into a level step, or into the section below
    nahme,            // take
    nahme_blink,      // take blink step k
    zahlung_ton,      // payout loop: the coin sound of a unit
    zahlung_anzeige,  // payout loop: what the pass shows
    zahlung_schleife, // payout loop: one unit paid, or on
    zahlung_schluss,  // end of a jumbo count-up: its music stopped
    zahlung_ende,     // the game ends
};

// The role of one step: which, its k, and whether the step polls after it.
struct schritt_rolle {
    rolle r = rolle::warten;
    int8_t k = 0;
    bool fragt = false;
};

// The role of every step of a shape, by offset from the base step.
std::span<const schritt_rolle> lage_von(form f);

// A rung's target for the risk automatic: it risks while the pending code lies
// below `code`, or at it too with `einschliesslich`.
struct stufen_ziel {
    double code;
    bool einschliesslich;
};

// What a ladder side gives its sections: the preset counter and the targets of rungs 1 to 8.
struct leiter_seite {
    ganz zustand::*vorwahl;
    std::array<stufen_ziel, 8> ziele;
};

// One section: the row of the section machine. Rungs count from 1; codes,
// lamps, games and depot are indexed by rung less 1.
struct sektion {
    std::string_view name;
    form gestalt;
    int32_t basis, letzter;        // first and last step
    const leiter_seite* seite;

    // --- lamps (lit twins) --------------------------------------------------------------
    gesicht_feld panel;            // the section's panel
    gesicht_feld unteres_panel;    // the panel below, switched off by the intro; nullptr: none
    int32_t stufen;                // 4, or 2 in the jumbo shape
    std::array<double, 4> codes;   // step codes, rising
    std::array<gesicht_feld, 4> lampen;  // their lamps
    double marke;                  // the top marker's code
    gesicht_feld marke_lampe;      // the top marker's lamp
    // The loss lamp; in the jumbo shape the lamp of the step below the lowest
    // (its loss target at rung 1, and the lamp of the code it falls to).
    gesicht_feld verlustlampe;

    // --- draw: zufall above schwellen[i] gives the next code up, the last the marker --------
    std::array<int32_t, 4> schwellen;

    // --- sounds -------------------------------------------------------------------------
    klang auftakt_ton;             // the intro's sound
    klang musik;                   // the section music, looped

    // --- targets outside the section (0: none) ------------------------------------------------
    int32_t marke_ziel;            // the marker won: the next section up
    int32_t marke_einstieg_ziel;   // the marker drawn, from the set-up
    int32_t verlust_ziel;          // a lost risk, when the section has no lost block of its own
    int32_t knopf_ziel;            // the start-button request, when the polls test it
    double fall_code;              // jumbo: the code a loss at the lowest step falls to
    int32_t fall_ziel;             // and the step it goes on at

    // --- payout ---------------------------------------------------------------------------
    std::array<int32_t, 4> spiele; // special games paid per step (not the cent shape)
    std::array<double, 4> depot;   // added to depot per step taken

    // --- the row's own ways -------------------------------------------------------------------
    bool nahme_panel;              // the take and payout light the panel
    bool licht_aus_panel;          // the all-off step darkens the panel too
    // The cent shape's set-up also sets risiko_level to 1, as the set-ups of
    // the other shapes always do.
    bool einstieg_level = false;
};

// --- pieces of the section machine that the mjs ladder runs too ---------------------------

// The twelfth cycle of a step without a decision takes the prize.
inline constexpr int32_t zyklen_bis_nahme = 11;

// Where a poll goes: won, lost, take and (0: not polled) the start-button request.
struct abfrage_ziele {
    int32_t gewonnen, verloren, nahme, knopf = 0;
};

// The poll: each test that holds requests its jump, the last decides.
void risiko_abfrage(automat& a, const abfrage_ziele& z);

// The end of a counter step: the take after the last cycle, else the poll.
void zyklus_weiter(automat& a, const abfrage_ziele& z);

// The set-up of a risk game: Stop and risk live, no decision and no cycle left.
void risiko_einstieg(automat& a);

// The up half of rung k begins: its rung held and its sound.
void zyklus_oben(automat& a, int32_t k);
// The down half begins: the sound of the rung held, none without one.
void zyklus_unten(automat& a);

// How a counter step runs the risk automatic: it acts once `counter` exceeds
// `automatik_ab`, and sets `counter` to `nach_automatik` when it risks
// (kein_zaehlerstand: the counter stays).
struct zaehler_regel {
    static constexpr int32_t kein_zaehlerstand = -1;
    int32_t automatik_ab;
    int32_t nach_automatik;
};

// The counter step's first half: one cycle more; with `freigegeben` and past
// the rule's cycle the risk automatic risks when `will()` says so. Returns
// whether it risked.
template <class Will>
bool zyklus_zaehlen(automat& a, const zaehler_regel& r, bool freigegeben, Will will) {
    a.counter += 1;
    a.riskieren = 0;
    if (freigegeben && a.counter > r.automatik_ab) a.riskieren = will() ? 1 : 0;
    if (a.riskieren != 1) return false;
    if (r.nach_automatik != zaehler_regel::kein_zaehlerstand) a.counter = r.nach_automatik;
    auto_risiko(a);
    return true;
}

// The take's sounds: every sound stopped, the take sound.
void nahme_ton(automat& a);
// A pass of a count-up of special games: its coin sound under the win light show.
void sonderspiele_ton(automat& a);
// One special game of a count-up credited, back to `zurueck`, while any are left.
void sonderspiele_zaehlen(automat& a, int32_t zurueck);
// The end of a count-up of special games: its music stopped, the pots dark.
void sonderspiele_schluss(automat& a);

// Runs the step just entered, by its role in section s.
void sektion_takt(automat& a, const sektion& s);

// The action of every step of section S that has one.
template <const sektion& S>
void sektion_schritt(automat& a) {
    sektion_takt(a, S);
}

// The name of a role as the step list shows it.
std::string_view rollen_name(rolle r);

// Enters `aktion` for every step of s whose role has an action, owned by the
// section under its name.
void sektion_eintragen(schritt_plan& t, const sektion& s, schritt_aktion aktion);

// Enters section S into the step table.
template <const sektion& S>
void sektion_eintragen(schritt_plan& t) {
    sektion_eintragen(t, S, sektion_schritt<S>);
}

}  // namespace glimmo
