// Each phase enters its step actions into the one step table, each through a
// `schritt_plan::phase` under its own name, so that every step knows its owner,
// its role and the code that runs it.
#pragma once

#include <cstdint>

#include "machine/automat.h"
#include "kernel/zahl.h"

namespace glimmo {

using schritt_plan = schrittplan<automat>;

// The finished plan: the step table and the origin of every step.
const schritt_plan& der_schrittplan();

// --- pieces that several phases share ------------------------------------------------------

// The prize draw of every draw of a ladder or a feature: a uniform number times
// 100, rounded halves up, plus 1 (1 to 101, the ends at half weight); it is kept
// in `zufall`.
inline int32_t preis_ziehen(automat& a) {
    a.zufall = runden(a.geraete().zufall.naechste() * 100) + 1;
    return a.zufall;
}

// The position of the last entry of `reihe` whose threshold `zahl` exceeds, -1
// for none; `schwelle` reads an entry's threshold.
template <class Reihe, class Schwelle>
constexpr int32_t letzte_ueberschrittene(const Reihe& reihe, int32_t zahl, Schwelle schwelle) {
    int32_t gefunden = -1, i = 0;
    for (const auto& e : reihe) {
        if (zahl > schwelle(e)) gefunden = i;
        ++i;
    }
    return gefunden;
}

// Every pot line emptied.
inline void pot_linien_leeren(automat& a) {
    a.pot_line_1 = 0;
    a.pot_line_2 = 0;
    a.pot_line_3 = 0;
}

void einschalten_schritte(schritt_plan& t);  // steps 1-31
void leerlauf_schritte(schritt_plan& t);     // steps 32-35
void spielende_schritte(schritt_plan& t);    // steps 87-105
void pauschalgewinn_schritte(schritt_plan& t);  // steps 1225-1240
void sonnen_ausspielung_schritte(schritt_plan& t);  // steps 1242-1261
void pot_linien_schritte(schritt_plan& t);   // steps 1262-1304
void jackpot_schritte(schritt_plan& t);      // steps 1312-1400
void server_schritte(schritt_plan& t);       // steps 9, 14-16 (web editions)
void walzenlauf_schritte(schritt_plan& t);   // steps 36-85
void gewinnauswertung_schritte(schritt_plan& t);  // step 86
void mjs_ausspielung_schritte(schritt_plan& t);         // steps 565-764
void startknopf_ausspielung_schritte(schritt_plan& t);  // steps 1402-1479
void leiter_rechts_schritte(schritt_plan& t);  // steps 106-564
void leiter_links_schritte(schritt_plan& t);   // steps 765-1224

}  // namespace glimmo
