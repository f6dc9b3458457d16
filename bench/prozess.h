// Child processes for the game host's figures: started with the environment of
// the benchmark, waited for with their resource use, their processor time read.
// A child's peak memory is its own: read from the kernel's record of its memory
// (VmHWM) as it exits, not from wait4's figure, which for a child started from
// this large process counts this process's memory too.
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace glimmo::bench {

// What a finished child used.
struct prozess_ende {
    bool ok = false;        // exited with 0
    double maxrss_mb = 0;   // its own peak resident memory
};

// Starts `programm` with `argumente`, held so that its exit can be seen before
// its memory is gone; -1 when it cannot start.
pid_t starte(const std::string& programm, const std::vector<std::string>& argumente);
// Waits for the child to end.
prozess_ende warte(pid_t kind);
// The processor time the live child's threads have used so far, in seconds.
double prozessorzeit(pid_t kind);
// Asks the child to quit (SDL turns it into a quit event) and waits for it.
prozess_ende beende(pid_t kind);

}  // namespace glimmo::bench
