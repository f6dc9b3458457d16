// The headless host: runs the machine from a script of commands, one a line,
// on a simulated clock, and prints what it is asked in `name=value` lines.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>

#include "machine/automat.h"
#include "platform/kopflos/kopflos.h"

namespace glimmo {

// The network of a web build's run: the HTTP service the machine sends through,
// and a wall-clock wait until that service's requests have finished.
struct netz_anschluss {
    http_dienst* dienst = nullptr;            // nullptr: the scripted stand-in
    std::function<bool(int32_t ms)> warte;    // empty: there is nothing to wait for
};

// Step n's owner and role as the step list names them ("- warteschritt" for a
// waiting step); a role's k stands in brackets after it.
void schritt_nennen(std::ostream& aus, int32_t n);
// The step list: `N OWNER ROLE PATH[:LINE]` for every step from 1 to the last,
// PATH the source file from the project root that runs it ("-" for a waiting step).
void schritte_auflisten(std::ostream& aus);

class kopflos_lauf {
public:
    // Exit codes of glimmo-headless.
    static constexpr int ende_ok = 0;
    static constexpr int ende_zeile = 2;   // a line it cannot take
    static constexpr int ende_until = 3;   // `until` ran out

    // The most sound events `sounds` prints of one stretch: the newest, after a
    // line that counts the older ones dropped. Some 6 000 games of automatic play.
    static constexpr size_t sounds_platz = 65536;

    // Ticks per second of the simulated clock.
    static constexpr int64_t takte_pro_sekunde = 30;

    // With `store_datei`, the local store is that file, otherwise an empty one in memory;
    // with `netz`, requests go to a real HTTP service.
    explicit kopflos_lauf(std::map<std::string, std::string, std::less<>> parameter = {},
                          const std::string& store_datei = {}, netz_anschluss netz = {});

    // Runs every line of `skript`; returns the exit code. When the machine quits
    // (the settings window's exit), the run ends at once with a `quit=1` line.
    int fuehre_aus(std::istream& skript, std::ostream& aus, std::ostream& fehler);
    // Runs one line; ende_ok, ende_zeile (message in `meldung`) or ende_until.
    int zeile(const std::string& text, std::ostream& aus, std::string& meldung);

    // Whether the machine asked to quit; no line runs after that.
    bool beendet() const { return geraete_.host.beendet; }

    // The help on the script: every command with its arguments, the click
    // handlers and pointer controls of this build, and where the fields are listed.
    static std::string befehle_hilfe();

    automat& maschine() { return *automat_; }
    kopflos::geraete& geraete() { return geraete_; }
    // The sound events held for the next `sounds`.
    const kopflos::ton_ring& toene() const { return toene_; }

    // Hands every finished HTTP request to the machine (before each tick).
    void antworten_zustellen();

private:
    int32_t ein_takt(std::ostream& aus);
    int64_t jetzt_us() const;

    kopflos::geraete geraete_;
    kopflos::ton_ring toene_{sounds_platz};
    std::unique_ptr<speicher> datei_;  // the store file, when one is named
    netz_anschluss netz_;
    std::unique_ptr<automat> automat_;
    int64_t takte_ = 0;
    int64_t extra_us_ = 0;
    bool trace_ = false;
};

}  // namespace glimmo
