// The panel buttons: their click handlers, the risk decision and the button clips.
#pragma once

#include "machine/bedienung.h"
#include "kernel/clip.h"

namespace glimmo {

class automat;

// The risk decision: acts only while the risk buttons are live; one random
// draw decides won (1) or lost (2) into risiko_gewonnen, and every running
// light stops.
void auto_risiko(automat& a);

void rssAutomatik(automat& a);
void rssStart(automat& a);
void rssRisiko_R(automat& a);
void rssRisiko_L(automat& a);
void rssStop(automat& a);
void rssClick_menu(automat& a);

// The six panel handlers by name, in the order they are attached at step 3.
std::span<const klick_handler> panel_handler_liste();

// The frame actions of the four button clips (empty for any other asset).
clip_programm knopf_clip_programm(asset_id asset);

}  // namespace glimmo
