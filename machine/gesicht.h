// The machine face: every picture made at steps 2 and 3 under its own name,
// the lamp rule, the lamp families, the pot display and the series lamp.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "assets/assets.h"
#include "kernel/clip.h"
#include "kernel/szene.h"

namespace glimmo {

class automat;

// Every picture of the face, each in a field of its own. A lamp is a base
// (always shown) and its lit twin `..._on` at the same place.
struct gesicht {
    // --- step 2 ------------------------------------------------------------------
    bild_nr button_set = kein_bild;  // holder of the settings button btn_set

    bild_nr blitz_1a = kein_bild, blitz_2a = kein_bild, blitz_5a = kein_bild, blitz_6a = kein_bild;
    bild_nr blitz_1a_on = kein_bild, blitz_2a_on = kein_bild, blitz_5a_on = kein_bild,
            blitz_6a_on = kein_bild;

    bild_nr win_tafel_links = kein_bild, win_tafel_rechts = kein_bild, win_tafel_oben = kein_bild;
    bild_nr win_tafel_links_on = kein_bild, win_tafel_rechts_on = kein_bild,
            win_tafel_oben_on = kein_bild;

    bild_nr a50mjs = kein_bild, a60mjs = kein_bild, a70mjs = kein_bild, a80mjs = kein_bild,
            a90mjs = kein_bild, a100mjs = kein_bild, a150mjs = kein_bild;
    bild_nr a50mjs_on = kein_bild, a60mjs_on = kein_bild, a70mjs_on = kein_bild,
            a80mjs_on = kein_bild, a90mjs_on = kein_bild, a100mjs_on = kein_bild,
            a150mjs_on = kein_bild;

    bild_nr lady_mitte = kein_bild, bg_black = kein_bild, display_jumbo = kein_bild,
            display_coins = kein_bild;
    bild_nr serie_aus = kein_bild, serie_red = kein_bild, serie_green = kein_bild,
            serie_blue = kein_bild;
    bild_nr freispiel1 = kein_bild;  // the free-game lamp, a clip
    bild_nr sprung_1 = kein_bild, sprung_2 = kein_bild, schrift_pot = kein_bild;

    // Left ladder, bottom to top, and its panels.
    bild_nr a00 = kein_bild, a30_cent = kein_bild, a60_cent = kein_bild, a120_cent = kein_bild,
            a200_cent = kein_bild, a4s = kein_bild, a8s = kein_bild, a16s = kein_bild,
            a32s = kein_bild, a30j = kein_bild, a60j = kein_bild, glimmo = kein_bild;
    bild_nr panel_gelb_link = kein_bild, panel_rot_links = kein_bild, panel_green_links = kein_bild;
    bild_nr a00_on = kein_bild, a30_cent_on = kein_bild, a60_cent_on = kein_bild,
            a120_cent_on = kein_bild, a200_cent_on = kein_bild, a4s_on = kein_bild,
            a8s_on = kein_bild, a16s_on = kein_bild, a32s_on = kein_bild, a30j_on = kein_bild,
            a60j_on = kein_bild, glimmo_on = kein_bild;
    bild_nr panel_gelb_link_on = kein_bild, panel_rot_links_on = kein_bild,
            panel_green_links_on = kein_bild;

    // Right ladder, bottom to top, and its panels.
    bild_nr a00_rechts = kein_bild, a20_cent = kein_bild, a40_cent = kein_bild,
            a80_cent = kein_bild, a160_cent = kein_bild, a3s = kein_bild, a6s = kein_bild,
            a12s = kein_bild, a24s = kein_bild, a20j = kein_bild, a40j = kein_bild,
            glimmo_rechts = kein_bild;
    bild_nr panel_gelb_rechts = kein_bild, panel_rot_rechts = kein_bild,
            panel_green_rechts = kein_bild;
    bild_nr a00_rechts_on = kein_bild, a20_cent_on = kein_bild, a40_cent_on = kein_bild,
            a80_cent_on = kein_bild, a160_cent_on = kein_bild, a3s_on = kein_bild,
            a6s_on = kein_bild, a12s_on = kein_bild, a24s_on = kein_bild, a20j_on = kein_bild,
            a40j_on = kein_bild, glimmo_rechts_on = kein_bild;
    bild_nr panel_gelb_rechts_on = kein_bild, panel_rot_rechts_on = kein_bild,
            panel_green_rechts_on = kein_bild;

