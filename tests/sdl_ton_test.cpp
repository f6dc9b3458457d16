// The sounds: every default is made, quiet and its own; the master level above
// 1 saturates; playbacks never cut each other short for want of channels.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <set>

#include "platform/sdl/klangbild.h"
#include "platform/sdl/ton_sdl.h"

namespace glimmo::sdl {
namespace {

// Checks the sounds on two levels. The Klangbild and Pegel tests need no audio device: they read
// the sample vectors that synthetisiere returns and the buffers that verstaerke scales in place.
// The TonSdl tests start SDL, drive a ton_sdl and count the sounding channels with
// Mix_Playing(-1). There the player lives in an inner scope or loop body, so that it is destroyed
// before SDL_Quit.
TEST(Klangbild, JederKlangLeiseUndUnterscheidbar) {
    std::set<std::vector<int16_t>> gesehen;
    for (size_t i = 0; i < klang_anzahl; ++i) {
        const auto k = static_cast<klang>(i);
        const std::vector<int16_t> p = synthetisiere(k);
        ASSERT_GT(p.size(), static_cast<size_t>(abtastrate / 50)) << klang_name(k);
        EXPECT_LT(p.size(), static_cast<size_t>(abtastrate * 8)) << klang_name(k);
        int spitze = 0;
        // Widened to int, because the magnitude of -32768 does not fit into int16_t.
        for (int16_t v : p) spitze = std::max(spitze, std::abs(int{v}));
        // The cast cuts off the fraction of the limit; the extra 1 leaves room for a peak that was
        // rounded up.
        EXPECT_LE(spitze, static_cast<int>(hoechster_pegel * 32767) + 1) << klang_name(k);
        EXPECT_GT(spitze, 1000) << klang_name(k);
        EXPECT_TRUE(gesehen.insert(p).second) << klang_name(k) << " sounds like another";
    }
}

TEST(Klangbild, MusikSchliesstNahtlos) {
    for (klang k : {klang::ausspielung_1, klang::ausspielung_3, klang::ausspielung_4, klang::House_is_it,
                    klang::win_20}) {
        EXPECT_TRUE(ist_musik(k)) << klang_name(k);
        const std::vector<int16_t> p = synthetisiere(k);
        EXPECT_GT(p.size(), static_cast<size_t>(abtastrate)) << klang_name(k);  // a tune, not a blip
        // Both ends lie near zero, so the jump from the last sample back to the first is at most
        // 398 steps.
        EXPECT_LT(std::abs(int{p.front()}), 200) << klang_name(k);
        EXPECT_LT(std::abs(int{p.back()}), 200) << klang_name(k);
    }
    EXPECT_FALSE(ist_musik(klang::coinse));
    EXPECT_LT(synthetisiere(klang::coinse).size(), static_cast<size_t>(abtastrate / 3));  // a short clink
}

TEST(Pegel, UeberEinsSaettigtStattUeberzulaufen) {
    struct fall {
        int16_t ein;
        float pegel;
        int16_t aus;
    };
    // 20000 * 2 is 40000, which would wrap to -25536 in 16 bits; it has to stop at 32767 instead.
    const fall faelle[] = {
        {1000, 2.0f, 2000}, {20000, 2.0f, 32767}, {-20000, 2.0f, -32768}, {1000, 0.6f, 600},
        {1000, 0.0f, 0},    {-7, 1.0f, -7},
    };
    for (const fall& f : faelle) {
        int16_t v = f.ein;
        verstaerke(&v, 1, f.pegel);
        EXPECT_EQ(v, f.aus) << f.ein << " * " << f.pegel;
    }
    float g[] = {0.8f, -0.8f, 0.25f};
    verstaerke(g, 3, 2.0f);
    EXPECT_FLOAT_EQ(g[0], 1.0f);
    EXPECT_FLOAT_EQ(g[1], -1.0f);
    EXPECT_FLOAT_EQ(g[2], 0.5f);
}

TEST(TonSdl, VieleMuenzenZugleichOhneAbzuschneiden) {
    // The final 0 keeps a driver that the environment already names.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    {
        ton_sdl ton("");
        ASSERT_TRUE(ton.offen()) << SDL_GetError();
        for (size_t i = 0; i < klang_anzahl; ++i) ton.lade(static_cast<klang>(i));
        for (size_t i = 0; i < klang_anzahl; ++i) EXPECT_TRUE(ton.geladen(static_cast<klang>(i)));
        for (int i = 0; i < 40; ++i) ton.spiele(klang::coinse, 1, 0.9);
        ton.spiele(klang::ausspielung_1, 999, 0.9);
        // 40 coins and one tune, far more than the 8 channels SDL_mixer starts with, so a count of
        // 41 shows that none was dropped or replaced.
        EXPECT_EQ(Mix_Playing(-1), 41);
        ton.gesamtlautstaerke(2.0);
        ton.stoppe_alle();
        EXPECT_EQ(Mix_Playing(-1), 0);
    }
    SDL_Quit();
}

// The device opens on a thread of its own: whatever is loaded, played or stopped
// before it is open comes out as if it had been open from the start.
TEST(TonSdl, VorDemOeffnenVerlangtesGiltDanach) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    struct fall {
        const char* was;
        bool stoppen;  // stop everything after the first two sounds
        int spielend;
    };
    const fall faelle[] = {{"two sounds", false, 2}, {"two sounds stopped, then a third", true, 1}};
    for (const fall& f : faelle) {
        // A new player for each case, so that no channel of the previous case is counted.
        ton_sdl ton("");
        for (size_t i = 0; i < klang_anzahl; ++i) ton.lade(static_cast<klang>(i));
        ton.spiele(klang::coinse, 1, 0.9);
        ton.spiele(klang::ausspielung_1, 999, 0.9);
        if (f.stoppen) {
            // The stop has to keep its place between the requests: dropped it would leave three
            // sounds, applied last it would leave none.
            ton.stoppe_alle();
            ton.spiele(klang::coinse, 1, 0.9);
        }
        ASSERT_TRUE(ton.offen()) << SDL_GetError();
        for (size_t i = 0; i < klang_anzahl; ++i) EXPECT_TRUE(ton.geladen(static_cast<klang>(i))) << f.was;
        EXPECT_EQ(Mix_Playing(-1), f.spielend) << f.was;
    }
    SDL_Quit();
}

}  // namespace
}  // namespace glimmo::sdl
