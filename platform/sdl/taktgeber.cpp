/*
 * Measures ticks run against a base time that moves forward after a stall.
 */
#include "platform/sdl/taktgeber.h"

#include <algorithm>

namespace glimmo::sdl {

int64_t taktgeber::faellig(uint64_t jetzt_ms) {
    const int64_t seit = uhr_us(jetzt_ms);
    if (seit < 0) return 0;
    const int64_t soll = seit * takte_pro_sekunde / 1'000'000;
    int64_t n = soll - gelaufen_;
    if (n > hoechstens) {
        // With none run after one second, 30 are due: the base moves by 866,667 µs and 4 run.
        basis_us_ += seit - zeit_von(gelaufen_ + hoechstens);  // let the stall go
        n = hoechstens;
    }
    n = std::max<int64_t>(n, 0);
    gelaufen_ += n;
    return n;
}

uint32_t taktgeber::warte_ms(uint64_t jetzt_ms) const {
    const int64_t rest = zeit_von(gelaufen_ + 1) - uhr_us(jetzt_ms);
    // Rounds up, so the wait never ends before the tick.
    return rest <= 0 ? 0u : static_cast<uint32_t>((rest + 999) / 1000);
}

}  // namespace glimmo::sdl
