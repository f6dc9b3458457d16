// The machine object: every state field, the face, the sound bank, the step
// sequence and the small clips. It talks to the world only through `plattform`.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "assets/assets.h"
#include "kernel/clip.h"
#include "machine/einstellungen.h"
#include "machine/felder.h"
#include "machine/gesicht.h"
#include "machine/layout.h"
#include "kernel/schrittfolge.h"
#include "machine/server.h"
#include "machine/tonbank.h"
#include "machine/ziffern.h"
#include "kernel/schnittstellen.h"
#include "kernel/szene.h"

namespace glimmo {

class automat;
using schritt_aktion = schrittfolge<automat>::aktion;
using schritt_tabelle = std::array<schritt_aktion, schritt_anzahl + 1>;

// The complete step table, built once; [0] is unused, nullptr is a waiting step.
const schritt_tabelle& die_schritt_tabelle();

// The frame actions of a clip asset (empty for a clip that only plays its frames).
clip_programm clip_programm_fuer(asset_id asset);

class automat : public zustand, public walzen_felder, public konfiguration, public layout_bilder {
public:
    explicit automat(plattform p);
    automat(const automat&) = delete;
    automat& operator=(const automat&) = delete;

    // One tick: the main step first, then each clip's frame in creation order.
    // Returns the step entered, 0 while the sequence halts.
    int32_t takt();
    // The host's clock, in microseconds since start; runs every timer now due.
    void uhr(int64_t jetzt_us);

    // --- for step actions -----------------------------------------------------------
    void springe(int32_t schritt) { folge_.springe(schritt); }
    void halte() { folge_.halte(); }
    int32_t schritt() const { return folge_.aktuell(); }
    bool angehalten() const { return folge_.angehalten(); }
    int64_t eingetreten() const { return folge_.eingetreten(); }

    // A finished HTTP request, handed in by the host between ticks.
    void http_fertig(const http_antwort& antwort);

    // A repeating timer, first due `ms` after now.
    void starte_timer(int32_t ms, void (*fn)(automat&));

    // A new picture or clip from its asset; a clip runs its frame 1 at once.
    bild_nr generateMCByString(asset_id asset);
    // The same by a name made at run time; kein_bild (and a debug report) when unknown.
    bild_nr generateMCByString(std::string_view name);

    // The defaults of step 1 except the sound bank: io and ver, every field's
    // default, the reel strips, the customer id, the server address.
    void grundwerte();

    // --- platform and parts -----------------------------------------------------------
    plattform& geraete() { return p_; }
    szene& bilder() { return szene_; }
    const szene& bilder() const { return szene_; }
    tonbank& toene() { return ton_; }
    const tonbank& toene() const { return ton_; }
    // The live clip shown by the picture, or nullptr.
    const clip* clip_von(bild_nr nr) const;
    const clip_reihe& clips() const { return clips_; }

    // The click handlers act from step 3 on, once attached.
    bool handler_angehaengt = false;
    // The settings window, made at step 6.
    einstellungsfenster einstellungen;
    // The web editions' requests in flight and their windows' texts.
    server_austausch server;

    // The digit pictures of the special-game and credit displays (step 4).
    ziffernanzeigen ziffern;

    // Every picture of the face made at steps 2 and 3, by name.
    gesicht face;

private:
    struct timer {
        int64_t intervall_us;
        int64_t faellig_us;
        void (*fn)(automat&);
    };

    void lege_layout_an();

    plattform p_;
    szene szene_;
    tonbank ton_;
    schrittfolge<automat> folge_;
    clip_reihe clips_;
    std::vector<timer> timer_;
    int64_t jetzt_us_ = 0;
};

}  // namespace glimmo
