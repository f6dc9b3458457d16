// The interfaces the core calls. Hosts implement them: the game host over SDL2
// and libcurl, the headless host with recording and scripted stand-ins.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "assets/assets.h"

namespace glimmo {

// Sound output: plays named sounds at their own volume, stops every playback.
class ton_ausgabe {
public:
    virtual ~ton_ausgabe() = default;
    // Makes the sound from its asset (once per sound, at start-up).
    virtual void lade(klang k) = 0;
    // A new playback from the start, `durchlaeufe` times (1 once, 999 looped).
    virtual void spiele(klang k, int32_t durchlaeufe, double lautstaerke) = 0;
    // Ends every playback at once.
    virtual void stoppe_alle() = 0;
    // Level of all sound output (1.0 = as recorded).
    virtual void gesamtlautstaerke(double pegel) = 0;
};

// One uniform random source in [0, 1).
class zufall_quelle {
public:
    virtual ~zufall_quelle() = default;
    virtual double naechste() = 0;
};

// A stored value: no value, a number or a text.
using speicher_wert = std::variant<std::monostate, double, std::string>;

// The local store "glimmo".
class speicher {
public:
    virtual ~speicher() = default;
    virtual speicher_wert lies(std::string_view schluessel) const = 0;
    virtual void schreibe(std::string_view schluessel, speicher_wert wert) = 0;
    virtual void sichere() = 0;  // flush
    // Every key that holds an entry, for hosts that list the store.
    virtual std::vector<std::string> schluessel() const = 0;
};

// HTTP GET with URL-encoded variables (web editions). Replies arrive later,
// fetched by the host between ticks on the main thread.
struct http_antwort {
    int32_t anfrage = 0;        // id returned by sende()
    bool ok = false;            // false: the request failed (no reply)
    std::string koerper;        // the reply's body
};

class http_dienst {
public:
    virtual ~http_dienst() = default;
    using variablen = std::vector<std::pair<std::string, std::string>>;
    // Starts a GET; returns its id. Never blocks.
    virtual int32_t sende(const std::string& url, const variablen& vars) = 0;
    // Hands out one finished request; false when none is ready.
    virtual bool abholen(http_antwort& antwort) = 0;
};

// The host: start parameters, scaling and quitting.
class wirt {
public:
    virtual ~wirt() = default;
    virtual std::optional<std::string> startparameter(std::string_view name) const = 0;
    // true: stretch the face to fill the screen; false: show it whole.
    virtual void vollbild(bool fuellen) = 0;
    virtual void beenden() = 0;
};

// What the core is given by its host.
struct plattform {
    ton_ausgabe& ton;
    zufall_quelle& zufall;
    speicher& speicher_;
    http_dienst& http;
    wirt& host;
};

}  // namespace glimmo
