// The short soak run: seeded random play on the headless machine with every
// invariant checked after every step, and proof that the checks catch a fault.
#include <gtest/gtest.h>

#include "app/dauerlauf.h"

namespace glimmo {
namespace {

std::string verstoesse(const dauerlauf_bericht& b) {
    std::string text;
    for (const std::string& v : b.verstoesse) text += v + '\n';
    return text;
}

// A few seeds of random play: no invariant broken, every game back in the idle loop.
TEST(dauerlauf, zufallsspiel_haelt_jede_regel) {
    for (uint64_t saat : {1u, 7u, 2024u}) {
        dauerlauf lauf(saat);
        lauf.spiele(1000);
        const dauerlauf_bericht& b = lauf.bericht();
        SCOPED_TRACE(saat);
        EXPECT_EQ(b.verstoss_anzahl, 0) << verstoesse(b);
        EXPECT_GE(b.spiele, 1000);
        EXPECT_EQ(b.fertig, b.spiele);
        EXPECT_LE(b.laengstes_spiel, dauerlauf::spiel_grenze);
        // The run really plays: stakes are taken, wins are paid, and the controls are worked.
        EXPECT_LT(b.bilanz.einsatz, 0);
        EXPECT_GT(b.bilanz.auszahlung + b.bilanz.pauschal, 0);
        EXPECT_GT(b.druecke, 0);
        for (size_t s = 1; s <= schritt_anzahl; ++s) {
            if (nie_betretene_schritte().test(s)) {
                EXPECT_FALSE(b.betreten.test(s)) << "step " << s;
            }
        }
    }
}

// The set of steps no road enters holds only waiting steps.
TEST(dauerlauf, nie_betretene_schritte_sind_warteschritte) {
    const schritt_tabelle& t = die_schritt_tabelle();
    EXPECT_TRUE(nie_betretene_schritte().test(schritt_anzahl));
    for (size_t s = 1; s <= schritt_anzahl; ++s) {
        if (nie_betretene_schritte().test(s)) {
            EXPECT_EQ(t[s], nullptr) << "step " << s;
        }
    }
}

// Faults made from outside in the idle loop are caught: a credit changed by no
// step, a series flag off its two values or set without special games, looped
// music left playing.
TEST(dauerlauf, fehler_werden_gemeldet) {
    struct fall {
        const char* name;
        void (*stoeren)(automat&);
    };
    const fall faelle[] = {
        {"credit", [](automat& a) { a.coins.aendern(5); }},
        {"series flag", [](automat& a) { a.jumbo_sonderspiele = 2; }},
        {"series without special games", [](automat& a) {
             a.sonderspiele.setzen(0);
             a.mjs_sonderspiele = 1;
         }},
        {"looped music", [](automat& a) { a.toene().ton_schleife(klang::ausspielung_1); }},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.name);
        dauerlauf lauf(3);
        lauf.spiele(5);
        ASSERT_EQ(lauf.bericht().verstoss_anzahl, 0) << verstoesse(lauf.bericht());
        while (lauf.maschine().schritt() != 33) lauf.takt();
        f.stoeren(lauf.maschine());
        lauf.takt();
        for (int i = 0; i < dauerlauf::spiel_grenze && lauf.maschine().schritt() != 33; ++i) lauf.takt();
        EXPECT_GT(lauf.bericht().verstoss_anzahl, 0);
    }
}

}  // namespace
}  // namespace glimmo
