// Start-up for tests: ticks a fresh machine into its idle loop.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "machine/automat.h"
#include "machine/edition.h"
#include "platform/kopflos/kopflos.h"

namespace glimmo {

// What a stand-in server answers a web edition's load when its customer's data are
// complete: every field empty, the check "ok".
inline constexpr std::string_view ladeantwort_ok = "daten=;;;;;;;;;;;;;;ok";

// Sets a web edition's stand-in server up (every request answered ok at once);
// the local-store edition sends nothing, so it is a no-op there.
inline void server_da(kopflos::geraete& g, std::string_view antwort = ladeantwort_ok) {
    if (edition != 2) g.http.antwort_auf_alles = std::string(antwort);
}

// One tick, the finished requests handed over first, as a host does between ticks.
inline int32_t takt_mit_netz(kopflos::geraete& g, automat& a) {
    http_antwort r;
    while (g.http.abholen(r)) a.http_fertig(r);
    return a.takt();
}

// Ticks a machine on the null platform until a tick enters `ziel`, in either
// edition: a web edition's load is answered by the stand-in server, which goes
// away again once `ziel` is entered. False when it is not within `grenze` ticks.
inline bool bis_schritt(kopflos::geraete& g, automat& a, int32_t ziel, int grenze,
                        std::string_view antwort = ladeantwort_ok) {
    server_da(g, antwort);
    bool da = false;
    for (int i = 0; i < grenze && !da; ++i) da = takt_mit_netz(g, a) == ziel;
    g.http.antwort_auf_alles.reset();
    return da;
}

// Ticks until the idle loop's first step is entered; false when it is not
// within `grenze` ticks. A web edition loads `antwort`.
inline bool bis_leerlauf(kopflos::geraete& g, automat& a, int grenze = 200,
                         std::string_view antwort = ladeantwort_ok) {
    return bis_schritt(g, a, 33, grenze, antwort);
}

// A machine in its idle loop with the fields of a running game set, so that the
// preset displays stay out of the way; sounds recorded from there on.
class im_spiel : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(bis_leerlauf(g, a));
        a.start_game = 2;
        a.schlaufe_risiko_automatik = 0;
        a.licht_sonder = 0;
        g.ton.ereignisse.clear();
    }

    // Enters step n with the next tick.
    void betrete(int32_t n) {
        a.springe(n);
        ASSERT_EQ(a.takt(), n);
    }

    // The sounds since the last call, as the headless host prints them ("play=NAME", "stop=all").
    std::vector<std::string> klaenge() {
        std::vector<std::string> k = kopflos::ton_texte(g.ton.ereignisse);
        g.ton.ereignisse.clear();
        return k;
    }

    kopflos::geraete g;
    automat a{g.plattform_()};
};

}  // namespace glimmo
