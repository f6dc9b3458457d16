// The face's size and the places of what the layout puts on it.
#pragma once

#include <string_view>

#include "assets/assets.h"
#include "kernel/szene.h"

namespace glimmo {

// The face is portrait; positions are in face pixels, top-left origin.
inline constexpr int gesicht_breite = 720;
inline constexpr int gesicht_hoehe = 1280;

// Clips the layout places on the face when the machine is made.
struct layout_bilder {
    bild_nr button_risiko_rechts = kein_bild;
    bild_nr button_risiko_links = kein_bild;
    bild_nr button_start_3 = kein_bild;
    bild_nr button_start_automatik_4 = kein_bild;
    bild_nr button_stop_5 = kein_bild;
    bild_nr volume_6 = kein_bild;
    bild_nr gewinn_blinken_7 = kein_bild;
    bild_nr lichtspiel_win_8 = kein_bild;
    bild_nr knopf_start_blinken_9 = kein_bild;
    bild_nr lichtspiel_sonderspiele_10 = kein_bild;
    bild_nr risiko_automatik_11 = kein_bild;
};

// One layout clip: the name hosts and tests know it by, its field, its asset
// and its place. The two risk buttons share one asset.
struct layout_clip {
    std::string_view name;
    bild_nr layout_bilder::*feld;
    asset_id asset;
    float x, y;
};

// In the order they are made: the panel buttons along the bottom edge, then the
// controller clips beside the face.
inline constexpr layout_clip layout_clips[] = {
    {"button_risiko_links", &layout_bilder::button_risiko_links, bild_id("button_risiko_1"), 24, 1150},
    {"button_start_automatik_4", &layout_bilder::button_start_automatik_4,
     bild_id("button_start_automatik_4"), 160, 1150},
    {"button_start_3", &layout_bilder::button_start_3, bild_id("button_start_3"), 296, 1150},
    {"button_stop_5", &layout_bilder::button_stop_5, bild_id("button_stop_5"), 432, 1150},
    {"button_risiko_rechts", &layout_bilder::button_risiko_rechts, bild_id("button_risiko_1"), 568, 1150},
    {"volume_6", &layout_bilder::volume_6, bild_id("volume_6"), 0, 0},
    {"gewinn_blinken_7", &layout_bilder::gewinn_blinken_7, bild_id("gewinn_blinken_7"), 0, 0},
    {"lichtspiel_win_8", &layout_bilder::lichtspiel_win_8, bild_id("lichtspiel_win_8"), 0, 0},
    {"knopf_start_blinken_9", &layout_bilder::knopf_start_blinken_9, bild_id("knopf_start_blinken_9"), 0, 0},
    {"lichtspiel_sonderspiele_10", &layout_bilder::lichtspiel_sonderspiele_10,
     bild_id("lichtspiel_sonderspiele_10"), 0, 0},
    {"risiko_automatik_11", &layout_bilder::risiko_automatik_11, bild_id("risiko_automatik_11"), 0, 0},
};

}  // namespace glimmo
