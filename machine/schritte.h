// Each phase enters its step actions into the one step table.
#pragma once

#include "machine/automat.h"

namespace glimmo {

void einschalten_schritte(schritt_tabelle& t);  // steps 1-31
void leerlauf_schritte(schritt_tabelle& t);     // steps 32-35
void mjs_ausspielung_schritte(schritt_tabelle& t);         // steps 565-764
void startknopf_ausspielung_schritte(schritt_tabelle& t);  // steps 1402-1479

}  // namespace glimmo
