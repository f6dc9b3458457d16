// Start-up: the steps from power-on to the first idle pass.
#include "machine/automat.h"
#include "machine/schritte.h"

namespace glimmo {

namespace {

// Step 1: the sound bank, then every default.
void grundstellung(automat& a) {
    a.toene().mache();
    a.grundwerte();
}

}  // namespace

void einschalten_schritte(schritt_tabelle& t) { t[1] = grundstellung; }

}  // namespace glimmo
