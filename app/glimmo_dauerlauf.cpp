// glimmo-dauerlauf [SEED] [GAMES]
// The long soak run: GAMES games (default 10000000) of seeded random play on the
// headless machine, every invariant checked after every step. Prints the games
// played, the checks made, the rate and every violation; exit 1 on any.
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "app/dauerlauf.h"

namespace {

// True only when the whole text is one decimal number that fits: "12x" stops at the x, so weiter
// differs from ende. Such a text has already written 12 to n, so a caller must not use n after
// false.
bool zahl(const char* text, uint64_t& n) {
    const char* ende = text + std::strlen(text);
    auto [weiter, fehler] = std::from_chars(text, ende, n);
    return fehler == std::errc{} && weiter == ende && weiter != text;
}

}  // namespace

int main(int argc, char** argv) {
    uint64_t saat = 1, spiele = 10'000'000;
    // Each argument is parsed only if argc says it is there; a missing one keeps its default. Exit
    // code 2 keeps a usage error apart from the 1 of a run with violations.
    if (argc > 3 || (argc > 1 && !zahl(argv[1], saat)) || (argc > 2 && !zahl(argv[2], spiele))) {
        std::fprintf(stderr, "usage: glimmo-dauerlauf [SEED] [GAMES]\n");
        return 2;
    }
    glimmo::dauerlauf lauf(saat);
    const auto anfang = std::chrono::steady_clock::now();
    constexpr int64_t stueck = 100'000;  // games between two progress lines
    // The pieces continue one run on the same machine and random state: 250000 games go as 100000,
    // 100000 and 50000.
    for (int64_t gespielt = 0; gespielt < static_cast<int64_t>(spiele);) {
        const int64_t n = std::min<int64_t>(stueck, static_cast<int64_t>(spiele) - gespielt);
        lauf.spiele(n);
        gespielt += n;
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
        std::fprintf(stderr, "progress=%lld games in %.0f s\n", static_cast<long long>(gespielt), s);
        // Looked at only between pieces, so the piece with the first violation is still played
        // out; the report below is printed either way.
        if (lauf.bericht().verstoss_anzahl > 0) break;
    }
    const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
    const glimmo::dauerlauf_bericht& b = lauf.bericht();
    const auto& z = b.bilanz;
    std::printf("seed=%llu\ngames=%lld\nback_in_idle=%lld\nticks=%lld\nchecks=%lld\npresses=%lld\n",
                static_cast<unsigned long long>(saat), static_cast<long long>(b.spiele),
                static_cast<long long>(b.fertig), static_cast<long long>(b.takte),
                static_cast<long long>(b.pruefungen), static_cast<long long>(b.druecke));
    // The amounts are in cents and the stake is negative, while restarts is a count.
    std::printf("longest_game=%lld\nstake=%.0f\npayouts=%.0f\nflat=%.0f\ntopups=%.0f\nrestarts=%lld\n",
                static_cast<long long>(b.laengstes_spiel), z.einsatz, z.auszahlung, z.pauschal,
                z.nachfuellung, static_cast<long long>(b.neustarts));
    std::printf("seconds=%.1f\ngames_per_second=%.0f\nchecks_per_second=%.0f\n", sekunden,
                static_cast<double>(b.spiele) / sekunden, static_cast<double>(b.pruefungen) / sekunden);
    std::printf("steps_never_entered=");
    // Starts at 1 because takt() returns before recording step 0. Steps that no road enters are
    // listed here too, without counting as violations.
    for (size_t s = 1; s < b.betreten.size(); ++s)
        if (!b.betreten.test(s)) std::printf("%zu ", s);
    std::printf("\nviolations=%lld\n", static_cast<long long>(b.verstoss_anzahl));
    // Can print fewer lines than the count above, since only the first 20 texts are kept.
    for (const std::string& v : b.verstoesse) std::printf("violation=%s\n", v.c_str());
    return b.verstoss_anzahl == 0 ? 0 : 1;
}
