#include "machine/schritte.h"

#include "machine/bedienung.h"

namespace glimmo {

const schritt_tabelle& die_schritt_tabelle() {
    static const schritt_tabelle tabelle = [] {
        schritt_tabelle t{};
        einschalten_schritte(t);
        return t;
    }();
    return tabelle;
}

clip_programm clip_programm_fuer(asset_id) { return {}; }

std::span<const klick_handler> klick_handler_liste() { return {}; }
std::span<const zeiger_steuerung> zeiger_steuerungen() { return {}; }

}  // namespace glimmo
