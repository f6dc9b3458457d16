// The web editions' exchange with the game-data server script: the load at
// start-up with its retries and loading window, the save every 5000 ms, the
// replies, and the error texts. In the local-store edition all of it is idle.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/clip.h"
#include "kernel/schnittstellen.h"
#include "kernel/szene.h"

namespace glimmo {

class automat;

// The exchange's own handles: the requests in flight and the windows' text fields.
struct server_austausch {
    server_austausch() { laden.reserve(maximale_versuche); }

    // Every load attempt made; a reply to one of them is a load reply.
    static constexpr size_t maximale_versuche = 41;
    std::vector<int32_t> laden;
    int32_t speichern = 0;            // the save in flight, 0 when none
    bild_nr text_laden = kein_bild;   // the loading window's status text
    bild_nr text_fehler = kein_bild;  // the error window's text
};

// The texts the windows show.
inline constexpr std::string_view text_server_fehlt = "Error = Server nicht erreichbar!";
inline constexpr std::string_view text_laden_fehlgeschlagen =
    "Das Laden der Spieldaten ist leider fehlgeschlagen. Der Automat muss neu gestartet werden!";
// The customer id sent when the host hands in none.
inline constexpr std::string_view kundenid_ersatz = "7777";

// A load request's reply: the fields of its "daten" that are not empty.
void handleLoadSuccessful(automat& a, std::string_view koerper);
// A load request ended in a network error: the message, and the sequence halts.
void handleLoadError(automat& a);
// Step 20: the save timer starts, first due 5000 ms later, never stopped.
void starte_speichern(automat& a);
// The save timer: sends the stored fields, unless a save is still in flight.
void spiel_speichern(automat& a);
// A finished request, sorted to the load or the save it answers (automat::http_fertig).
void server_antwort(automat& a, const http_antwort& antwort);

// The loading window's frame actions: open, hold open, close once asked.
clip_programm server_clip_programm(asset_id asset);

}  // namespace glimmo
