// Steps 32 to 35: all lamps off, and the idle loop between games.
#include "machine/automat.h"
#include "machine/gesicht.h"
#include "machine/lokaler_speicher.h"
#include "machine/schritte.h"

namespace glimmo {

namespace {

constexpr double einsatz = 20;        // the stake of one game, in cents
constexpr double nachfuellung = 1000; // the top-up of the credit

// Step 32: every lamp of the face off.
void lampen_aus_schritt(automat& a) { lampen_aus(a); }

// Step 33: the last game's flags reset, the pot lines shown.
void leerlauf_anfang(automat& a) {
    a.start_game = 0;
    a.walze_neustart = 0;
    a.walze_neustart_anzahl = 0;
    a.button_stop = 0;
    a.button_risiko = 0;
    a.risiko_vorgabe = 0;
    a.licht_sonder = 1;
    a.schlaufe_risiko_automatik = 1;
    pot_anzeige(a);
}

// Step 34: top-up, a pending restart, the series lamp, the store write.
void leerlauf_mitte(automat& a) {
    if (a.coins.lesen() < einsatz) a.coins.aendern(nachfuellung);
    if (a.restart == 1) {
        a.restart = 0;
        a.sonderspiele.setzen(0);
        a.depot.setzen(0);
        a.mjs_sonderspiele = 0;
        a.jumbo_sonderspiele = 0;
        pot_linien_leeren(a);
        if (a.io > 1) a.coins.setzen(nachfuellung);
    }
    serienlampe(a);
    if (a.io > 1) speicher_schreiben(a);
}

// Step 35: a game begins only with the automatic start on and the stake covered.
void leerlauf_ende(automat& a) {
    if (a.start_automatik == 0 || a.coins.lesen() < einsatz) a.springe(33);
}

}  // namespace

void leerlauf_schritte(schritt_plan& t) {
    schritt_plan::phase p(t, "leerlauf");
    p.schritt(32, lampen_aus_schritt, "lampen_aus");
    p.schritt(33, leerlauf_anfang, "leerlauf_anfang");
    p.schritt(34, leerlauf_mitte, "leerlauf_mitte");
    p.schritt(35, leerlauf_ende, "leerlauf_ende");
}

}  // namespace glimmo
