/*
 * Keeps what each benchmark reports and turns pairs of those results into ratios with goals. The
 * reporter fills a map keyed by benchmark name; drucke_kennzahlen later looks up both names of a
 * table row there and divides one value by the other. A few figures after the table are judged by
 * their own size and count towards the same total of misses. A benchmark that did not run leaves
 * its figure out of that total.
 */
#include "bench/kennzahlen.h"

#include <cstdio>

namespace glimmo::bench {

void sammler::ReportRuns(const std::vector<Run>& laeufe) {
    for (const Run& l : laeufe) {
        // Aggregate rows such as mean and median are skipped, as are failed runs; zero iterations
        // would divide by zero below.
        if (l.error_occurred || l.run_type != Run::RT_Iteration || l.iterations == 0) continue;
        // A name reported again, as with repetitions, overwrites the earlier values, so the last
        // run counts.
        messung& m = m_[l.benchmark_name()];
        // The accumulated time is in seconds: 2 s over 1000 iterations gives 0.002. Under manual
        // time it is the sum of the times the benchmark set itself.
        m.sekunden = l.real_accumulated_time / static_cast<double>(l.iterations);
        for (const auto& [name, z] : l.counters) m.zaehler[name] = z.value;
    }
    ConsoleReporter::ReportRuns(laeufe);
}

namespace {

// A figure: the measured value against its floor, as a ratio with its goal (0: none).
struct kennzahl {
    const char* was;
    const char* gemessen;     // benchmark name
    const char* boden;        // benchmark name of the floor
    const char* zaehler;      // "" for the time per iteration, else a counter of both
    double ziel;              // the ratio may be at most this; 0 for no goal
};

// The library appends the argument, the fixed iteration count and the kind of time to the name.
// These strings must match that spelling exactly, or the lookup finds nothing.
constexpr const char* prozess_300k = "BM_kopflos_prozess/300000/iterations:1/manual_time";
constexpr const char* prozess_3m = "BM_kopflos_prozess/3000000/iterations:1/manual_time";
constexpr const char* still_300k = "BM_kopflos_prozess_ohne_sounds/300000/iterations:1/manual_time";
constexpr const char* still_3m = "BM_kopflos_prozess_ohne_sounds/3000000/iterations:1/manual_time";

// The first two memory rows set one benchmark at 3M ticks against itself at 300k, so a ratio near
// 1 means the peak does not grow with the length of the run.
constexpr kennzahl kennzahlen[] = {
    {"headless tick (step, clips, timers) / bare indirect call", "BM_kopflos_takt_im_spiel",
     "BM_boden_indirekter_aufruf", "", 20},
    {"whole glimmo-headless run, per tick / bare indirect call", prozess_3m, "BM_boden_indirekter_aufruf",
     "", 30},
    {"glimmo-headless peak memory: 3M ticks / 300k ticks", prozess_3m, prozess_300k, "vmhwm_mb", 1.1},
    {"glimmo-headless peak memory, no sounds printed: 3M / 300k", still_3m, still_300k, "vmhwm_mb", 1.2},
    {"no-win game (with timers) / bare indirect call", "BM_spiel_ohne_gewinn", "BM_boden_indirekter_aufruf",
     "", 0},
    {"start-up to the first frame: glimmo / empty SDL window", "BM_start_glimmo/real_time",
     "BM_start_leeres_fenster/real_time", "", 1.5},
    {"one frame of the face / one full-screen texture copy", "BM_bild_gesicht", "BM_boden_texturkopie", "", 3},
    {"host tick in play (tick, changed area drawn) / texture copy", "BM_spiel_wirt_takt",
     "BM_boden_texturkopie", "", 0},
    {"host tick idle (tick, changed area drawn) / texture copy", "BM_leerlauf_wirt_takt",
     "BM_boden_texturkopie", "", 0},
    {"idle processor time: glimmo / empty SDL event loop", "BM_leerlauf_glimmo/iterations:1/real_time",
     "BM_leerlauf_leeres_fenster/iterations:1/real_time", "cpu_prozent", 0},
    {"peak memory: glimmo --ticks / empty SDL window", "BM_speicher_glimmo/iterations:1/real_time",
     "BM_speicher_leeres_fenster/iterations:1/real_time", "maxrss_mb", 2.5},
};

const messung* finde(const std::map<std::string, messung>& m, const char* name) {
    auto it = m.find(name);
    return it == m.end() ? nullptr : &it->second;
}

double wert(const messung& m, const char* zaehler) {
    if (*zaehler == 0) return m.sekunden;
    auto it = m.zaehler.find(zaehler);
    // A counter the benchmark did not report reads as 0; on the floor's side that leads to the
    // line without a ratio.
    return it == m.zaehler.end() ? 0 : it->second;
}

}  // namespace

int drucke_kennzahlen(const std::map<std::string, messung>& m) {
    int verfehlt = 0;
    std::printf("\nFigures (each against its floor in this run):\n");
    for (const kennzahl& k : kennzahlen) {
        const messung* g = finde(m, k.gemessen);
        const messung* b = finde(m, k.boden);
        if (!g || !b) {
            std::printf("  %-62s not measured\n", k.was);
            continue;
        }
        const double x = wert(*g, k.zaehler), y = wert(*b, k.zaehler);
        // Without a positive floor there is no ratio, so the row is printed but neither met nor
        // missed.
        if (y <= 0) {
            std::printf("  %-62s %10.4g against a floor of 0\n", k.was, x);
            continue;
        }
        const double verhaeltnis = x / y;
        std::printf("  %-62s %10.2f x", k.was, verhaeltnis);
        if (k.ziel > 0) {
            const bool ok = verhaeltnis <= k.ziel;
            // The goal itself still passes: 25 ns over a floor of 1.25 ns is 20 and meets a goal
            // of 20, while 26 ns gives 20.8 and adds one miss.
            verfehlt += !ok;
            std::printf("   goal <= %.1f: %s", k.ziel, ok ? "met" : "MISSED");
        }
        std::printf("\n");
    }
    // Figures with a goal of their own size rather than a ratio.
    if (const messung* s = finde(m, "BM_spiel_ohne_gewinn")) {
        // One iteration of this benchmark plays one game, so the inverse is games per second: 2
        // microseconds a game make 500000.
        const double je_s = 1 / s->sekunden;
        std::printf("  %-62s %10.0f games/s on one core   goal >= 300000: %s\n", "no-win games, with timers",
                    je_s, je_s >= 300000 ? "met" : "MISSED");
        verfehlt += je_s < 300000;
    }
    // These benchmarks divide their manual time by the ticks run, so the seconds per iteration are
    // seconds per tick although one iteration is a whole process.
    for (const char* p : {prozess_300k, prozess_3m, still_300k, still_3m})
        if (const messung* k = finde(m, p))
            std::printf("  %-62s %10.1f ns a tick, peak %.1f MB\n", p, k->sekunden * 1e9, wert(*k, "vmhwm_mb"));
    if (const messung* l = finde(m, "BM_leerlauf_glimmo/iterations:1/real_time")) {
        const double p = wert(*l, "cpu_prozent");
        std::printf("  %-62s %10.2f %% of a core   goal <= 0.5: %s\n", "idle glimmo's processor time", p,
                    p <= 0.5 ? "met" : "MISSED");
        // Judged on the unrounded value: 0.504 prints as 0.50 and still counts as missed.
        verfehlt += p > 0.5;
    }
    if (const messung* w = finde(m, "BM_leerlauf_wirt_takt"))
        std::printf("  %-62s %10.1f per second\n", "frames an idle face draws", wert(*w, "bilder_pro_s"));
    if (const messung* s = finde(m, "BM_speicher_glimmo/iterations:1/real_time")) {
        const double mb = wert(*s, "maxrss_mb");
        std::printf("  %-62s %10.1f MB\n", "peak memory of glimmo --ticks", mb);
    }
    return verfehlt;
}

}  // namespace glimmo::bench
