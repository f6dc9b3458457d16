// Figures of the machine itself: the floor of a bare indirect call, a headless
// tick in play, no-win games per second, and the sequencer and idle loop alone.
#include <benchmark/benchmark.h>

#include <array>

#include "machine/automat.h"
#include "kernel/schrittfolge.h"
#include "platform/kopflos/kopflos.h"

namespace {

using namespace glimmo;

constexpr int32_t leerlauf_anfang = 33;
constexpr int32_t leerlauf_ende = 35;

// --- the floor ------------------------------------------------------------------------

[[gnu::noinline]] int32_t eins_mehr(int32_t x) { return x + 1; }

// One call through a function pointer the compiler cannot see through.
void BM_boden_indirekter_aufruf(benchmark::State& state) {
    int32_t (*volatile fn)(int32_t) = eins_mehr;
    int32_t x = 0;
    for (auto _ : state) {
        x = fn(x);
        benchmark::DoNotOptimize(x);
    }
}
BENCHMARK(BM_boden_indirekter_aufruf);

// --- the machine in play ----------------------------------------------------------------

// A machine past start-up with the automatic start on: it plays game after game.
struct spielende_maschine {
    kopflos::geraete g;
    automat a{g.plattform_()};
    explicit spielende_maschine(uint64_t saat) {
        g.zufall.saat(saat);
        for (int i = 0; i < 40; ++i) a.takt();
        a.start_automatik = 1;
    }
};

// One tick, the main step and every clip's frame, over the mix of steps of
// random play; the recorded sounds are dropped now and then.
void BM_kopflos_takt_im_spiel(benchmark::State& state) {
    spielende_maschine m(1);
    int64_t n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(m.a.takt());
        if ((++n & 0xfff) == 0) m.g.ton.ereignisse.clear();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["clips"] = static_cast<double>(m.a.clips().size());
}
BENCHMARK(BM_kopflos_takt_im_spiel);

// The same random value on every draw: a value whose games all end without a win.
struct fester_zufall final : zufall_quelle {
    double u = 0.5;
    double naechste() override { return u; }
};

// Games per second of games without a win (reels, no-win end, idle loop), one core.
void BM_spiel_ohne_gewinn(benchmark::State& state) {
    kopflos::geraete g;
    fester_zufall z;
    automat a(plattform{g.ton, z, g.speicher_, g.http, g.host});
    for (int i = 0; i < 40; ++i) a.takt();
    a.start_automatik = 1;
    auto ein_spiel = [&a] {  // from the idle loop through one game back to step 33
        int64_t schritte = 0;
        int32_t s = 0;
        while ((s = a.takt()) != 36) ++schritte;
        bool gewinn = false;
        while ((s = a.takt()) != 33 && s != 32) {
            ++schritte;
            gewinn = gewinn || (s >= 106 && s < 1262);
        }
        return gewinn ? -schritte : schritte;
    };
    int64_t schritte = ein_spiel();
    if (schritte < 0) {
        state.SkipWithError("the fixed random value gives a win");
        return;
    }
    for (auto _ : state) {
        schritte = ein_spiel();
        benchmark::DoNotOptimize(schritte);
        g.ton.ereignisse.clear();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["steps_per_game"] = static_cast<double>(schritte);
}
BENCHMARK(BM_spiel_ohne_gewinn);

// --- the foundation ---------------------------------------------------------------------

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

}  // namespace
