// The step sequencer: a table of numbered steps, each an action or a waiting
// step, entered one per tick. It knows nothing of what the actions do.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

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

// Where a step's action comes from: the phase that owns it (a short name), its
// role there with its k (-1: none), and the source file (from the project root)
// and line of the code that runs it (0: no line). An empty owner marks a
// waiting step.
struct schritt_herkunft {
    std::string_view eigner;
    std::string_view rolle;
    int32_t k = -1;
    std::string_view datei;
    uint32_t zeile = 0;
};

// A source path as seen from the project root: this header lies at
// kernel/schrittfolge.h below it, and every file is compiled by the same path.
constexpr std::string_view quelle_ab_wurzel(std::string_view pfad) {
    constexpr std::string_view hier = __FILE__;
    constexpr std::string_view eigen = "kernel/schrittfolge.h";
    if (hier.size() < eigen.size() || hier.substr(hier.size() - eigen.size()) != eigen)
        return pfad;
    const std::string_view wurzel = hier.substr(0, hier.size() - eigen.size());
    return pfad.substr(0, wurzel.size()) == wurzel ? pfad.substr(wurzel.size()) : pfad;
}

// The step table under construction, with the origin of every entry beside it.
// Each phase enters its steps through one `phase`; a second action on a step is
// a programming error that stops the build of the table with both origins.
template <class K>
class schrittplan {
public:
    using aktion = void (*)(K&);
    using aktionen_t = std::array<aktion, schritt_anzahl + 1>;

    // The registration of one owner's steps.
    class phase {
    public:
        phase(schrittplan& plan, std::string_view eigner) : plan_(plan), eigner_(eigner) {}

        // Step n runs `a` in role `rolle` (with its k, or -1); the origin is
        // the line of the call.
        void schritt(int32_t n, aktion a, std::string_view rolle, int32_t k = -1,
                     const char* datei = __builtin_FILE(), int zeile = __builtin_LINE()) {
            plan_.trage_ein(n, a, {eigner_, rolle, k, quelle_ab_wurzel(datei),
                                   static_cast<uint32_t>(zeile)});
        }
        // Steps von..bis run `a` in role `rolle`.
        void schritte(int32_t von, int32_t bis, aktion a, std::string_view rolle,
                      const char* datei = __builtin_FILE(), int zeile = __builtin_LINE()) {
            for (int32_t n = von; n <= bis; ++n) schritt(n, a, rolle, -1, datei, zeile);
        }
        // Step n with an origin given in full (a phase whose code lives elsewhere).
        void schritt(int32_t n, aktion a, schritt_herkunft h) {
            h.eigner = eigner_;
            plan_.trage_ein(n, a, h);
        }

    private:
        schrittplan& plan_;
        std::string_view eigner_;
    };

    void trage_ein(int32_t n, aktion a, const schritt_herkunft& h) {
        if (n < 1 || n > schritt_anzahl)
            throw std::logic_error(std::string(h.eigner) + " enters step " + std::to_string(n) +
                                   ", outside 1-" + std::to_string(schritt_anzahl));
        if (a == nullptr)
            throw std::logic_error(std::string(h.eigner) + " enters step " + std::to_string(n) +
                                   " without an action");
        const auto i = static_cast<size_t>(n);
        if (aktionen_[i] != nullptr)
            throw std::logic_error("step " + std::to_string(n) + " has an action already: " +
                                   beschreibe(herkunft_[i]) + ", again from " + beschreibe(h));
        aktionen_[i] = a;
        herkunft_[i] = h;
    }

    const aktionen_t& aktionen() const { return aktionen_; }
    const std::array<schritt_herkunft, schritt_anzahl + 1>& herkunft() const { return herkunft_; }

    static std::string beschreibe(const schritt_herkunft& h) {
        std::string s(h.eigner);
        s += ' ';
        s += h.rolle;
        s += " (";
        s += h.datei;
        if (h.zeile != 0) s += ':' + std::to_string(h.zeile);
        return s + ')';
    }

private:
    aktionen_t aktionen_{};
    std::array<schritt_herkunft, schritt_anzahl + 1> herkunft_{};
};

}  // namespace glimmo
