// The right win ladder: its cent, special-games and jumbo sections as three
// rows of the section machine, steps 106 to 564.
#include "ladders/sektion.h"
#include "machine/schritte.h"

namespace glimmo {

namespace {

// The right preset's rungs name a3s, a6s, a12s, a24s, the green panel, a20j, a40j, glimmo_rechts.
constexpr leiter_seite rechte_seite = {
    .vorwahl = &zustand::risiko_automatik_rechts,
    .ziele = {{{300, false},
               {600, false},
               {1200, false},
               {2400, false},
               {2400, true},
               {20001, false},
               {40001, false},
               {40001, true}}},
};

// The layout fixes 147 steps, so basis and letzter must stay 146 apart (106 + 146 = 252). A draw
// of 75 passes 40 and 70 but not 90, so it gives code 80; above 98 it gives the marker code 1,
// which leads on to 253. With verlust_ziel 0 a loss goes to this row's own block at 106 + 125 =
// 231.
constexpr sektion cent_ausspielung_rechts = {
    .name = "cent_ausspielung_rechts",
    .gestalt = form::cent,
    .basis = 106,
    .letzter = 252,
    .seite = &rechte_seite,
    .panel = &gesicht::panel_gelb_rechts_on,
    .unteres_panel = nullptr,
    .stufen = 4,
    .codes = {20, 40, 80, 160},
    .lampen = {&gesicht::a20_cent_on, &gesicht::a40_cent_on, &gesicht::a80_cent_on,
               &gesicht::a160_cent_on},
    .marke = 1,
    .marke_lampe = &gesicht::panel_rot_rechts_on,
    .verlustlampe = &gesicht::a00_rechts_on,
    .schwellen = {40, 70, 90, 98},
    .auftakt_ton = klang::ausspielung_start,
    .musik = klang::ausspielung_1,
    .marke_ziel = 253,
    .marke_einstieg_ziel = 253,
    .verlust_ziel = 0,
    .knopf_ziel = 0,
    .fall_code = 0,
    .fall_ziel = 0,
    .spiele = {},
    .depot = {},
    .nahme_panel = false,
    .licht_aus_panel = false,
};

// This shape has no loss step of its own, so verlust_ziel must be set, and 231 has to move along
// if the cent row's basis changes. Taking code 1200 (rung 3) sets 12 games to pay at take blink 1
// and adds 6 to the depot at blink 5.
constexpr sektion sonderspiel_ausspielung_rechts = {
    .name = "sonderspiel_ausspielung_rechts",
    .gestalt = form::sonderspiele,
    .basis = 253,
    .letzter = 410,
    .seite = &rechte_seite,
    .panel = &gesicht::panel_rot_rechts_on,
    .unteres_panel = &gesicht::panel_gelb_rechts_on,
    .stufen = 4,
    .codes = {300, 600, 1200, 2400},
    .lampen = {&gesicht::a3s_on, &gesicht::a6s_on, &gesicht::a12s_on, &gesicht::a24s_on},
    .marke = 2,
    .marke_lampe = &gesicht::panel_green_rechts_on,
    .verlustlampe = &gesicht::a00_rechts_on,
    .schwellen = {70, 95, 97, 98},
    .auftakt_ton = klang::win,
    .musik = klang::ausspielung_1,
    .marke_ziel = 411,
    .marke_einstieg_ziel = 411,
    .verlust_ziel = 231,  // the cent section's lost block
    .knopf_ziel = 1402,   // the start-button draw
    .fall_code = 0,
    .fall_ziel = 0,
    .spiele = {3, 6, 12, 24},
    .depot = {1, 3, 6, 12},
    .nahme_panel = false,
    .licht_aus_panel = false,
};

// Only two rungs, so a draw of 90 gives 40001 and one above 95 the marker. A loss costs one rung:
// 40001 falls to 20001, and 20001 to code 300, which continues at 358 = 253 + 105, rung 1's level
// step in the special-games row. Both fall values therefore depend on that row's codes and basis.
constexpr sektion jumbo_ausspielung_rechts = {
    .name = "jumbo_ausspielung_rechts",
    .gestalt = form::jumbo,
    .basis = 411,
    .letzter = 564,
    .seite = &rechte_seite,
    .panel = &gesicht::panel_green_rechts_on,
    .unteres_panel = &gesicht::panel_rot_rechts_on,
    .stufen = 2,
    .codes = {20001, 40001},
    .lampen = {&gesicht::a20j_on, &gesicht::a40j_on},
    .marke = 3,
    .marke_lampe = &gesicht::glimmo_rechts_on,
    .verlustlampe = &gesicht::a3s_on,
    .schwellen = {80, 95},
    .auftakt_ton = klang::ausspielung_start3,
    .musik = klang::ausspielung_3,
    .marke_ziel = 565,           // the glimmo feature
    .marke_einstieg_ziel = 565,
    .verlust_ziel = 0,
    .knopf_ziel = 0,
    .fall_code = 300,            // 3 special games,
    .fall_ziel = 358,            // at their level step, past the set-up
    .spiele = {20, 40},
    .depot = {15, 30},
    .nahme_panel = true,
    .licht_aus_panel = false,
};

}  // namespace

// The three ranges adjoin without overlap: 106 to 252, 253 to 410, 411 to 564.
void leiter_rechts_schritte(schritt_plan& t) {
    sektion_eintragen<cent_ausspielung_rechts>(t);
    sektion_eintragen<sonderspiel_ausspielung_rechts>(t);
    // Its end step 563 (411 + 152) jumps to 32, so only a won marker leads from here to 565.
    sektion_eintragen<jumbo_ausspielung_rechts>(t);
}

}  // namespace glimmo