    // Button lamps; the red pair stands crosswise (knopf_rot_links in the right column).
    bild_nr knopf_green_links = kein_bild, knopf_green_rechts = kein_bild,
            knopf_rot_links = kein_bild, knopf_rot_rechts = kein_bild,
            knopf_start_links = kein_bild, knopf_start_rechts = kein_bild;
    bild_nr knopf_green_links_on = kein_bild, knopf_green_rechts_on = kein_bild,
            knopf_rot_links_on = kein_bild, knopf_rot_rechts_on = kein_bild,
            knopf_start_links_on = kein_bild, knopf_start_rechts_on = kein_bild;

    bild_nr pfeil_1 = kein_bild, pfeil_2 = kein_bild, pfeil_3 = kein_bild;
    bild_nr pfeil_1_on = kein_bild, pfeil_2_on = kein_bild, pfeil_3_on = kein_bild;
    bild_nr raster = kein_bild;

    // Pot lamps: per column its jackpot lamp over rows 1 (top) to 5 (bottom).
    bild_nr pot_jackpot_1 = kein_bild, pot_jackpot_2 = kein_bild, pot_jackpot_3 = kein_bild;
    bild_nr pot_1_1 = kein_bild, pot_1_2 = kein_bild, pot_1_3 = kein_bild, pot_1_4 = kein_bild,
            pot_1_5 = kein_bild;
    bild_nr pot_2_1 = kein_bild, pot_2_2 = kein_bild, pot_2_3 = kein_bild, pot_2_4 = kein_bild,
            pot_2_5 = kein_bild;
    bild_nr pot_3_1 = kein_bild, pot_3_2 = kein_bild, pot_3_3 = kein_bild, pot_3_4 = kein_bild,
            pot_3_5 = kein_bild;
    bild_nr pot_jackpot_1_on = kein_bild, pot_jackpot_2_on = kein_bild,
            pot_jackpot_3_on = kein_bild;
    bild_nr pot_1_1_on = kein_bild, pot_1_2_on = kein_bild, pot_1_3_on = kein_bild,
            pot_1_4_on = kein_bild, pot_1_5_on = kein_bild;
    bild_nr pot_2_1_on = kein_bild, pot_2_2_on = kein_bild, pot_2_3_on = kein_bild,
            pot_2_4_on = kein_bild, pot_2_5_on = kein_bild;
    bild_nr pot_3_1_on = kein_bild, pot_3_2_on = kein_bild, pot_3_3_on = kein_bild,
            pot_3_4_on = kein_bild, pot_3_5_on = kein_bild;

    // Reel-restart mode indicators for the modes 0, 1, 2.
    bild_nr start_automatik_1 = kein_bild, start_automatik_2 = kein_bild,
            start_automatik_3 = kein_bild;

    // --- step 3 (machine/walzenfenster.h) ---------------------------------------------
    // Spinning reel backgrounds: plain, red, green, blue for each reel.
    bild_nr bg_links_1 = kein_bild, bg_links_red_1 = kein_bild, bg_links_green_1 = kein_bild,
            bg_links_blue_1 = kein_bild;
    bild_nr bg_mitte_2 = kein_bild, bg_mitte_red_2 = kein_bild, bg_mitte_green_2 = kein_bild,
            bg_mitte_blue_2 = kein_bild;
    bild_nr bg_rechts_3 = kein_bild, bg_rechts_red_3 = kein_bild, bg_rechts_green_3 = kein_bild,
            bg_rechts_blue_3 = kein_bild;

    bild_nr walzen_display = kein_bild;  // the reel window's frame
    bild_nr lady_links = kein_bild, lady_rechts = kein_bild, lady_links_on = kein_bild,
            lady_rechts_on = kein_bild;
    bild_nr logo_glimmo = kein_bild, logo_glimmo_on = kein_bild;

    // Reel symbols, made anew at every stop: reel 1 rows 1-4, reel 2 rows 1-3,
    // reel 3 rows 1-4, and the lit twins of the five win rows.
    bild_nr w_pos_1 = kein_bild, w_pos_2 = kein_bild, w_pos_3 = kein_bild, w_pos_4 = kein_bild;
    bild_nr w_pos_5 = kein_bild, w_pos_6 = kein_bild, w_pos_7 = kein_bild;
    bild_nr w_pos_8 = kein_bild, w_pos_9 = kein_bild, w_pos_10 = kein_bild, w_pos_11 = kein_bild;
    bild_nr w_pos_2_on = kein_bild, w_pos_3_on = kein_bild, w_pos_6_on = kein_bild,
            w_pos_9_on = kein_bild, w_pos_10_on = kein_bild;

