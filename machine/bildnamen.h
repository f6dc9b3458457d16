// Pictures by the names the machine gives them (face fields, layout clips, the
// settings window's parts, digit positions), for hosts and tests; not for play.
#pragma once

#include <string_view>

#include "kernel/szene.h"

namespace glimmo {

class automat;

// The picture named `name`, or kein_bild. Digits are named by display, position
// and digit: "display_P_D" (credit), "sonderspiele_P_D", "sonderspie_g_P_D",
// "sonderspie_b_P_D" (special games in red, green, blue).
bild_nr bild_mit_namen(const automat& a, std::string_view name);

}  // namespace glimmo
