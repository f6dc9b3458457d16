// The state fields of the machine object, each under its own name, from one
// table. Integer fields are `ganz` (32-bit, stores cut toward zero); real
// fields are double; flags hold small whole numbers.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "kernel/zahl.h"

namespace glimmo {

using streifen = std::array<std::string, 24>;  // a list of 24 texts

// The one table of the state fields. Every row is one field of the machine:
//   F(type, name, default)  a field that stays in the machine;
//   S(type, name, default, store place, load position, load whole, save place, save key)
//     a field the machine keeps: its place (1..) in the local store's order
//     under its name (0: not in the store), its position (0..) among the fields
//     of the server's load reply (-1: not loaded; "load whole" takes only the
//     whole part of the number), its place (1..) in the server's save request
//     under the save key (0 and "": not saved).
// The structs below, the field list by name (feldliste.h), the local store's
// read and write, the server's load and save and the fuzz targets all come
// from these rows. The defaults are those that step 1 sets (and that hold
// from construction on) for the fields of `zustand`.
#define GLIMMO_ZUSTAND_FELDER(F, S)                                                              \
    /* --- credit and counters (masked: see maskiert) ------------------------------------ */   \
    S(maskiert, coins, 1000, 1, 0, false, 2, "coins")      /* credit in cents; a game needs 20 */ \
    S(double, spiele, 0, 2, 4, false, 3, "d1")             /* games played (restarts not counted) */ \
    S(maskiert, sonderspiele, 0, 6, 5, false, 6, "d4")     /* special games left, 0..999 */     \
    S(maskiert, depot, 0, 9, 10, false, 9, "d7")           /* tally of the right ladder's takes */ \
    /* --- series ----------------------------------------------------------------------- */   \
    S(double, jumbo_sonderspiele, 0, 7, 9, true, 8, "d6")  /* 1: the special games are jumbo games */ \
    S(double, mjs_sonderspiele, 0, 8, 8, true, 7, "d5")    /* 1: the special games are an mjs series */ \
    F(double, freispiel, 0)              /* 1: the running game takes no stake */              \
    /* --- game flow and button enables -------------------------------------------------- */   \
    F(double, start_game, 0)             /* 0 idle, 1 reel run / no-win end, 2 evaluation on */ \
    F(double, start_automatik, 0)        /* 1: automatic play on */                            \
    F(double, restart_automatik, 0)      /* reel-restart mode 0, 1, 2 */                       \
    F(ganz, walze_neustart, 0)           /* 1: this reel run is a restart */                   \
    F(double, button_start, 0)           /* 1: Start is live */                                \
    F(double, button_stop, 0)            /* 1: Stop is live */                                 \
    F(double, button_risiko, 0)          /* 1: the risk buttons decide or stop a light */      \
    /* --- requests (set by the handlers, polled by the steps) ---------------------------- */   \
    F(ganz, risiko_gewonnen, 0)          /* last risk decision: 0 none, 1 won, 2 lost */       \
    F(ganz, risiko_nehmen, 0)            /* 1: take the prize */                               \
    F(ganz, risikoleiter_abstoppen, 0)   /* 1: every running light stops at its next step */   \
    F(double, ausspielung_knopf, 0)      /* 1: Start pressed while live */                     \
    F(ganz, abstopen, 0)                 /* 1: Stop pressed while live (stop the next reel) */ \
    F(ganz, walze_neustart_anzahl, 0)    /* manual reel restart: 0 none, 1 asked, 2 taken */   \
    F(ganz, risiko_manuell, 0)           /* 1: a button acted by hand in this game */          \
    /* --- risk state ------------------------------------------------------------------- */   \
    F(double, risiko_vorgabe, 0)         /* pending prize as a step code; 0 none */            \
    F(ganz, risikoleiter, 0)             /* route of the evaluation: 0, 1, 2, 3, 4, 10 */      \
    F(double, risiko_level, 0)           /* rung of the running risk step, 1..4 */             \
    F(ganz, counter, 0)                  /* risk cycles of the current step */                 \
    F(ganz, riskieren, 0)                /* 1: the risk automatic risks in this cycle */       \
    F(ganz, zufall, 0)                   /* last prize draw, 1..101 */                         \
    F(ganz, ris, 0)                      /* special games still to credit (red take) */        \
    F(ganz, sonderspiele_vorgabe, 0)     /* special games still to credit (jumbo, mjs take) */ \
    F(ganz, knopf_ausspielung, 0)        /* 1: a red ladder was set up in this game */         \
    F(double, ausspielung_knopf_again, 0)  /* start-button draws in this game */               \
    F(double, risiko_rechts, 0)          /* 1: a right or mjs risk step was set up */          \
    F(double, risiko_links, 0)           /* 1: a left risk step was set up */                  \
    /* --- preset of the risk automatic (not stored) ------------------------------------- */   \
    F(ganz, risiko_automatik_rechts, 0)  /* right preset: 0 off, 1..8 target rung */           \
    F(ganz, risiko_automatik_links, 0)   /* left preset */                                     \
    F(ganz, risiko_automatik_mitte, 0)   /* mjs rung */                                        \
    /* --- pots and jackpot ------------------------------------------------------------- */   \
    S(ganz, pot_line_1, 0, 10, 11, false, 10, "d8")  /* lamps lit from the bottom 0..6; -1 emptied */ \
    S(ganz, pot_line_2, 0, 11, 12, false, 11, "d9")                                            \
    S(ganz, pot_line_3, 0, 12, 13, false, 12, "d10")                                           \
    F(ganz, pot_1, 0)                    /* suns still to add to each pot line */              \
    F(ganz, pot_2, 0)                                                                          \
    F(ganz, pot_3, 0)                                                                          \
    F(double, jackpot, 0)                /* pot jackpot result: 0 none, 1..4 */                \
    /* --- reels and evaluation --------------------------------------------------------- */   \
    F(std::string, w1, )                 /* symbols in the five win positions */               \
    F(std::string, w2, )                                                                       \
    F(std::string, w3, )                                                                       \
    F(std::string, w4, )                                                                       \
    F(std::string, w5, )                                                                       \
    F(ganz, win_line, 0)                 /* 1: reel 2's first stop gave a line or gold field */ \
    F(ganz, jumbo_neustart, 0)           /* jumbo re-spin: 0 none, 1 made, 2 gold (none) */    \
    F(ganz, sonnen, 0)                   /* suns among w1..w5 */                               \
    F(std::string, feld, )               /* gold pattern under reel 2's win row */             \
    F(std::string, blinken, )            /* blink symbol: "", a win value, "pot" */            \
    /* --- light flags ------------------------------------------------------------------ */   \
    F(ganz, gewinn_blink, 0)             /* 1: the win-position blinker runs */                \
    F(ganz, licht_sonder, 0)             /* 1: the preset may blink in a special game's run */ \
    F(ganz, schlaufe_risiko_automatik, 0)  /* 1: idle, the preset display shows */             \
    F(ganz, lichtspiel_win, 0)           /* 1: the win light show runs */                      \
    /* --- settings --------------------------------------------------------------------- */   \
    S(double, vol, 30, 4, 6, true, 5, "d3")  /* volume in %, 0..100 */                         \
    S(ganz, auszahlquote, 100, 5, 7, false, 4, "d2")  /* payout rate in %, 0..100 */           \
    F(ganz, vollbild, 0)                 /* 1: stretch the face to fill the screen */          \
    F(ganz, windows_einstellungen, 0)    /* 1: the settings window is open */                  \
    F(ganz, restart, 0)                  /* 1: restart at the next idle pass */                \
    /* --- web exchange ----------------------------------------------------------------- */   \
    S(std::string, ok_2, , 0, 14, false, 0, "")  /* load state: "" until a reply, then its status */ \
    F(std::string, pu, )                 /* row of dots on the loading window */               \
    F(ganz, fehler_laden, 0)             /* failed load checks */                              \
    F(ganz, fenster_laden_schliessen, 0) /* 1: the loading window closes */                    \
    F(ganz, tmp, 0)                      /* passes left of the start-up wait */

// Reel strips and positions: the strips are set by step 1 (item 4), the
// positions first at step 3.
#define GLIMMO_WALZEN_FELDER(F, S)                                                               \
    F(streifen, walze_1, )               /* the three reel strips */                           \
    F(streifen, walze_2, )                                                                     \
    F(streifen, walze_3, )                                                                     \
    F(streifen, muster, )                /* the gold pattern under reel 2 */                   \
    F(ganz, pos_1, 0)                    /* strip index in each top row */                     \
    F(ganz, pos_2, 0)                                                                          \
    F(ganz, pos_3, 0)                                                                          \
    F(ganz, zufall_1a, 0)                /* reel 1, rows 2..4 */                               \
    F(ganz, zufall_1b, 0)                                                                      \
    F(ganz, zufall_1c, 0)                                                                      \
    F(ganz, zufall_2a, 0)                /* reel 2, rows 2..3 */                               \
    F(ganz, zufall_2b, 0)                                                                      \
    F(ganz, zufall_3a, 0)                /* reel 3, rows 2..4 */                               \
    F(ganz, zufall_3b, 0)                                                                      \
    F(ganz, zufall_3c, 0)

// Fixed for the run, set by step 1 from the build and the start parameters:
// the edition, the version, the customer id, the server address.
#define GLIMMO_KONFIGURATION_FELDER(F, S)                                                        \
    F(ganz, io, 0)                       /* edition: 0, 1 web; 2 local store */                \
    S(std::string, ver, , 0, -1, false, 13, "d11")  /* version text */                         \
    S(std::optional<std::string>, kundenid, , 3, -1, false, 1, "kundenid")  /* customer id; none when not handed in */ \
    F(std::string, link, )               /* game-data server script (web editions) */

#define GLIMMO_FELD_DEKLARATION(typ, name, vorgabe, ...) typ name{vorgabe};

// Every field that step 1 sets to its default (item 3 of its order).
struct zustand {
    GLIMMO_ZUSTAND_FELDER(GLIMMO_FELD_DEKLARATION, GLIMMO_FELD_DEKLARATION)
};

struct walzen_felder {
    GLIMMO_WALZEN_FELDER(GLIMMO_FELD_DEKLARATION, GLIMMO_FELD_DEKLARATION)
};

struct konfiguration {
    GLIMMO_KONFIGURATION_FELDER(GLIMMO_FELD_DEKLARATION, GLIMMO_FELD_DEKLARATION)
};

#undef GLIMMO_FELD_DEKLARATION

// A web edition: the state comes from the game-data server and goes back to it.
inline bool web(const konfiguration& k) { return k.io == 0 || k.io == 1; }

}  // namespace glimmo
