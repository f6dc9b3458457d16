// Turns the real clock into whole ticks at 30 a second. After a stall it runs
// at most a few ticks at once and lets the rest of the lost time go, so the
// machine never races to catch up; its clock skips the same time.
#pragma once

#include <cstdint>

namespace glimmo::sdl {

class taktgeber {
public:
    static constexpr int64_t takte_pro_sekunde = 30;
    static constexpr int64_t hoechstens = 4;  // ticks run at once after a stall

    explicit taktgeber(uint64_t start_ms) : basis_us_(static_cast<int64_t>(start_ms) * 1000) {}

    // The whole ticks due at `jetzt_ms` (0 to hoechstens); they count as run.
    int64_t faellig(uint64_t jetzt_ms);
    // The machine's clock in microseconds since start, less the time let go.
    int64_t uhr_us(uint64_t jetzt_ms) const { return static_cast<int64_t>(jetzt_ms) * 1000 - basis_us_; }
    // Milliseconds until the next tick is due (0 when one is due now).
    uint32_t warte_ms(uint64_t jetzt_ms) const;
    // Ticks run so far.
    int64_t gelaufen() const { return gelaufen_; }

private:
    static int64_t zeit_von(int64_t takte) { return takte * 1'000'000 / takte_pro_sekunde; }

    int64_t basis_us_;
    int64_t gelaufen_ = 0;
};

}  // namespace glimmo::sdl
