// The left win ladder: its cent, special-games and jumbo sections as three
// rows of the section machine, steps 765 to 1224.
#include "ladders/sektion.h"
#include "machine/schritte.h"

namespace glimmo {

namespace {

// The left preset's rungs name a4s, a8s, a16s, a32s, the green panel, a30j, a60j, glimmo.
constexpr leiter_seite linke_seite = {
    .vorwahl = &zustand::risiko_automatik_links,
    .ziele = {{{400, false},
               {800, false},
               {1600, false},
               {3200, false},
               {3200, true},
               {30001, false},
               {60001, false},
               {60001, true}}},
};

// Steps 765-911; step 912 is never entered.
constexpr sektion cent_ausspielung_links = {
    .name = "cent_ausspielung_links",
    .gestalt = form::cent,
    .basis = 765,
    .letzter = 911,
    .seite = &linke_seite,
    .panel = &gesicht::panel_gelb_link_on,
    .unteres_panel = nullptr,
    .stufen = 4,
    .codes = {30, 60, 120, 200},
    .lampen = {&gesicht::a30_cent_on, &gesicht::a60_cent_on, &gesicht::a120_cent_on,
               &gesicht::a200_cent_on},
    .marke = 1,
    .marke_lampe = &gesicht::panel_rot_links_on,
    .verlustlampe = &gesicht::a00_on,
    .schwellen = {40, 70, 90, 98},
    .auftakt_ton = klang::ausspielung_start_links,
    .musik = klang::ausspielung_1,
    .marke_ziel = 913,
    .marke_einstieg_ziel = 913,
    .verlust_ziel = 0,
    .knopf_ziel = 0,
    .fall_code = 0,
    .fall_ziel = 0,
    .spiele = {},
    .depot = {},
    .nahme_panel = false,
    .licht_aus_panel = false,
    .einstieg_level = true,
};

constexpr sektion sonderspiel_ausspielung_links = {
    .name = "sonderspiel_ausspielung_links",
    .gestalt = form::sonderspiele,
    .basis = 913,
    .letzter = 1070,
    .seite = &linke_seite,
    .panel = &gesicht::panel_rot_links_on,
    .unteres_panel = &gesicht::panel_gelb_link_on,
    .stufen = 4,
    .codes = {400, 800, 1600, 3200},
    .lampen = {&gesicht::a4s_on, &gesicht::a8s_on, &gesicht::a16s_on, &gesicht::a32s_on},
    .marke = 2,
    .marke_lampe = &gesicht::panel_green_links_on,
    .verlustlampe = &gesicht::a00_on,
    .schwellen = {40, 90, 95, 98},
    .auftakt_ton = klang::win,
    .musik = klang::ausspielung_1,
    .marke_ziel = 1071,
    .marke_einstieg_ziel = 1071,
    .verlust_ziel = 890,  // the cent section's lost block
    .knopf_ziel = 1402,   // the start-button draw
    .fall_code = 0,
    .fall_ziel = 0,
    .spiele = {4, 8, 16, 32},
    .depot = {},          // the left ladder keeps no depot
    .nahme_panel = false,
    .licht_aus_panel = false,
};

constexpr sektion jumbo_ausspielung_links = {
    .name = "jumbo_ausspielung_links",
    .gestalt = form::jumbo,
    .basis = 1071,
    .letzter = 1224,
    .seite = &linke_seite,
    .panel = &gesicht::panel_green_links_on,
    .unteres_panel = &gesicht::panel_rot_links_on,
    .stufen = 2,
    .codes = {30001, 60001},
    .lampen = {&gesicht::a30j_on, &gesicht::a60j_on},
    .marke = 3,
    .marke_lampe = &gesicht::glimmo_on,
    .verlustlampe = &gesicht::a4s_on,
    .schwellen = {80, 95},
    .auftakt_ton = klang::ausspielung_start3,
    .musik = klang::ausspielung_3,
    .marke_ziel = 565,           // the glimmo feature
    .marke_einstieg_ziel = 1183, // a drawn top lamp blinks through the won step first
    .verlust_ziel = 0,
    .knopf_ziel = 0,
    .fall_code = 400,            // 4 special games,
    .fall_ziel = 1017,           // through their section's set-up
    .spiele = {30, 60},
    .depot = {},
    .nahme_panel = false,        // take and payout leave the panel as it is
    .licht_aus_panel = true,     // the all-off step darkens the panel for one step
};

}  // namespace

void leiter_links_schritte(schritt_plan& t) {
    sektion_eintragen<cent_ausspielung_links>(t);
    sektion_eintragen<sonderspiel_ausspielung_links>(t);
    sektion_eintragen<jumbo_ausspielung_links>(t);
}

}  // namespace glimmo
