// The soak run: the headless machine under seeded random play, its invariants
// checked after every step. Used by the short soak test and by glimmo-dauerlauf.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "machine/automat.h"
#include "kernel/schrittfolge.h"
#include "platform/kopflos/kopflos.h"

namespace glimmo {

// Steps that no road enters: waiting steps right after a step that always jumps.
const std::bitset<schritt_anzahl + 1>& nie_betretene_schritte();

// The credit changes of a run, summed by their cause (in cents).
struct guthaben_bilanz {
    double einsatz = 0;       // the stake, steps 43 and 46 (negative)
    double auszahlung = 0;    // the cent payouts of both ladders
    double pauschal = 0;      // the flat payout of a special game
    double nachfuellung = 0;  // the top-up in the idle loop
    double neustart = 0;      // the settings restart setting the credit to 10.00
};

// What a run found.
struct dauerlauf_bericht {
    int64_t spiele = 0;        // games begun (step 35 playing on into 36)
    int64_t fertig = 0;        // games back in the idle loop
    int64_t takte = 0;
    int64_t pruefungen = 0;    // single invariant checks made
    int64_t druecke = 0;       // handler calls and slider moves
    int64_t laengstes_spiel = 0;  // most steps from a game start back to the idle loop
    int64_t neustarts = 0;     // settings restarts that set the credit
    guthaben_bilanz bilanz;
    std::bitset<schritt_anzahl + 1> betreten;  // every step entered
    std::vector<std::string> verstoesse;       // the first violations, in order
    int64_t verstoss_anzahl = 0;
};

class dauerlauf {
public:
    // Steps a game may take from its start back to the idle loop.
    static constexpr int64_t spiel_grenze = 20000;
    // Violations kept as text; the rest are only counted.
    static constexpr size_t verstoss_texte = 20;

    explicit dauerlauf(uint64_t saat);
    ~dauerlauf();
    dauerlauf(const dauerlauf&) = delete;
    dauerlauf& operator=(const dauerlauf&) = delete;

    // Plays on until `spiele` more games have begun and the last is back in the idle loop.
    void spiele(int64_t spiele);
    // One tick with its random input and every check.
    void takt();

    const dauerlauf_bericht& bericht() const { return b_; }
    automat& maschine() { return *a_; }

private:
    void zufaellige_eingabe();
    void fensterbedienung();
    void antworten();
    void verstoss(const char* format, ...);
    void pruefe(bool gilt, const char* was);
    void pruefe_schritt(int32_t schritt, double coins_vorher, bool neustart_vorher);
    void pruefe_serien();
    void pruefe_toene(int32_t schritt);

    kopflos::geraete g_;
    std::unique_ptr<automat> a_;
    std::mt19937_64 rng_;
    dauerlauf_bericht b_;

    int64_t uhr_us_ = 0;
    int64_t anzeige_faellig_us_ = -1;  // next run of the display refresh, -1 before step 31
    int32_t vorheriger_schritt_ = 0;
    int64_t spiel_beginn_ = -1;        // takte at the running game's start, -1 idle
    bool schleife_laeuft_ = false;     // looped music started since the last stop of all
    klang schleife_klang_ = klang::close_sound;
    int32_t schleife_schritt_ = 0;     // the step that started it
    // The running game's last jumps (from, to), for the text of a violation.
    std::array<std::pair<int32_t, int32_t>, 24> sprung_spur_{};
    size_t spruenge_ = 0;
    double guthaben_start_ = 0;
};

}  // namespace glimmo
