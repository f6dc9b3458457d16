// Steps 1242 to 1261: the start of a sun win. Both ladders go dark with their
// loss lamps lit, the risk buttons go live, the pot music plays, and the game
// goes on to a red ladder's run-up light or to the award of 150 mjs games.
#include "machine/automat.h"
#include "machine/gesicht.h"
#include "machine/schritte.h"

namespace glimmo {

namespace {

// The sun-win codes of the route.
constexpr int32_t drei_in_linie = 4;
constexpr int32_t vier_sonnen = 3;
constexpr int32_t fuenf_sonnen = 10;

constexpr int32_t verteilung = 1261;
constexpr int32_t rechts_lauflicht = 297;  // right special-games run-up light
constexpr int32_t links_lauflicht = 957;   // left special-games run-up light
constexpr int32_t mjs_annahme = 751;       // the take of the mjs games
constexpr double mjs_150 = 150001;         // 150 mjs special games as a prize code

constexpr gesicht_feld verlustlampen[] = {&gesicht::a00_on, &gesicht::a00_rechts_on};

// Step 1242: risk live, the ladders dark but their loss lamps.
void sonnen_anfang(automat& a) {
    a.button_risiko = 1;
    lampen(a, verlustlampen, true);
    lampen(a, leiterlampen, false);
}

// Step 1243: five suns go straight on; the others wait with the pot music.
void sonnen_musik(automat& a) {
    if (a.risikoleiter == fuenf_sonnen)
        a.springe(verteilung);
    else
        a.toene().spiele(klang::ausspielung_pot_sound);
}

// Step 1261: the hand-over by the sun-win code.
void sonnen_verteilung(automat& a) {
    a.button_stop = 0;
    if (a.risikoleiter == vier_sonnen) a.springe(links_lauflicht);
    if (a.risikoleiter == drei_in_linie) a.springe(rechts_lauflicht);
    if (a.risikoleiter == fuenf_sonnen) {
        a.button_risiko = 0;
        a.risiko_vorgabe = mjs_150;
        a.springe(mjs_annahme);
    }
}

}  // namespace

void sonnen_ausspielung_schritte(schritt_plan& t) {
    schritt_plan::phase p(t, "sonnen_ausspielung");
    p.schritt(1242, sonnen_anfang, "sonnen_anfang");
    p.schritt(1243, sonnen_musik, "sonnen_musik");
    p.schritt(verteilung, sonnen_verteilung, "sonnen_verteilung");
}

}  // namespace glimmo
