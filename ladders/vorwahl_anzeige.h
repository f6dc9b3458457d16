// The display of the risk-automatic preset: steady on the ladder lamps in idle
// (`risiko_automatik_11`), blinking during a special game's reel run
// (`lichtspiel_sonderspiele_10`). Both complete the preset: one side set lifts
// the other to rung 1.
#pragma once

#include <array>

#include "kernel/clip.h"
#include "machine/gesicht.h"

namespace glimmo {

class automat;

// Rung 1 of a side lights several lamps; rungs 2 to 8 one lamp each, cumulatively.
struct vorwahl_seite {
    std::array<gesicht_feld, 7> stufe_1;
    std::array<gesicht_feld, 7> stufen_2_bis_8;
};

inline constexpr vorwahl_seite vorwahl_rechts = {
    {&gesicht::panel_gelb_rechts_on, &gesicht::panel_rot_rechts_on, &gesicht::a20_cent_on,
     &gesicht::a40_cent_on, &gesicht::a80_cent_on, &gesicht::a160_cent_on, &gesicht::a3s_on},
    {&gesicht::a6s_on, &gesicht::a12s_on, &gesicht::a24s_on, &gesicht::panel_green_rechts_on,
     &gesicht::a20j_on, &gesicht::a40j_on, &gesicht::glimmo_rechts_on}};
inline constexpr vorwahl_seite vorwahl_links = {
    {&gesicht::panel_gelb_link_on, &gesicht::panel_rot_links_on, &gesicht::a30_cent_on,
     &gesicht::a60_cent_on, &gesicht::a120_cent_on, &gesicht::a200_cent_on, &gesicht::a4s_on},
    {&gesicht::a8s_on, &gesicht::a16s_on, &gesicht::a32s_on, &gesicht::panel_green_links_on,
     &gesicht::a30j_on, &gesicht::a60j_on, &gesicht::glimmo_on}};

// One display pass: left side, mjs rungs, right side, lifting an unset side to 1.
void vorwahl_zeigen(automat& a);

// The frame actions of the two display clips (empty for any other asset).
clip_programm vorwahl_clip_programm(asset_id asset);

}  // namespace glimmo
