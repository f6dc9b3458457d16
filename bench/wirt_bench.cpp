// Figures of the game host, on SDL's offscreen video driver with the software
// renderer: one frame of the face against one full-screen texture copy, an idle
// host tick, start-up to the first frame, idle processor time and peak memory
// of glimmo, each against the same measure of an empty SDL window.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "bench/prozess.h"
#include "machine/automat.h"
#include "machine/layout.h"
#include "platform/kopflos/kopflos.h"
#include "platform/sdl/bildvorrat.h"
#include "platform/sdl/fenster.h"
#include "platform/sdl/zeichner.h"

namespace {

using namespace glimmo;

// The game's window and renderer, the looks and a drawer, made once.
struct sdl_tisch {
    SDL_Window* fenster = nullptr;
    SDL_Renderer* r = nullptr;
    std::unique_ptr<sdl::schrift> text;
    std::unique_ptr<sdl::bildvorrat> vorrat;
    std::unique_ptr<sdl::zeichner> maler;

    sdl_tisch() {
        sdl::fenster_hinweise();
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return;
        fenster = sdl::mache_fenster();
        r = fenster ? SDL_CreateRenderer(fenster, -1, SDL_RENDERER_TARGETTEXTURE) : nullptr;
        if (!r) return;
        text = std::make_unique<sdl::schrift>();
        vorrat = std::make_unique<sdl::bildvorrat>(r, "", *text);
        maler = std::make_unique<sdl::zeichner>(r, *vorrat, *text);
    }
    bool bereit() const { return maler && maler->bereit(); }
};

sdl_tisch& tisch() {
    static sdl_tisch t;
    return t;
}

// The floor: one face-sized texture copied over the whole window, and shown.
void BM_boden_texturkopie(benchmark::State& state) {
    sdl_tisch& t = tisch();
    if (!t.bereit()) return state.SkipWithError("no SDL window");
    SDL_Texture* bild = SDL_CreateTexture(t.r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                          gesicht_breite, gesicht_hoehe);
    SDL_SetRenderTarget(t.r, bild);
    SDL_SetRenderDrawColor(t.r, 90, 40, 120, 255);
    SDL_RenderClear(t.r);
    SDL_SetRenderTarget(t.r, nullptr);
    for (auto _ : state) {
        SDL_RenderCopy(t.r, bild, nullptr, nullptr);
        SDL_RenderPresent(t.r);
    }
    SDL_DestroyTexture(bild);
}
BENCHMARK(BM_boden_texturkopie);

// One full frame of the face in a game (ladder lamps lit), drawn and shown.
void BM_bild_gesicht(benchmark::State& state) {
    sdl_tisch& t = tisch();
    if (!t.bereit()) return state.SkipWithError("no SDL window");
    kopflos::geraete g;
    automat a(g.plattform_());
    for (int i = 0; i < 40; ++i) a.takt();
    a.start_automatik = 1;
    for (int i = 0; i < 200000 && !(a.schritt() >= 106 && a.schritt() < 765); ++i) a.takt();
    a.uhr(10'000'000);
    int32_t gezeigt = 0;
    for (const bild_nr nr : a.bilder().zeichenfolge()) gezeigt += a.bilder().gezeigt(nr);
    for (auto _ : state) {
        if (!t.maler->zeichne(a.bilder(), false)) return state.SkipWithError(SDL_GetError());
        t.maler->zeige();
    }
    state.counters["pictures_in_view"] = gezeigt;
}
BENCHMARK(BM_bild_gesicht);

// The host's work for one tick of an idle machine: the tick, the timers, the
// fingerprint, and a frame drawn and shown only when the face changed.
void BM_leerlauf_wirt_takt(benchmark::State& state) {
    sdl_tisch& t = tisch();
    if (!t.bereit()) return state.SkipWithError("no SDL window");
    kopflos::geraete g;
    automat a(g.plattform_());
    int64_t n = 0;
    auto takt = [&] {
        a.takt();
        a.uhr(++n * 1'000'000 / 30);
    };
    for (int i = 0; i < 60; ++i) takt();
    int64_t gezeichnet = 0;
    for (auto _ : state) {
        takt();
        if (t.maler->zeichne_falls_geaendert(a.bilder(), false)) {
            t.maler->zeige();
            ++gezeichnet;
        }
        if ((n & 0xfff) == 0) g.ton.ereignisse.clear();
    }
    state.counters["bilder_pro_s"] = static_cast<double>(gezeichnet) * 30 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_leerlauf_wirt_takt);

// The host's work for one tick in play: the tick, the timers, and the changed
// area of the face drawn and shown.
void BM_spiel_wirt_takt(benchmark::State& state) {
    sdl_tisch& t = tisch();
    if (!t.bereit()) return state.SkipWithError("no SDL window");
    kopflos::geraete g;
    g.zufall.saat(3);
    automat a(g.plattform_());
    int64_t n = 0;
    auto takt = [&] {
        a.takt();
        a.uhr(++n * 1'000'000 / 30);
    };
    for (int i = 0; i < 40; ++i) takt();
    a.start_automatik = 1;
    const int64_t ganze = t.maler->ganze_bilder(), teile = t.maler->teilbilder();
    for (auto _ : state) {
        takt();
        if (t.maler->zeichne_falls_geaendert(a.bilder(), false)) t.maler->zeige();
        if ((n & 0xfff) == 0) g.ton.ereignisse.clear();
    }
    const auto je_takt = [&](int64_t x) { return static_cast<double>(x) / static_cast<double>(state.iterations()); };
    state.counters["whole_per_tick"] = je_takt(t.maler->ganze_bilder() - ganze);
    state.counters["parts_per_tick"] = je_takt(t.maler->teilbilder() - teile);
}
BENCHMARK(BM_spiel_wirt_takt);

// --- whole programs -------------------------------------------------------------------

// Every child writes its store under a folder of its own.
void eigener_datenordner() {
    static const std::string ordner = [] {
        char muster[] = "/tmp/glimmo_bench_XXXXXX";
        const char* o = mkdtemp(muster);
        return std::string(o ? o : "/tmp");
    }();
    setenv("XDG_DATA_HOME", ordner.c_str(), 1);
}

void starte_bis_zum_ersten_bild(benchmark::State& state, const std::string& programm,
                                const std::vector<std::string>& argumente) {
    eigener_datenordner();
    for (auto _ : state) {
        const bench::prozess_ende e = bench::warte(bench::starte(programm, argumente));
        if (!e.ok) return state.SkipWithError(("cannot run " + programm).c_str());
    }
}

// An empty SDL window: start, first frame shown, end.
void BM_start_leeres_fenster(benchmark::State& state) {
    starte_bis_zum_ersten_bild(state, GLIMMO_LEERES_FENSTER_EXE, {});
}
BENCHMARK(BM_start_leeres_fenster)->UseRealTime()->Unit(benchmark::kMillisecond);

// glimmo: start, the machine made, the looks of the first frame painted, the
// frame shown, end.
void BM_start_glimmo(benchmark::State& state) {
    starte_bis_zum_ersten_bild(state, GLIMMO_EXE, {"--ticks", "0"});
}
BENCHMARK(BM_start_glimmo)->UseRealTime()->Unit(benchmark::kMillisecond);

// Peak memory of a whole run: the child's own, read as it exits.
void spitzenspeicher(benchmark::State& state, const std::string& programm,
                     const std::vector<std::string>& argumente) {
    eigener_datenordner();
    bench::prozess_ende e;
    for (auto _ : state) e = bench::warte(bench::starte(programm, argumente));
    if (!e.ok) return state.SkipWithError(("cannot run " + programm).c_str());
    state.counters["maxrss_mb"] = e.maxrss_mb;
}

void BM_speicher_leeres_fenster(benchmark::State& state) {
    spitzenspeicher(state, GLIMMO_LEERES_FENSTER_EXE, {});
}
BENCHMARK(BM_speicher_leeres_fenster)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// glimmo over ten minutes of simulated play (18000 ticks), then a frame.
void BM_speicher_glimmo(benchmark::State& state) { spitzenspeicher(state, GLIMMO_EXE, {"--ticks", "18000"}); }
BENCHMARK(BM_speicher_glimmo)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// Processor time of a program that idles on the real clock: measured over 4 s
// after 2 s to settle, then the program is asked to quit.
void leerlauf(benchmark::State& state, const std::string& programm, const std::vector<std::string>& argumente) {
    using namespace std::chrono_literals;
    eigener_datenordner();
    double anteil = 0;
    for (auto _ : state) {
        const pid_t kind = bench::starte(programm, argumente);
        if (kind < 0) return state.SkipWithError(("cannot run " + programm).c_str());
        std::this_thread::sleep_for(2s);
        const double vorher = bench::prozessorzeit(kind);
        const auto anfang = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(4s);
        const double nachher = bench::prozessorzeit(kind);
        const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
        anteil = (nachher - vorher) / sekunden;
        if (!bench::beende(kind).ok) return state.SkipWithError(("unclean end of " + programm).c_str());
    }
    state.counters["cpu_prozent"] = anteil * 100;
}

void BM_leerlauf_leeres_fenster(benchmark::State& state) {
    leerlauf(state, GLIMMO_LEERES_FENSTER_EXE, {"--idle", "60000"});
}
BENCHMARK(BM_leerlauf_leeres_fenster)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// glimmo idling: the automatic start off, only its button blinks.
void BM_leerlauf_glimmo(benchmark::State& state) { leerlauf(state, GLIMMO_EXE, {}); }
BENCHMARK(BM_leerlauf_glimmo)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
