// Start-up: steps 1 to 31, from power-on to the first idle pass. Web steps act
// only in the web editions (io 0 or 1); in the local-store edition they only
// take their tick.
#include "machine/automat.h"
#include "machine/einstellungen.h"
#include "machine/gesicht.h"
#include "machine/lokaler_speicher.h"
#include "machine/schritte.h"
#include "machine/server.h"
#include "machine/walzenfenster.h"
#include "machine/ziffern.h"

namespace glimmo {

namespace {

// Step 1: the sound bank, then every default.
void grundstellung(automat& a) {
    a.toene().mache();
    a.grundwerte();
}

// Step 2: the face; then, in the local-store edition, the store read.
void aufbau_gesicht(automat& a) {
    baue_gesicht(a);
    if (a.io > 1) speicher_lesen(a);
}

// Step 3: the click handlers, then the reel backgrounds, reel window and windows.
void aufbau_walzen(automat& a) {
    a.handler_angehaengt = true;
    baue_walzenfenster(a);
}

// Step 4: the digit displays, every digit hidden.
void aufbau_ziffern(automat& a) { ziffern_aufbau(a); }

// Step 6: the settings window, above everything built so far, held closed by its own loop.
void aufbau_einstellungen(automat& a) { einstellungen_aufbau(a); }

// Step 20: the save timer and the closing wait of the web editions start.
void zeitgeber_web(automat& a) {
    if (!web(a)) return;
    starte_speichern(a);
    a.tmp = 12;
}

// Step 23: one pass of the closing wait less.
void warten_zaehlen(automat& a) {
    if (web(a)) a.tmp -= 1;
}

// Step 24: the closing wait loops while passes are left.
void warten_schleife(automat& a) {
    if (web(a) && a.tmp > 0) a.springe(23);
}

// Step 25: the loading window closes (where there is one).
void laden_schliessen(automat& a) { a.fenster_laden_schliessen = 1; }

// Step 31: the display refresh, every 120 ms.
void anzeige_starten(automat& a) { a.starte_timer(120, d_coin); }

}  // namespace

void einschalten_schritte(schritt_plan& t) {
    schritt_plan::phase p(t, "einschalten");
    p.schritt(1, grundstellung, "grundstellung");
    p.schritt(2, aufbau_gesicht, "aufbau_gesicht");
    p.schritt(3, aufbau_walzen, "aufbau_walzen");
    p.schritt(4, aufbau_ziffern, "aufbau_ziffern");
    p.schritt(6, aufbau_einstellungen, "aufbau_einstellungen");
    p.schritt(20, zeitgeber_web, "zeitgeber_web");
    p.schritt(23, warten_zaehlen, "warten_zaehlen");
    p.schritt(24, warten_schleife, "warten_schleife");
    p.schritt(25, laden_schliessen, "laden_schliessen");
    p.schritt(31, anzeige_starten, "anzeige_starten");
}

}  // namespace glimmo
