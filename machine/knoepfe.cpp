/*
 * Turns clicks on the panel into changes of the machine's state and keeps the button clips in step
 * with it. A click passes the attachment gate before its handler runs; the handler then tests
 * whether its button is live and writes flags on the automat. The clip actions read such flags
 * when their frame comes up and jump accordingly, so handlers and clips meet only in that shared
 * state.
 */
#include "machine/knoepfe.h"

#include "machine/automat.h"
#include "machine/bedienung.h"
#include "machine/gesicht.h"

namespace glimmo {

namespace {

bool live(double enable) { return enable == 1; }

// A risk press outside a live risk and outside the evaluation raises the side's preset.
void risiko_knopf(automat& a, ganz& seite) {
    if (live(a.button_risiko)) {
        auto_risiko(a);
        a.risiko_manuell = 1;
    } else if (a.start_game != 2) {
        // The count is not reset here: the press that takes it from 8 to 9 also raises
        // risiko_automatik_mitte.
        seite += 1;
        if (seite > 8) a.risiko_automatik_mitte += 1;
    }
}

// The indicator of the reel-restart mode shown, the other two hidden.
void zeige_neustart_modus(automat& a) {
    // At most one indicator matches, so a mode outside 0 to 2 would hide all three.
    for (size_t modus = 0; modus < std::size(restart_anzeigen); ++modus)
        lampe(a, restart_anzeigen[modus], a.restart_automatik == static_cast<double>(modus));
}

// Frame actions of the button clips.
void risiko_clip_1(automat& a, clip& c) {
    if (a.button_risiko == 0) c.springe(4);
}
void start_clip_3(automat& a, clip& c) {
    if (a.button_start == 0) c.springe(1);
}
void stop_clip_3(automat& a, clip& c) {
    if (a.button_stop == 0) c.springe(1);
}
void automatik_clip(automat& a, clip& c) {
    if (a.start_automatik == 1) c.springe(2);
}

// A click reaches its handler only once the handlers are attached (step 3).
template <void (*handler)(automat&)>
void angehaengt(automat& a) {
    // A click before that is dropped, not kept for later.
    if (a.handler_angehaengt) handler(a);
}

// The controls of the panel and their handlers, in the order they are attached.
constexpr klick_handler panel_handler[] = {
    {"rssAutomatik", angehaengt<rssAutomatik>}, {"rssStart", angehaengt<rssStart>},
    {"rssRisiko_R", angehaengt<rssRisiko_R>},   {"rssRisiko_L", angehaengt<rssRisiko_L>},
    {"rssStop", angehaengt<rssStop>},           {"rssClick_menu", angehaengt<rssClick_menu>},
};

constexpr frame_aktion risiko_programm[] = {{1, risiko_clip_1}};
constexpr frame_aktion start_programm[] = {{3, start_clip_3}};
constexpr frame_aktion stop_programm[] = {{3, stop_clip_3}};
constexpr frame_aktion automatik_programm[] = {{4, automatik_clip}, {8, automatik_clip}};

}  // namespace

// Loss is set first and overwritten only if r lies strictly inside the window. With auszahlquote
// 40, q is 10: r between 30 and 65 wins, or between 45 and 65 once sonderspiele is above 4.
void auto_risiko(automat& a) {
    if (!live(a.button_risiko)) return;
    const double r = runden(a.geraete().zufall.naechste() * 100);
    const double q = runden(static_cast<double>(int32_t{a.auszahlquote}) / 4);
    a.risikoleiter_abstoppen = 1;
    a.risiko_gewonnen = 2;
    const double unten = a.sonderspiele.lesen() > 4 ? 55 - q : 40 - q;
    if (unten < r && r < 55 + q) a.risiko_gewonnen = 1;
}

void rssAutomatik(automat& a) { a.start_automatik = a.start_automatik == 0 ? 1 : 0; }

void rssStart(automat& a) {
    if (live(a.button_start)) {
        a.walze_neustart_anzahl = 1;
        a.ausspielung_knopf = 1;
    } else if (a.start_game != 2) {
        // The modes cycle 0, 1, 2, 0; the new one must be stored before the indicators are redrawn
        // from it.
        const double modus = a.restart_automatik;
        a.restart_automatik = modus == 0 ? 1 : modus == 1 ? 2 : 0;
        zeige_neustart_modus(a);
    }
}

void rssRisiko_R(automat& a) { risiko_knopf(a, a.risiko_automatik_rechts); }
void rssRisiko_L(automat& a) { risiko_knopf(a, a.risiko_automatik_links); }

void rssStop(automat& a) {
    if (!live(a.button_stop)) return;
    a.risiko_nehmen = 1;
    a.abstopen = 1;
    a.risiko_manuell = 1;
}

void rssClick_menu(automat& a) {
    a.toene().spiele(klang::settings_sound);
    a.windows_einstellungen = 1;
    a.start_automatik = 0;
}

std::span<const klick_handler> panel_handler_liste() { return panel_handler; }

// Both risk buttons share one asset, so a single programme serves the two.
clip_programm knopf_clip_programm(asset_id asset) {
    switch (asset) {
        case bild_id("button_risiko_1"): return risiko_programm;
        case bild_id("button_start_3"): return start_programm;
        case bild_id("button_stop_5"): return stop_programm;
        case bild_id("button_start_automatik_4"): return automatik_programm;
        default: return {};
    }
}

}  // namespace glimmo
