// A machine run headless up to its idle loop and from there sent into a ladder
// section, with the fields its caller hands over; what it did read back.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "machine/automat.h"
#include "machine/gesicht.h"
#include "machine/knoepfe.h"
#include "platform/kopflos/kopflos.h"
#include "tests/anlauf.h"

namespace glimmo::test {

class leiter_lauf : public ::testing::Test {
protected:
    kopflos::geraete g;
    automat a{g.plattform_()};

    // Random values for a risk decision at the default payout rate.
    static constexpr double gewinnt = 0.5, verliert = 0.99;

    void SetUp() override { ASSERT_TRUE(bis_leerlauf(g, a)); }

    // Ticks until a tick enters `schritt`; the ticks that took (0 when not within `max`).
    int32_t bis(int32_t schritt, int32_t max = 5000) {
        for (int32_t n = 1; n <= max; ++n)
            if (a.takt() == schritt) return n;
        ADD_FAILURE() << "step " << schritt << " not entered within " << max << " ticks";
        return 0;
    }
    // The next tick enters `schritt`.
    void betrete(int32_t schritt) {
        a.springe(schritt);
        a.takt();
    }
    void takte(int32_t n) {
        for (int32_t i = 0; i < n; ++i) a.takt();
    }

    // The random value that draws z (1 to 101) as a prize draw.
    static double zieht(int32_t z) { return z <= 1 ? 0.0 : (z - 1.4) / 100; }
    void reihe(double u) { g.zufall.einreihen(u); }

    bool an(std::string_view twin) const {
        const bild_nr nr = gesicht_bild(a, twin);
        EXPECT_NE(nr, kein_bild) << twin;
        return nr != kein_bild && a.bilder().gezeigt(nr);
    }
    void schalte(std::string_view twin, bool ein) { lampe(a, gesicht_bild(a, twin), ein); }

    // Sound events from now on, as the headless host prints them ("play=NAME", "stop=all").
    size_t ton_marke() const { return g.ton.ereignisse.size(); }
    std::vector<std::string> toene_ab(size_t marke) const { return kopflos::ton_texte(g.ton.ereignisse, marke); }
    int32_t gespielt_ab(size_t marke, klang k) const {
        int32_t n = 0;
        for (size_t i = marke; i < g.ton.ereignisse.size(); ++i)
            if (g.ton.ereignisse[i].was == kopflos::ton_ereignis::art::einmal &&
                g.ton.ereignisse[i].k == k)
                ++n;
        return n;
    }

    // Ticks until a tick enters `schritt`, counting how often the lamp lights up on the way.
    int32_t an_phasen_bis(std::string_view twin, int32_t schritt, int32_t max = 5000) {
        int32_t phasen = 0;
        bool vorher = an(twin);
        for (int32_t n = 1; n <= max; ++n) {
            const int32_t s = a.takt();
            const bool jetzt = an(twin);
            if (jetzt && !vorher) ++phasen;
            vorher = jetzt;
            if (s == schritt) return phasen;
        }
        ADD_FAILURE() << "step " << schritt << " not entered within " << max << " ticks";
        return -1;
    }

    // What the base game leaves when its evaluation hands a line win to its ladder's
    // entry (106 on the right, 765 on the left).
    void aus_der_auswertung(double code, int32_t route, int32_t eintritt = 106) {
        a.start_game = 2;
        a.schlaufe_risiko_automatik = 0;  // the game start ended the idle preset display
        a.risiko_vorgabe = code;
        a.risikoleiter = route;
        a.button_stop = 0;
        a.button_risiko = 0;
        a.risiko_nehmen = 0;
        lampen(a, leiterlampen, true);  // lit by the game start without a preset
        betrete(eintritt);
    }
    // Three suns in a line: the sun-win start's fields, then step 297.
    void aus_drei_sonnen() {
        a.start_game = 2;
        a.risiko_vorgabe = 0;
        a.risikoleiter = 4;
        a.button_risiko = 1;
        a.button_stop = 0;
        a.pot_line_1 = a.pot_line_2 = a.pot_line_3 = -1;
        lampen(a, leiterlampen, false);
        schalte("a00_on", true);
        schalte("a00_rechts_on", true);
        betrete(297);
    }
    // The pot jackpot's result 1 (step 273) or 3 (step 413), its lamps lit.
    void aus_dem_jackpot(int32_t ergebnis) {
        a.start_game = 1;
        a.jackpot = ergebnis;
        a.risiko_vorgabe = 0;
        a.button_risiko = 1;
        a.button_stop = 0;
        a.pot_line_1 = a.pot_line_2 = a.pot_line_3 = 0;
        lampen(a, leiterlampen, false);
        const std::vector<const char*> lit =
            ergebnis == 1
                ? std::vector{"panel_rot_rechts_on", "a3s_on", "a6s_on", "a12s_on", "a24s_on"}
                : std::vector{"panel_green_rechts_on", "a20j_on", "a40j_on", "glimmo_rechts_on"};
        for (const char* n : lit) schalte(n, true);
        betrete(ergebnis == 1 ? 273 : 413);
    }
    // A set-up step entered with its code, as a section below or a draw leaves it.
    void zum_einstieg(int32_t schritt, double code) {
        a.start_game = 2;
        a.risiko_vorgabe = code;
        a.button_risiko = 1;
        betrete(schritt);
    }
};

}  // namespace glimmo::test
