/*
 * Gathers what the parts of the game contribute into one step plan, one list of click handlers and
 * one lookup from an asset to its clip programme. The plan and the handler list are built on the
 * first call and kept for the rest of the run, so the reference and the span handed out stay
 * valid. The lookup stores nothing and asks its sources again on every call.
 */
#include "machine/schritte.h"

#include <algorithm>

#include "base_game/gewinn_blinker.h"
#include "ladders/vorwahl_anzeige.h"
#include "machine/bedienung.h"
#include "machine/einstellungen.h"
#include "machine/gesicht.h"
#include "machine/knoepfe.h"
#include "top_feature/clip_programme.h"

namespace glimmo {

const schritt_plan& der_schrittplan() {
    static const schritt_plan plan = [] {
        schritt_plan t;
        einschalten_schritte(t);
        leerlauf_schritte(t);
        spielende_schritte(t);
        pauschalgewinn_schritte(t);
        sonnen_ausspielung_schritte(t);
        pot_linien_schritte(t);
        jackpot_schritte(t);
        server_schritte(t);
        walzenlauf_schritte(t);
        gewinnauswertung_schritte(t);
        mjs_ausspielung_schritte(t);
        startknopf_ausspielung_schritte(t);
        leiter_rechts_schritte(t);
        leiter_links_schritte(t);
        return t;
    }();
    return plan;
}

const schritt_tabelle& die_schritt_tabelle() { return der_schrittplan().aktionen(); }

clip_programm clip_programm_fuer(asset_id asset) {
    // The first source with a programme that is not empty wins, so this order decides if two
    // answer for one asset.
    for (clip_programm (*quelle)(asset_id) :
         {knopf_clip_programm, einstellungen_clip_programm, gesicht_clip_programm,
          server_clip_programm, gewinn_blinker_clip_programm, vorwahl_clip_programm,
          knopf_start_blinken_clip_programm, lichtspiel_win_clip_programm})
        if (clip_programm p = quelle(asset); !p.empty()) return p;
    return {};
}

std::span<const klick_handler> klick_handler_liste() {
    static const auto liste = [] {
        // The panel's handlers fill the front and the window's follow; a handler added to either
        // needs this size raised.
        std::array<klick_handler, 10> l{};
        auto panel = panel_handler_liste();
        auto fenster = einstellungen_handler();
        std::copy(panel.begin(), panel.end(), l.begin());
        std::copy(fenster.begin(), fenster.end(), l.begin() + static_cast<std::ptrdiff_t>(panel.size()));
        GLIMMO_PRUEFE(panel.size() + fenster.size() == l.size(), "handler list size");
        return l;
    }();
    return liste;
}

}  // namespace glimmo
