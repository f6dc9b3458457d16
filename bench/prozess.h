// Child processes for the game host's figures: started with the environment of
// the benchmark, waited for with their resource use, their processor time read.
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace glimmo::bench {

// What a finished child used.
struct prozess_ende {
    bool ok = false;        // exited with 0
    double maxrss_mb = 0;   // its peak resident memory
};

// Starts `programm` with `argumente`; -1 when it cannot start.
pid_t starte(const std::string& programm, const std::vector<std::string>& argumente);
// Waits for the child to end.
prozess_ende warte(pid_t kind);
// The processor time the live child's threads have used so far, in seconds.
double prozessorzeit(pid_t kind);
// Asks the child to quit (SDL turns it into a quit event) and waits for it.
prozess_ende beende(pid_t kind);

}  // namespace glimmo::bench
