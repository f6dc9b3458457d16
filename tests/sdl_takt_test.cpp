// The tick clock: whole ticks at 30 a second from the real clock, and a clamp
// that lets the time of a stall go instead of racing to catch up.
#include <gtest/gtest.h>

#include "platform/sdl/taktgeber.h"

namespace glimmo::sdl {
namespace {

TEST(Taktgeber, GanzeTakteAusDerUhr) {
    struct fall {
        uint64_t ms;
        int64_t takte;  // ticks due at that moment
    };
    const fall faelle[] = {
        {1000, 0}, {1033, 0}, {1034, 1}, {1034, 0}, {1066, 0}, {1067, 1}, {1100, 1}, {1200, 3}, {2000, 24},
    };
    taktgeber t(1000);
    for (const fall& f : faelle) {
        int64_t n = t.faellig(f.ms);
        if (f.takte > taktgeber::hoechstens) {  // a catch-up larger than the clamp comes in parts
            EXPECT_EQ(n, taktgeber::hoechstens);
            continue;
        }
        EXPECT_EQ(n, f.takte) << f.ms;
    }
}

TEST(Taktgeber, NachEinemStockenHoechstensEinigeTakteUndDieUhrSpringtNicht) {
    taktgeber t(0);
    EXPECT_EQ(t.faellig(1000), taktgeber::hoechstens);  // 30 were due
    const int64_t uhr = t.uhr_us(1000);
    EXPECT_EQ(uhr, taktgeber::hoechstens * 1'000'000 / taktgeber::takte_pro_sekunde);
    EXPECT_EQ(t.faellig(1000), 0);
    // from then on the ticks follow the clock again, one every 1/30 s
    int64_t summe = 0;
    for (uint64_t ms = 1001; ms <= 2001; ++ms) summe += t.faellig(ms);
    EXPECT_EQ(summe, 30);
    EXPECT_EQ(t.gelaufen(), taktgeber::hoechstens + 30);
}

TEST(Taktgeber, WartezeitBisZumNaechstenTakt) {
    taktgeber t(500);
    EXPECT_EQ(t.warte_ms(500), 34u);
    EXPECT_EQ(t.warte_ms(520), 14u);
    EXPECT_EQ(t.warte_ms(540), 0u);
    t.faellig(540);
    EXPECT_GT(t.warte_ms(540), 0u);
}

}  // namespace
}  // namespace glimmo::sdl
