// Each phase enters its step actions into the one step table.
#pragma once

#include "machine/automat.h"

namespace glimmo {

void einschalten_schritte(schritt_tabelle& t);  // steps 1-31
void leerlauf_schritte(schritt_tabelle& t);     // steps 32-35
void walzenlauf_schritte(schritt_tabelle& t);   // steps 36-85
void gewinnauswertung_schritte(schritt_tabelle& t);  // step 86

}  // namespace glimmo