    // Web editions only: the loading window (a clip) and the error window.
    bild_nr fenster_laden = kein_bild, fenster_fehler = kein_bild;
};

// A switchable picture of the face, by its field.
using gesicht_feld = bild_nr gesicht::*;
// A lamp family: the lit twins (or overlays) that a phase switches together.
using lampen_familie = std::span<const gesicht_feld>;

// --- the lamp rule ---------------------------------------------------------------------
// On: the twin in view at its base's place; off: the twin out of view.
void lampe(automat& a, bild_nr twin, bool an);
void lampe(automat& a, gesicht_feld twin, bool an);
// Every lamp of the family on or off.
void lampen(automat& a, lampen_familie familie, bool an);
// True while the twin is in view.
bool lampe_an(const automat& a, gesicht_feld twin);

// --- the lamp families (lit twins) ----------------------------------------------------------
// Left ladder: rows 1 (a00) to 12 (glimmo), then the panels yellow, red, green.
inline constexpr gesicht_feld gewinnleiter_links[] = {
    &gesicht::a00_on, &gesicht::a30_cent_on, &gesicht::a60_cent_on, &gesicht::a120_cent_on,
    &gesicht::a200_cent_on, &gesicht::a4s_on, &gesicht::a8s_on, &gesicht::a16s_on,
    &gesicht::a32s_on, &gesicht::a30j_on, &gesicht::a60j_on, &gesicht::glimmo_on,
    &gesicht::panel_gelb_link_on, &gesicht::panel_rot_links_on, &gesicht::panel_green_links_on};
// Right ladder: rows 1 (a00_rechts) to 12 (glimmo_rechts), then the panels yellow, red, green.
inline constexpr gesicht_feld gewinnleiter_rechts[] = {
    &gesicht::a00_rechts_on, &gesicht::a20_cent_on, &gesicht::a40_cent_on,
    &gesicht::a80_cent_on, &gesicht::a160_cent_on, &gesicht::a3s_on, &gesicht::a6s_on,
    &gesicht::a12s_on, &gesicht::a24s_on, &gesicht::a20j_on, &gesicht::a40j_on,
    &gesicht::glimmo_rechts_on, &gesicht::panel_gelb_rechts_on, &gesicht::panel_rot_rechts_on,
    &gesicht::panel_green_rechts_on};
// The mjs arc, by value from 50 to 150.
inline constexpr gesicht_feld mjs_bogen[] = {
    &gesicht::a50mjs_on, &gesicht::a60mjs_on, &gesicht::a70mjs_on, &gesicht::a80mjs_on,
    &gesicht::a90mjs_on, &gesicht::a100mjs_on, &gesicht::a150mjs_on};
// All ladder lamps: both ladders' rows 2-12, the six panels and the mjs arc;
// not the loss lamps and not the logo lamp.
inline constexpr gesicht_feld leiterlampen[] = {
    &gesicht::a30_cent_on, &gesicht::a60_cent_on, &gesicht::a120_cent_on, &gesicht::a200_cent_on,
    &gesicht::a4s_on, &gesicht::a8s_on, &gesicht::a16s_on, &gesicht::a32s_on,
    &gesicht::a30j_on, &gesicht::a60j_on, &gesicht::glimmo_on,
    &gesicht::a20_cent_on, &gesicht::a40_cent_on, &gesicht::a80_cent_on, &gesicht::a160_cent_on,
    &gesicht::a3s_on, &gesicht::a6s_on, &gesicht::a12s_on, &gesicht::a24s_on,
    &gesicht::a20j_on, &gesicht::a40j_on, &gesicht::glimmo_rechts_on,
    &gesicht::panel_gelb_link_on, &gesicht::panel_rot_links_on, &gesicht::panel_green_links_on,
    &gesicht::panel_gelb_rechts_on, &gesicht::panel_rot_rechts_on,
    &gesicht::panel_green_rechts_on,
    &gesicht::a50mjs_on, &gesicht::a60mjs_on, &gesicht::a70mjs_on, &gesicht::a80mjs_on,
    &gesicht::a90mjs_on, &gesicht::a100mjs_on, &gesicht::a150mjs_on};
// The 18 pot lamps: the jackpot lamps, then columns 1 to 3, rows 1 to 5.
inline constexpr gesicht_feld potlampen[] = {
    &gesicht::pot_jackpot_1_on, &gesicht::pot_jackpot_2_on, &gesicht::pot_jackpot_3_on,
    &gesicht::pot_1_1_on, &gesicht::pot_1_2_on, &gesicht::pot_1_3_on, &gesicht::pot_1_4_on,
    &gesicht::pot_1_5_on, &gesicht::pot_2_1_on, &gesicht::pot_2_2_on, &gesicht::pot_2_3_on,
    &gesicht::pot_2_4_on, &gesicht::pot_2_5_on, &gesicht::pot_3_1_on, &gesicht::pot_3_2_on,
    &gesicht::pot_3_3_on, &gesicht::pot_3_4_on, &gesicht::pot_3_5_on};
// The four lightning lamps.
inline constexpr gesicht_feld blitzlampen[] = {&gesicht::blitz_1a_on, &gesicht::blitz_2a_on,
                                               &gesicht::blitz_5a_on, &gesicht::blitz_6a_on};
// The six button lamps.
inline constexpr gesicht_feld knopflampen[] = {
    &gesicht::knopf_green_links_on, &gesicht::knopf_green_rechts_on,
    &gesicht::knopf_rot_links_on,   &gesicht::knopf_rot_rechts_on,
    &gesicht::knopf_start_links_on, &gesicht::knopf_start_rechts_on};
// The three win boards.
inline constexpr gesicht_feld gewinntafeln[] = {
    &gesicht::win_tafel_links_on, &gesicht::win_tafel_rechts_on, &gesicht::win_tafel_oben_on};
// The three arrows, under reels 1 to 3.
inline constexpr gesicht_feld pfeile[] = {&gesicht::pfeil_1_on, &gesicht::pfeil_2_on,
                                          &gesicht::pfeil_3_on};
// The series lamp's overlays (no base of their own), from below: red, green, blue.
inline constexpr gesicht_feld serienlampe_farben[] = {&gesicht::serie_red, &gesicht::serie_green,
                                                      &gesicht::serie_blue};
// The reel-restart indicators for the modes 0, 1 and 2.
inline constexpr gesicht_feld restart_anzeigen[] = {
    &gesicht::start_automatik_1, &gesicht::start_automatik_2, &gesicht::start_automatik_3};
// The lady lamps and the logo lamp around the reel window.
inline constexpr gesicht_feld walzenfenster_lampen[] = {
    &gesicht::lady_links_on, &gesicht::lady_rechts_on, &gesicht::logo_glimmo_on};

// Every lamp twin of the face: what step 32 switches off.
inline constexpr auto alle_lampen = [] {
    std::array<gesicht_feld, 74> t{};
    size_t i = 0;
    for (lampen_familie f : {lampen_familie(gewinnleiter_links), lampen_familie(gewinnleiter_rechts),
                             lampen_familie(mjs_bogen), lampen_familie(knopflampen),
                             lampen_familie(potlampen), lampen_familie(blitzlampen),
                             lampen_familie(gewinntafeln), lampen_familie(walzenfenster_lampen),
                             lampen_familie(pfeile)})
        for (gesicht_feld m : f) t[i++] = m;
    if (i != t.size()) throw "the lamp list is not complete";
    return t;
}();

// --- building --------------------------------------------------------------------------------
// One picture of the face, or a lamp: its base and, with `twin`, its lit twin.
struct gesicht_teil {
    std::string_view name;    // the field's name (the twin's is name + "_on")
    asset_id asset;
    asset_id twin_asset;      // unused without twin
    gesicht_feld feld;
    gesicht_feld twin;        // nullptr: a single picture
    int16_t x, y;             // place on the face (the twin stands there too)
    bool gezeigt;             // a single picture: made in view or out of view
};

// A run of the build order: all bases then all twins, or each base then its twin.
struct gesicht_block {
    std::span<const gesicht_teil> teile;
    bool paarweise;
};

// Makes the blocks' pictures in order, each above all made before; twins off.
void baue_bloecke(automat& a, std::span<const gesicht_block> bloecke);

// Step 2's face: the 159 pictures of lamps and ornaments, in draw order.
void baue_gesicht(automat& a);
// The blocks of step 2, in build order.
std::span<const gesicht_block> gesicht_bloecke();

// A face picture by its field's name ("a00_rechts_on", "w_pos_6", ...), kein_bild
// when there is none. For hosts and tests; the logic uses the fields.
bild_nr gesicht_bild(const automat& a, std::string_view name);

// --- what the steps run -------------------------------------------------------------------
// Step 32: the 74 lamps of the face off.
void lampen_aus(automat& a);
// The pot display: every pot lamp off, then each column lit from the bottom by its pot line.
void pot_anzeige(automat& a);
// The series lamp: base shown, overlays off, then each overlay on by its own test.
void serienlampe(automat& a);

// The frame actions of the face's clips (the free-game lamp); empty for other assets.
clip_programm gesicht_clip_programm(asset_id asset);

}  // namespace glimmo
