// The settings window: volume, payout rate, scaling, restart and quit; and the
// master-volume clip that turns the volume setting into the level of all sound.
#pragma once

#include "machine/bedienung.h"
#include "kernel/clip.h"
#include "kernel/szene.h"

namespace glimmo {

class automat;

// The window clip and the parts shown on its open frames.
struct einstellungsfenster {
    bild_nr fenster = kein_bild;  // the clip `fenster_einstellungen`
    bild_nr fenster_bg = kein_bild;
    bild_nr rss_close = kein_bild;
    bild_nr rss_restart = kein_bild;
    bild_nr rss_full_screen = kein_bild;
    bild_nr btn_exit = kein_bild;
    bild_nr slider = kein_bild;   // volume
    bild_nr slider2 = kein_bild;  // payout rate
    bild_nr head = kein_bild, head2 = kein_bild;    // the knobs
    bild_nr txtTF = kein_bild, txtTF2 = kein_bild;  // their labels
    bool zieht = false, zieht2 = false;             // a knob is being dragged
};

// The window's frames: closed 1-2, opening 3-7, open 8-9, closing 10 to the last.
inline constexpr int16_t fenster_offen_von = 8, fenster_offen_bis = 9;
// A knob runs from x 0 to 200 along its slider.
inline constexpr double regler_laenge = 200;

// Step 6: makes the window above everything built so far, closed.
void einstellungen_aufbau(automat& a);

// The window's click handlers (they act only while the window stands open).
void rssClick_close(automat& a);
void rssClick_restart(automat& a);
void rssClick_full_screen(automat& a);
void rssClick_exit(automat& a);

// The sliders' pointer handling; x is the pointer's x in the sliders' own measure.
void initDrag(automat& a, double x);
void initDrag2(automat& a, double x);
void onSliderMove(automat& a, double x);
void onSliderMove2(automat& a, double x);
void terminateDrag(automat& a, double x);

std::span<const klick_handler> einstellungen_handler();
clip_programm einstellungen_clip_programm(asset_id asset);

}  // namespace glimmo
