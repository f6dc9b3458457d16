/*
 * Builds the step table on first call and hands out that same table afterwards; clip program
 * lookups pass to the face, and the click handler and pointer control lists are empty.
 */
#include "machine/schritte.h"

#include "machine/bedienung.h"
#include "machine/gesicht.h"

namespace glimmo {

const schritt_tabelle& die_schritt_tabelle() {
    static const schritt_tabelle tabelle = [] {
        schritt_tabelle t{};
        einschalten_schritte(t);
        return t;
    }();
    return tabelle;
}

clip_programm clip_programm_fuer(asset_id asset) { return gesicht_clip_programm(asset); }

std::span<const klick_handler> klick_handler_liste() { return {}; }
std::span<const zeiger_steuerung> zeiger_steuerungen() { return {}; }

}  // namespace glimmo
