// Each phase enters its step actions into the one step table.
#pragma once

#include "machine/automat.h"

namespace glimmo {

void einschalten_schritte(schritt_tabelle& t);  // steps 1-31
void leerlauf_schritte(schritt_tabelle& t);     // steps 32-35
void leiter_rechts_schritte(schritt_tabelle& t);  // steps 106-564

}  // namespace glimmo
