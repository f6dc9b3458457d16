// Steps 1225 to 1240: a win in special games paid as a flat 2.00 of credit,
// with two lamp groups taking turns and a coin sound for each 1.00.
#include "machine/automat.h"
#include "machine/gesicht.h"
#include "machine/schritte.h"

namespace glimmo {

namespace {

constexpr int32_t erster = 1225;        // also plays the take sound
constexpr int32_t letzter_blink = 1239;
constexpr int32_t ende = 1240;
constexpr int32_t lampen_aus_schritt = 32;
constexpr double muenze = 100;          // cents paid per coin step

// The steps that pay one coin.
constexpr int32_t muenz_schritte[] = {1235, 1237};

// The group lit on the odd steps, and the one lit on the even steps.
constexpr gesicht_feld gruppe_ungerade[] = {&gesicht::w_pos_6_on, &gesicht::lady_links_on,
                                            &gesicht::logo_glimmo_on};
constexpr gesicht_feld gruppe_gerade[] = {&gesicht::lady_rechts_on};

// Steps 1225 to 1239: one change of the blink a step, and the coins on their steps.
void pauschal_blink(automat& a) {
    const int32_t s = a.schritt();
    if (s == erster) a.toene().spiele(klang::win_nehmen);
    const bool ungerade = s % 2 != 0;
    lampen(a, gruppe_ungerade, ungerade);
    lampen(a, gruppe_gerade, !ungerade);
    for (int32_t m : muenz_schritte)
        if (s == m) {
            a.toene().spiele(klang::coinse);
            a.coins.aendern(muenze);
        }
}

// Step 1240: on to the lamps-off step and the idle loop.
void pauschal_ende(automat& a) { a.springe(lampen_aus_schritt); }

}  // namespace

void pauschalgewinn_schritte(schritt_plan& t) {
    schritt_plan::phase p(t, "sonderspiel_pauschalgewinn");
    p.schritte(erster, letzter_blink, pauschal_blink, "pauschal_blink");
    p.schritt(ende, pauschal_ende, "pauschal_ende");
}

}  // namespace glimmo
