// The two digit displays of the face and their refresh: the special games in the
// colour of the running series, the credit in cents with its two cent digits small.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "machine/layout.h"
#include "kernel/szene.h"

namespace glimmo {

class automat;

// Spots of the digit positions (top-left corners, face pixels). Both displays stand
// at the top edge at one height; the frames `display_jumbo` and `display_coins`
// lie beneath them, left and right of the middle.
inline constexpr float ziffern_y = 24;
inline constexpr float ziffer_schritt = 30;          // a full step: one large digit
inline constexpr float sonderspiele_rechts_x = 300;  // position 1 of the special games
inline constexpr float coins_rechts_x = 680;         // position 1 of the credit (small)

// Left edge of position p (1 = the units) of the special-game display.
constexpr float sonderspiele_stelle_x(size_t p) {
    return sonderspiele_rechts_x - static_cast<float>(p - 1) * ziffer_schritt;
}
// Left edge of position p (1 = the cents) of the credit display: the two cent
// positions half a step apart, then a full step to the units and between the rest.
constexpr float coins_stelle_x(size_t p) {
    return p <= 2 ? coins_rechts_x - static_cast<float>(p - 1) * ziffer_schritt / 2
                  : coins_rechts_x - ziffer_schritt / 2 - static_cast<float>(p - 2) * ziffer_schritt;
}
// The point's spot, between the units and the tens of cents.
inline constexpr float punkt_x = coins_stelle_x(2) - 4;

static_assert(sonderspiele_stelle_x(1) + ziffer_schritt <= gesicht_breite / 2.0f);
static_assert(coins_stelle_x(11) >= gesicht_breite / 2.0f);
static_assert(coins_rechts_x + ziffer_schritt / 2 <= gesicht_breite);

// The ten pictures of one position, indexed by their digit, all on one spot.
using ziffern_stelle = std::array<bild_nr, 10>;

// A digit display (`ziffernanzeige`): colour rows of positions that share their
// spots; bilder[row][p - 1][digit] is the picture of that digit at position p.
template <size_t reihen, size_t stellen>
struct ziffernanzeige {
    static constexpr size_t reihen_anzahl = reihen;
    static constexpr size_t stellen_anzahl = stellen;
    std::array<std::array<ziffern_stelle, stellen>, reihen> bilder;
    // By position, the one picture in view there, kein_bild for none: what the
    // refresh showed last (every picture is made hidden).
    std::array<bild_nr, stellen> gezeigt;

    ziffernanzeige() {
        for (auto& reihe : bilder)
            for (ziffern_stelle& s : reihe) s.fill(kein_bild);
        gezeigt.fill(kein_bild);
    }
};

// The rows of the special-game display, in build order; `keine` shows no row.
enum class ziffern_reihe : uint8_t { rot, gruen, blau, keine };

// Every digit picture of the face (201), made once at step 4.
struct ziffernanzeigen {
    // Rows red `sonderspiele_P_D`, green `sonderspie_g_P_D`, blue `sonderspie_b_P_D`.
    ziffernanzeige<3, 3> sonderspiele_anzeige;
    // `display_P_D`: positions 1 and 2 the small cent digits, 3 to 11 the units upwards.
    ziffernanzeige<1, 11> coins_anzeige;
    // The credit's decimal point; it is never shown.
    bild_nr punkt = kein_bild;
    // The values the displays show, as the refresh read them last.
    struct stand {
        uint64_t sonderspiele = 0, coins = 0;  // bits of the doubles
        ziffern_reihe reihe = ziffern_reihe::keine;
        bool gueltig = false;                  // false before the first refresh
    } zuletzt;
};

// Step 4: makes the 201 digit pictures at their spots, all hidden, above
// everything made before.
void ziffern_aufbau(automat& a);

// The display refresh, every 120 ms from step 31: holds the special games at 999
// at most and shows both displays from the counters and the series flags alone.
// Only a position whose digit changed is touched.
void d_coin(automat& a);

}  // namespace glimmo
