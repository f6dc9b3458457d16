// glimmo_bench: the benchmarks of the machine and of the game host, then every
// figure as a ratio against its floor measured in the same run.
#include <cstdio>
#include <cstdlib>

#include "bench/kennzahlen.h"

int main(int argc, char** argv) {
    // The game host's benchmarks run without a screen or a sound device.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    glimmo::bench::sammler s;
    benchmark::RunSpecifiedBenchmarks(&s);
    benchmark::Shutdown();
    glimmo::bench::drucke_kennzahlen(s.messungen());
    return 0;
}
