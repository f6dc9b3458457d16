#include "ladders/vorwahl_anzeige.h"

#include "machine/automat.h"

namespace glimmo {

namespace {

// Rung 1 and every further rung that `stufe` reaches.
void seite_zeigen(automat& a, const vorwahl_seite& seite, int32_t stufe) {
    for (gesicht_feld f : seite.stufe_1) lampe(a, f, true);
    for (size_t i = 0; i < seite.stufen_2_bis_8.size(); ++i)
        if (stufe >= static_cast<int32_t>(i) + 2) lampe(a, seite.stufen_2_bis_8[i], true);
}

bool sonderspiele_da(const automat& a) { return a.sonderspiele.lesen() > 0; }

// risiko_automatik_11, its first frame: the steady display while idle. Its loop
// is three frames long (the clip table), as long as an idle pass with the
// automatic start on (steps 33 to 35), so every pass redraws the display once;
// a longer loop would miss some passes, and a preset set on one side during a
// game would then not be completed before the next game starts.
void idle_frame_1(automat& a, clip&) {
    if (a.schlaufe_risiko_automatik != 1) return;
    if (a.risiko_automatik_rechts == 0 && a.risiko_automatik_links == 0) return;
    if (a.risiko_vorgabe != 0) return;
    if (sonderspiele_da(a) && a.start_game != 0) return;
    if (a.risiko_automatik_mitte > 7) {
        a.risiko_automatik_mitte = 0;
        a.risiko_automatik_links = 0;
        a.risiko_automatik_rechts = 0;
        lampen(a, leiterlampen, false);
    }
    vorwahl_zeigen(a);
}

// lichtspiel_sonderspiele_10 acts during the reel run of a game with special games.
bool im_sonderspiel_lauf(const automat& a) {
    return sonderspiele_da(a) && a.start_game != 0 && a.licht_sonder == 1;
}

void blink_frame_1(automat& a, clip&) {
    if (!im_sonderspiel_lauf(a)) return;
    vorwahl_zeigen(a);
    if (a.risiko_automatik_links == 0) lampen(a, leiterlampen, false);
}

void blink_frame_5(automat& a, clip&) {
    if (im_sonderspiel_lauf(a)) lampen(a, leiterlampen, false);
}

constexpr frame_aktion idle_programm[] = {{1, idle_frame_1}};
constexpr frame_aktion blink_programm[] = {{1, blink_frame_1}, {5, blink_frame_5}};

}  // namespace

void vorwahl_zeigen(automat& a) {
    if (a.risiko_automatik_links > 0) {
        lampen(a, leiterlampen, false);
        if (a.risiko_automatik_rechts == 0) a.risiko_automatik_rechts = 1;
        seite_zeigen(a, vorwahl_links, a.risiko_automatik_links);
    }
    for (size_t i = 0; i < std::size(mjs_bogen); ++i)
        if (a.risiko_automatik_mitte >= static_cast<int32_t>(i) + 1) lampe(a, mjs_bogen[i], true);
    if (a.risiko_automatik_rechts > 0) {
        if (a.risiko_automatik_links == 0) a.risiko_automatik_links = 1;
        seite_zeigen(a, vorwahl_rechts, a.risiko_automatik_rechts);
    }
}

clip_programm vorwahl_clip_programm(asset_id asset) {
    if (asset == bild_id("risiko_automatik_11")) return idle_programm;
    if (asset == bild_id("lichtspiel_sonderspiele_10")) return blink_programm;
    return {};
}

}  // namespace glimmo
