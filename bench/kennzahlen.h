// The figures of a benchmark run: each benchmark's time per iteration and its
// counters, collected while the run reports, and the table of ratios printed
// after it, each figure against its floor measured in the same run.
#pragma once

#include <map>
#include <string>

#include <benchmark/benchmark.h>

namespace glimmo::bench {

// What one benchmark measured.
struct messung {
    double sekunden = 0;                    // real time per iteration
    std::map<std::string, double> zaehler;  // its counters, as reported
};

// A console reporter that also keeps every measurement by benchmark name.
class sammler final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& laeufe) override;
    const std::map<std::string, messung>& messungen() const { return m_; }

private:
    std::map<std::string, messung> m_;
};

// Prints the table of figures; returns how many figures missed their goal.
int drucke_kennzahlen(const std::map<std::string, messung>& m);

}  // namespace glimmo::bench
