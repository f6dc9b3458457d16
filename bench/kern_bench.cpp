// Figures of the machine itself: the floor of a bare indirect call, a headless
// tick in play, no-win games per second, and the sequencer and idle loop alone.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <fstream>
#include <string>
#include <string_view>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "machine/automat.h"
#include "kernel/schrittfolge.h"
#include "platform/kopflos/kopflos.h"

extern char** environ;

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

// The headless host's clock: a tick, then the timers due at its time (120 ms
// and 5000 ms), as glimmo-headless runs them.
struct uhr_mit_timern {
    static constexpr int64_t takte_pro_sekunde = 30;
    int64_t takte = 0;
    int32_t takt(automat& a) {
        const int32_t s = a.takt();
        ++takte;
        a.uhr(takte * 1'000'000 / takte_pro_sekunde);
        return s;
    }
};

// A machine past start-up with the automatic start on: it plays game after game.
struct spielende_maschine {
    kopflos::geraete g;
    automat a{g.plattform_()};
    uhr_mit_timern uhr;
    explicit spielende_maschine(uint64_t saat) {
        g.zufall.saat(saat);
        for (int i = 0; i < 40; ++i) uhr.takt(a);
        a.start_automatik = 1;
    }
};

// One tick with its timers, the main step and every clip's frame, over the mix
// of steps of random play; the recorded sounds are dropped now and then.
void BM_kopflos_takt_im_spiel(benchmark::State& state) {
    spielende_maschine m(1);
    int64_t n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(m.uhr.takt(m.a));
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

// Games per second of games without a win (reels, no-win end, idle loop), one
// core, with the timers.
void BM_spiel_ohne_gewinn(benchmark::State& state) {
    kopflos::geraete g;
    fester_zufall z;
    automat a(plattform{g.ton, z, g.speicher_, g.http, g.host});
    uhr_mit_timern uhr;
    for (int i = 0; i < 40; ++i) uhr.takt(a);
    a.start_automatik = 1;
    auto ein_spiel = [&a, &uhr] {  // from the idle loop through one game back to step 33
        int64_t schritte = 0;
        int32_t s = 0;
        while ((s = uhr.takt(a)) != 36) ++schritte;
        bool gewinn = false;
        while ((s = uhr.takt(a)) != 33 && s != 32) {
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

// --- the whole headless host -------------------------------------------------------------

#ifdef GLIMMO_HEADLESS_EXE
// A glimmo-headless process fed its script through a pipe; it waits for more
// lines until its standard input closes, so its peak memory can be read from
// /proc while it still runs, from its own address space alone.
class kopflos_prozess {
public:
    kopflos_prozess() {
        int ein[2], aus[2];
        if (pipe(ein) != 0 || pipe(aus) != 0) return;
        posix_spawn_file_actions_t f;
        posix_spawn_file_actions_init(&f);
        posix_spawn_file_actions_adddup2(&f, ein[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&f, aus[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&f, ein[1]);
        posix_spawn_file_actions_addclose(&f, aus[0]);
        char programm[] = GLIMMO_HEADLESS_EXE;
        char* argv[] = {programm, nullptr};
        if (posix_spawn(&kind_, programm, &f, nullptr, argv, environ) != 0) kind_ = -1;
        posix_spawn_file_actions_destroy(&f);
        close(ein[0]);
        close(aus[1]);
        schreib_ = ein[1];
        lies_ = aus[0];
    }
    ~kopflos_prozess() { ende(); }
    kopflos_prozess(const kopflos_prozess&) = delete;
    kopflos_prozess& operator=(const kopflos_prozess&) = delete;

    bool laeuft() const { return kind_ > 0; }
    bool schreibe(const std::string& text) {
        for (size_t i = 0; i < text.size();) {
            const ssize_t n = write(schreib_, text.data() + i, text.size() - i);
            if (n <= 0) return false;
            i += static_cast<size_t>(n);
        }
        return true;
    }
    // Reads the output up to a line that begins with `anfang`; false at its end.
    bool lies_bis(std::string_view anfang) {
        std::string zeile;
        char puffer[65536];
        for (;;) {
            const ssize_t n = read(lies_, puffer, sizeof puffer);
            if (n <= 0) return false;
            for (ssize_t i = 0; i < n; ++i) {
                if (puffer[i] != '\n') {
                    zeile.push_back(puffer[i]);
                    continue;
                }
                if (zeile.starts_with(anfang)) return true;
                zeile.clear();
            }
        }
    }
    // The peak resident memory of the running process, in MB (VmHWM).
    double spitze_mb() const {
        std::ifstream status("/proc/" + std::to_string(kind_) + "/status");
        std::string wort;
        while (status >> wort)
            if (wort == "VmHWM:") {
                double kb = 0;
                status >> kb;
                return kb / 1024.0;
            }
        return 0;
    }
    // Closes its input and waits for it: true when it exited with 0.
    bool ende() {
        if (kind_ <= 0) return false;
        close(schreib_);
        char puffer[4096];
        while (read(lies_, puffer, sizeof puffer) > 0) {}
        close(lies_);
        int status = 0;
        const bool ok = waitpid(kind_, &status, 0) == kind_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        kind_ = -1;
        return ok;
    }

private:
    pid_t kind_ = -1;
    int schreib_ = -1, lies_ = -1;
};

// A whole glimmo-headless run of random play, process, script and timers
// included, per tick; range 0 is the run's ticks. With `sounds`, they are
// printed every 10 000 ticks, as a long script would; without, never, and the
// host keeps only the newest. The peak memory is read at the end.
void kopflos_prozess_lauf(benchmark::State& state, bool sounds) {
    const int64_t takte = state.range(0);
    constexpr int64_t abschnitt = 10'000;
    std::string skript = "seed 1\ntick 40\nset start_automatik 1\n";
    if (sounds)
        for (int64_t t = 0; t < takte; t += abschnitt) skript += "tick " + std::to_string(abschnitt) + "\nsounds\n";
    else
        skript += "tick " + std::to_string(takte) + "\n";
    skript += "step\n";
    double spitze = 0;
    for (auto _ : state) {
        const auto anfang = std::chrono::steady_clock::now();
        kopflos_prozess p;
        if (!p.laeuft() || !p.schreibe(skript) || !p.lies_bis("entered=")) {
            state.SkipWithError("glimmo-headless did not run the script");
            return;
        }
        const std::chrono::duration<double> dauer = std::chrono::steady_clock::now() - anfang;
        spitze = p.spitze_mb();
        if (!p.ende()) {
            state.SkipWithError("glimmo-headless did not exit with 0");
            return;
        }
        state.SetIterationTime(dauer.count() / static_cast<double>(takte + 40));
    }
    state.counters["vmhwm_mb"] = spitze;
}
void BM_kopflos_prozess(benchmark::State& state) { kopflos_prozess_lauf(state, true); }
void BM_kopflos_prozess_ohne_sounds(benchmark::State& state) { kopflos_prozess_lauf(state, false); }
BENCHMARK(BM_kopflos_prozess)->Arg(300'000)->Arg(3'000'000)->Iterations(1)->UseManualTime()->Unit(benchmark::kNanosecond);
BENCHMARK(BM_kopflos_prozess_ohne_sounds)->Arg(300'000)->Arg(3'000'000)->Iterations(1)->UseManualTime()->Unit(benchmark::kNanosecond);
#endif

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
