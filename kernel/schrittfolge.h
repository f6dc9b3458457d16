// The step sequencer: a table of numbered steps, each an action or a waiting
// step, entered one per tick. It knows nothing of what the actions do.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "kernel/zeitleiste.h"

namespace glimmo {

inline constexpr int32_t schritt_anzahl = 1480;

// K is the context the actions run on; it forwards springe()/halte() of an
// action to the sequencer that runs it.
template <class K>
class schrittfolge {
public:
    using aktion = void (*)(K&);

    // table[n] is step n's action, nullptr for a waiting step; table[0] is unused.
    explicit schrittfolge(std::span<const aktion> tabelle)
        : tabelle_(tabelle), leiste_(static_cast<int32_t>(tabelle.size()) - 1, false) {}

    // One tick: enters one step and runs its action; returns the step entered,
    // or 0 while halted.
    int32_t takt(K& k) {
        const int32_t n = leiste_.weiter();
        if (n == 0) return 0;
        ++eingetreten_;
        if (aktion a = tabelle_[static_cast<size_t>(n)]) a(k);
        return n;
    }

    void springe(int32_t ziel) { leiste_.springe(ziel); }
    void halte() { leiste_.halte(); }

    int32_t aktuell() const { return leiste_.aktuell(); }
    bool angehalten() const { return leiste_.angehalten(); }
    int64_t eingetreten() const { return eingetreten_; }

private:
    std::span<const aktion> tabelle_;
    zeitleiste leiste_;
    int64_t eingetreten_ = 0;
};

}  // namespace glimmo
