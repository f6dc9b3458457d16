// Figures of the machine's foundation: steps per second and the cost of a tick.
#include <benchmark/benchmark.h>

#include <array>

#include "machine/automat.h"
#include "machine/schrittfolge.h"
#include "platform/kopflos/kopflos.h"

namespace {

using namespace glimmo;

constexpr int32_t leerlauf_anfang = 33;
constexpr int32_t leerlauf_ende = 35;

bool leerlauf_gebaut() {
    const schritt_tabelle& t = die_schritt_tabelle();
    for (int32_t n = leerlauf_anfang; n <= leerlauf_ende; ++n)
        if (!t[static_cast<size_t>(n)]) return false;
    return true;
}

// Steps per second of the headless machine in its idle loop, after start-up.
void BM_automat_leerlauf(benchmark::State& state) {
    if (!leerlauf_gebaut()) {
        state.SkipWithError("the idle loop (steps 33-35) is not built yet");
        return;
    }
    kopflos::geraete g;
    automat a(g.plattform_());
    for (int i = 0; i < 10000 && a.schritt() != leerlauf_ende; ++i) a.takt();
    if (a.schritt() != leerlauf_ende) {
        state.SkipWithError("start-up did not reach the idle loop");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(a.takt());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_automat_leerlauf);

// The sequencer alone over a loop of waiting steps closed by a jump back: the
// loop's last step is its only action. Range 0 is the loop's length in steps.
struct nur_folge {
    schrittfolge<nur_folge>* folge = nullptr;
};

void zurueck_zum_anfang(nur_folge& k) { k.folge->springe(leerlauf_anfang); }

void BM_schrittfolge_warteschritte_mit_ruecksprung(benchmark::State& state) {
    const auto laenge = static_cast<int32_t>(state.range(0));
    static std::array<schrittfolge<nur_folge>::aktion, schritt_anzahl + 1> tabelle{};
    tabelle.fill(nullptr);
    tabelle[static_cast<size_t>(leerlauf_anfang + laenge - 1)] = zurueck_zum_anfang;
    schrittfolge<nur_folge> folge(tabelle);
    nur_folge k{&folge};
    folge.springe(leerlauf_anfang);
    for (auto _ : state) benchmark::DoNotOptimize(folge.takt(k));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_schrittfolge_warteschritte_mit_ruecksprung)->Arg(3)->Arg(64)->Arg(1000);

// One tick of the machine with every layout clip running: the main step, then
// each clip's frame. Until the idle loop holds the sequence, the benchmark keeps
// it in the waiting steps after start-up by a jump back.
void BM_automat_takt_mit_layout_clips(benchmark::State& state) {
    kopflos::geraete g;
    automat a(g.plattform_());
    for (int i = 0; i < 31; ++i) a.takt();
    for (auto _ : state) {
        benchmark::DoNotOptimize(a.takt());
        if (a.schritt() == schritt_anzahl - 1) a.springe(32);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["clips"] = static_cast<double>(a.clips().size());
}
BENCHMARK(BM_automat_takt_mit_layout_clips);

}  // namespace

BENCHMARK_MAIN();
