// The state fields of the machine object, each under its own name.
// Integer fields are `ganz` (32-bit, stores cut toward zero); real fields are
// double; flags hold small whole numbers. The member initialisers are the
// defaults that step 1 sets (and that hold from construction on).
#pragma once

#include <array>
#include <optional>
#include <string>

#include "kernel/zahl.h"

namespace glimmo {

using streifen = std::array<std::string, 24>;  // a list of 24 texts

// Every field that step 1 sets to its default (item 3 of its order).
struct zustand {
    // --- credit and counters (masked: see maskiert) -----------------------------
    maskiert coins{1000};           // credit in cents; a game needs 20
    double spiele = 0;              // games played (restarts not counted)
    maskiert sonderspiele{0};       // special games left, 0..999
    maskiert depot{0};              // tally of the right ladder's takes

    // --- series -----------------------------------------------------------------
    double jumbo_sonderspiele = 0;  // 1: the special games are jumbo games
    double mjs_sonderspiele = 0;    // 1: the special games are an mjs series
    double freispiel = 0;           // 1: the running game takes no stake

    // --- game flow and button enables ---------------------------------------------
    double start_game = 0;          // 0 idle, 1 reel run / no-win end, 2 evaluation on
    double start_automatik = 0;     // 1: automatic play on
    double restart_automatik = 0;   // reel-restart mode 0, 1, 2
    ganz walze_neustart = 0;        // 1: this reel run is a restart
    double button_start = 0;        // 1: Start is live
    double button_stop = 0;         // 1: Stop is live
    double button_risiko = 0;       // 1: the risk buttons decide or stop a light

    // --- requests (set by the handlers, polled by the steps) ------------------------
    ganz risiko_gewonnen = 0;       // last risk decision: 0 none, 1 won, 2 lost
    ganz risiko_nehmen = 0;         // 1: take the prize
    ganz risikoleiter_abstoppen = 0;// 1: every running light stops at its next step
    double ausspielung_knopf = 0;   // 1: Start pressed while live
    ganz abstopen = 0;              // 1: Stop pressed while live (stop the next reel)
    ganz walze_neustart_anzahl = 0; // manual reel restart: 0 none, 1 asked, 2 taken
    ganz risiko_manuell = 0;        // 1: a button acted by hand in this game

    // --- risk state -------------------------------------------------------------------
    double risiko_vorgabe = 0;      // pending prize as a step code; 0 none
    ganz risikoleiter = 0;          // route of the evaluation: 0, 1, 2, 3, 4, 10
    double risiko_level = 0;        // rung of the running risk step, 1..4
    ganz counter = 0;               // risk cycles of the current step
    ganz riskieren = 0;             // 1: the risk automatic risks in this cycle
    ganz zufall = 0;                // last prize draw, 1..101
    ganz ris = 0;                   // special games still to credit (red take)
    ganz sonderspiele_vorgabe = 0;  // special games still to credit (jumbo, mjs take)
    ganz knopf_ausspielung = 0;     // 1: a red ladder was set up in this game
    double ausspielung_knopf_again = 0;  // start-button draws in this game
    double risiko_rechts = 0;       // 1: a right or mjs risk step was set up
    double risiko_links = 0;        // 1: a left risk step was set up

    // --- preset of the risk automatic (not stored) ------------------------------------
    ganz risiko_automatik_rechts = 0;  // right preset: 0 off, 1..8 target rung
    ganz risiko_automatik_links = 0;   // left preset
    ganz risiko_automatik_mitte = 0;   // mjs rung

    // --- pots and jackpot -------------------------------------------------------------
    ganz pot_line_1 = 0;            // lamps lit from the bottom 0..6; -1 emptied
    ganz pot_line_2 = 0;
    ganz pot_line_3 = 0;
    ganz pot_1 = 0;                 // suns still to add to each pot line
    ganz pot_2 = 0;
    ganz pot_3 = 0;
    double jackpot = 0;             // pot jackpot result: 0 none, 1..4

    // --- reels and evaluation -----------------------------------------------------------
    std::string w1, w2, w3, w4, w5; // symbols in the five win positions
    ganz win_line = 0;              // 1: reel 2's first stop gave a line or gold field
    ganz jumbo_neustart = 0;        // jumbo re-spin: 0 none, 1 made, 2 gold (none)
    ganz sonnen = 0;                // suns among w1..w5
    std::string feld;               // gold pattern under reel 2's win row
    std::string blinken;            // blink symbol: "", a win value, "pot"

    // --- light flags --------------------------------------------------------------------
    ganz gewinn_blink = 0;          // 1: the win-position blinker runs
    ganz licht_sonder = 0;          // 1: the preset may blink in a special game's run
    ganz schlaufe_risiko_automatik = 0;  // 1: idle, the preset display shows
    ganz lichtspiel_win = 0;        // 1: the win light show runs

    // --- settings -------------------------------------------------------------------------
    double vol = 30;                // volume in %, 0..100 (stored)
    ganz auszahlquote = 100;        // payout rate in %, 0..100 (stored)
    ganz vollbild = 0;              // 1: stretch the face to fill the screen
    ganz windows_einstellungen = 0; // 1: the settings window is open
    ganz restart = 0;               // 1: restart at the next idle pass

    // --- web exchange -----------------------------------------------------------------------
    std::string ok_2;               // load state: "" until a reply, then its status
    std::string pu;                 // row of dots on the loading window
    ganz fehler_laden = 0;          // failed load checks
    ganz fenster_laden_schliessen = 0;  // 1: the loading window closes
    ganz tmp = 0;                   // passes left of the start-up wait
};

// Reel strips and positions: the strips are set by step 1 (item 4), the
// positions first at step 3.
struct walzen_felder {
    streifen walze_1, walze_2, walze_3;  // the three reel strips
    streifen muster;                     // the gold pattern under reel 2
    ganz pos_1 = 0, pos_2 = 0, pos_3 = 0;          // strip index in each top row
    ganz zufall_1a = 0, zufall_1b = 0, zufall_1c = 0;  // reel 1, rows 2..4
    ganz zufall_2a = 0, zufall_2b = 0;                 // reel 2, rows 2..3
    ganz zufall_3a = 0, zufall_3b = 0, zufall_3c = 0;  // reel 3, rows 2..4
};

// Fixed for the run: the edition, the version, the customer id, the server address.
struct konfiguration {
    ganz io = 0;                        // edition: 0, 1 web; 2 local store
    std::string ver;                    // version text
    std::optional<std::string> kundenid;  // customer id; none when not handed in
    std::string link;                   // game-data server script (web editions)
};

// A web edition: the state comes from the game-data server and goes back to it.
inline bool web(const konfiguration& k) { return k.io == 0 || k.io == 1; }

}  // namespace glimmo
