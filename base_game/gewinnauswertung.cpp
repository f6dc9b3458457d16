// Step 86: what the game has won and where the machine goes next. The line,
// sun and gold rules pick the prize and its route; in special games every win
// is worth 2.00. The jump leads into a ladder draw, the flat payout or the
// sun-win draw start; without a jump the game ends without a win (step 87). In
// the same step the free game of a jumbo series is settled and one special game
// is taken off.
#include <string_view>

#include "base_game/walzenregeln.h"
#include "machine/automat.h"
#include "machine/schritte.h"

namespace glimmo {

namespace {

constexpr int32_t gewinnauswertung_schritt = 86;
// The phases a win leads into.
constexpr int32_t cent_ausspielung_rechts = 106;
constexpr int32_t cent_ausspielung_links = 765;
constexpr int32_t sonderspiel_pauschalgewinn = 1225;
constexpr int32_t sonnen_ausspielung = 1242;

constexpr double sonderspiel_gewinn = 200;  // every win of a special game, in cents
constexpr double pauschal_ab = 10;          // special games from which a win is paid flat

// A line value: its prize in cents, its route and the side of its cent draw.
struct linie {
    std::string_view wert;
    double cent;
    int32_t route;  // 2 and 1: run-up light and draw; 0: the risk game on the value
    int32_t ziel;
};
constexpr linie linien[] = {
    {"20", 20, 2, cent_ausspielung_rechts},   {"30", 30, 1, cent_ausspielung_links},
    {"40", 40, 0, cent_ausspielung_rechts},   {"60", 60, 0, cent_ausspielung_links},
    {"80", 80, 0, cent_ausspielung_rechts},   {"120", 120, 0, cent_ausspielung_links},
    {"160", 160, 0, cent_ausspielung_rechts}, {"200", 200, 0, cent_ausspielung_links}};

// The routes that jump by themselves: the two run-up draws and the three sun wins.
struct route_ziel {
    int32_t route;
    int32_t ziel;
};
constexpr route_ziel routen[] = {{2, cent_ausspielung_rechts},
                                 {1, cent_ausspielung_links},
                                 {4, sonnen_ausspielung},
                                 {3, sonnen_ausspielung},
                                 {10, sonnen_ausspielung}};

bool sonnenroute(int32_t route) { return route == 3 || route == 4 || route == 10; }

void gewinnauswertung(automat& a) {
    const double s = a.sonderspiele.lesen();  // the running game still counted

    lies_gewinnpositionen(a, a, true);
    a.ausspielung_knopf = 0;
    a.risiko_vorgabe = 0;
    a.sonderspiele_vorgabe = 0;
    a.risikoleiter = 0;
    a.risiko_nehmen = 0;
    a.button_stop = 0;
    a.start_game = 2;
    a.blinken.clear();
    a.freispiel = 0;

    const std::string_view wert = linienwert(a);
    for (const linie& l : linien)
        if (l.wert == wert) {
            a.risiko_vorgabe = l.cent;
            a.blinken = l.wert;
            a.risikoleiter = l.route;
        }
    zaehle_sonnen(a);
    if (const int32_t code = sonnenregel(a); code != 0) sonnengewinn(a, code);

    if (s > 0) {
        if (a.risikoleiter == 1 || a.risikoleiter == 2) a.risikoleiter = 0;
        if (a.risiko_vorgabe > 0) a.risiko_vorgabe = sonderspiel_gewinn;
        if (a.feld == "gold") a.risiko_vorgabe = sonderspiel_gewinn;
        if (!sonnenroute(a.risikoleiter) && (s >= pauschal_ab || a.jumbo_sonderspiele == 1) &&
            a.risiko_vorgabe == sonderspiel_gewinn)
            a.springe(a.w5 != "pot" ? sonderspiel_pauschalgewinn : cent_ausspielung_links);
    }
    if (a.risikoleiter == 0 && a.jumbo_sonderspiele == 0 && s < pauschal_ab)
        for (const linie& l : linien)
            if (l.route == 0 && l.cent == a.risiko_vorgabe) a.springe(l.ziel);
    for (const route_ziel& r : routen)
        if (r.route == a.risikoleiter) a.springe(r.ziel);

    if (a.jumbo_sonderspiele == 1 && a.risiko_vorgabe == 0) a.freispiel = 1;
    if (s > 0) a.sonderspiele.aendern(-1);
    if (a.sonderspiele.lesen() == 0) {
        a.mjs_sonderspiele = 0;
        a.jumbo_sonderspiele = 0;
    }
}

}  // namespace

void gewinnauswertung_schritte(schritt_plan& t) {
    schritt_plan::phase p(t, "gewinnauswertung");
    p.schritt(gewinnauswertung_schritt, gewinnauswertung, "gewinnauswertung");
}

}  // namespace glimmo
