// One numbered timeline: the main step sequence or a small clip's frames.
// A tick enters one number: the pending jump request if there is one, else the
// next number. An action runs to its end; its last jump request decides; a
// halt holds the timeline until a jump is requested.
#pragma once

#include <cstdint>

#include "kernel/pruefung.h"

namespace glimmo {

class zeitleiste {
public:
    // last: the highest number; wraps: after the last number, 1 follows
    // (clips); otherwise running past it is a programming error (main sequence).
    constexpr zeitleiste(int32_t letzte, bool umlauf) : letzte_(letzte), umlauf_(umlauf) {}

    // The number entered last; 0 before the first.
    int32_t aktuell() const { return aktuell_; }
    int32_t letzte() const { return letzte_; }
    bool angehalten() const { return angehalten_; }

    void springe(int32_t ziel) {
        GLIMMO_PRUEFE(ziel >= 1 && ziel <= letzte_, "jump to %d outside 1..%d", ziel, letzte_);
        if (ziel < 1 || ziel > letzte_) return;
        sprung_ = ziel;
        angehalten_ = false;
    }
    void halte() { angehalten_ = true; }

    // Enters the next number and returns it; 0 while halted (nothing entered).
    int32_t weiter() {
        if (angehalten_) return 0;
        int32_t n = sprung_ != 0 ? sprung_ : aktuell_ + 1;
        sprung_ = 0;
        if (n > letzte_) {
            GLIMMO_PRUEFE(umlauf_, "the sequence ran past its last step %d", letzte_);
            if (!umlauf_) {
                angehalten_ = true;
                return 0;
            }
            n = 1;
        }
        aktuell_ = n;
        return n;
    }

    // The number weiter() would enter next; 0 while halted. For a clip's timeline.
    int32_t naechste() const {
        if (angehalten_) return 0;
        if (sprung_ != 0) return sprung_;
        return aktuell_ >= letzte_ ? 1 : aktuell_ + 1;
    }

    // Enters n numbers in a row, as n calls of weiter() would when no jump or
    // halt is asked for between them. For a clip's timeline.
    void weiter_um(int64_t n) {
        GLIMMO_PRUEFE(umlauf_, "only a wrapping timeline skips ahead");
        if (n <= 0 || angehalten_ || weiter() == 0) return;
        const int64_t rest = n - 1 < letzte_ ? n - 1 : (n - 1) % letzte_;
        aktuell_ += static_cast<int32_t>(rest);
        if (aktuell_ > letzte_) aktuell_ -= letzte_;
    }

    // Stands on number n as if entered now, a jump asked for before used up.
    // For a clip whose next numbers are known.
    void steht_auf(int32_t n) {
        aktuell_ = n;
        sprung_ = 0;
    }

private:
    int32_t letzte_;
    bool umlauf_;
    int32_t aktuell_ = 0;
    int32_t sprung_ = 0;
    bool angehalten_ = false;
};

}  // namespace glimmo
