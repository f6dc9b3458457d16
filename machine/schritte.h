// Each phase enters its step actions into the one step table.
#pragma once

#include "machine/automat.h"

namespace glimmo {

void einschalten_schritte(schritt_tabelle& t);  // steps 1-31
void leerlauf_schritte(schritt_tabelle& t);     // steps 32-35
void spielende_schritte(schritt_tabelle& t);    // steps 87-105
void pauschalgewinn_schritte(schritt_tabelle& t);  // steps 1225-1240
void sonnen_ausspielung_schritte(schritt_tabelle& t);  // steps 1242-1261
void pot_linien_schritte(schritt_tabelle& t);   // steps 1262-1304
void jackpot_schritte(schritt_tabelle& t);      // steps 1312-1400
void server_schritte(schritt_tabelle& t);       // steps 9, 14-16 (web editions)
void walzenlauf_schritte(schritt_tabelle& t);   // steps 36-85
void gewinnauswertung_schritte(schritt_tabelle& t);  // step 86
void mjs_ausspielung_schritte(schritt_tabelle& t);         // steps 565-764
void startknopf_ausspielung_schritte(schritt_tabelle& t);  // steps 1402-1479
void leiter_rechts_schritte(schritt_tabelle& t);  // steps 106-564
void leiter_links_schritte(schritt_tabelle& t);   // steps 765-1224

}  // namespace glimmo
