/*
 * Builds the settings window, runs it as a clip and turns clicks and pointer moves on its parts
 * into machine fields. The clip follows the flag windows_einstellungen: its frame actions loop on
 * frames 1 and 2 or on 8 and 9 until the flag changes, so a close handler clears the flag and
 * leaves the closing to the clip. A drag writes vol or auszahlquote, and frame 8 places the knobs
 * again from those fields. einstellungen_aufbau has to run first, since it fills in the picture
 * numbers the rest works with.
 */
#include "machine/einstellungen.h"

#include <algorithm>

#include "machine/automat.h"
#include "machine/feldliste.h"

namespace glimmo {

namespace {

// The window's place on the face and its parts' places.
constexpr float fenster_x = 110, fenster_y = 280;
constexpr float regler_x = fenster_x + 100;  // both sliders start here
constexpr float regler_y = fenster_y + 170, regler2_y = fenster_y + 330;

// The background is tied to frames 8 and 9, so its being shown tells where the clip really stands.
// The flag would not do, as it changes at once on a click while the clip gets there frames later.
bool offen(const automat& a) { return a.bilder().gezeigt(a.einstellungen.fenster_bg); }

// x is the offset along the slider, 0 to 200; the label rides 34 above the knob. With vol 30,
// frame_offen passes x 60, so the knob stands at 210 + 60 = 270 under the text "30%".
void knopf_setzen(automat& a, bild_nr knopf, bild_nr label, float y, double wert, double x) {
    a.bilder().platziere(knopf, regler_x + static_cast<float>(x), y);
    a.bilder().platziere(label, regler_x + static_cast<float>(x), y - 34);
    char text[400];  // the widest number in fixed notation, and its "%"
    // One char is held back from the number so that the "%" at index n has room even if the number
    // fills the rest.
    const size_t n = zahl_schreiben(std::span<char>(text, sizeof text - 1), wert).size();
    text[n] = '%';
    a.bilder().setze_text(label, std::string_view(text, n + 1));
}

// Frame 2: while the flag is down the window stays closed.
void frame_geschlossen(automat& a, clip& c) {
    // The jump repeats frames 1 and 2; without it the clip runs on into its opening frames.
    if (a.windows_einstellungen == 0) c.springe(1);
}

// Frame 8: open; the knobs and labels follow the fields.
void frame_offen(automat& a, clip&) {
    einstellungsfenster& f = a.einstellungen;
    // Percent 0..100 is doubled to cover the slider's length of 200.
    knopf_setzen(a, f.head, f.txtTF, regler_y, a.vol, runden(2 * a.vol));
    const double quote = static_cast<double>(int32_t{a.auszahlquote});
    knopf_setzen(a, f.head2, f.txtTF2, regler2_y, quote, runden(2 * quote));
}

// Frame 9: while the flag is up the window stays open.
void frame_halten(automat& a, clip& c) {
    // Any value but 1 lets the clip run on past 9 into its closing frames.
    if (a.windows_einstellungen == 1) c.springe(8);
}

constexpr frame_aktion fenster_programm[] = {
    {2, frame_geschlossen}, {8, frame_offen}, {9, frame_halten}};

// The master-volume clip: on its first frame, the level of all sound from vol.
void volume_frame_1(automat& a, clip&) { a.toene().gesamtlautstaerke(a.vol); }
constexpr frame_aktion volume_programm[] = {{1, volume_frame_1}};

void ziehen(automat& a, bool zweiter, double x) {
    einstellungsfenster& f = a.einstellungen;
    // A pointer beyond an end holds the knob there: x 250 becomes 200 and the value 100, x -10
    // becomes 0 and the value 0. The knob is drawn at the pointer's place, not at the rounded
    // value's; the next pass of frame 8 settles it.
    const double knopf = std::clamp(x, 0.0, regler_laenge);
    const double wert = runden(knopf / 2);
    if (zweiter) {
        a.auszahlquote = wert;
        knopf_setzen(a, f.head2, f.txtTF2, regler2_y, wert, knopf);
    } else {
        // The sound level is not touched here; volume_frame_1 hands vol on when its clip comes to
        // frame 1.
        a.vol = wert;
        knopf_setzen(a, f.head, f.txtTF, regler_y, wert, knopf);
    }
}

constexpr klick_handler handler[] = {
    {"rssClick_close", rssClick_close},
    {"rssClick_restart", rssClick_restart},
    {"rssClick_full_screen", rssClick_full_screen},
    {"rssClick_exit", rssClick_exit},
};

void nichts(automat&, double) {}
// The background cannot tell which slider is meant, so both get the move, and the one whose drag
// flag is down ignores it.
void beide_bewegen(automat& a, double x) {
    onSliderMove(a, x);
    onSliderMove2(a, x);
}

// Press on a knob starts its drag; moves over its slider or the window's
// background set the value; a release over these (or the close control) ends both drags.
constexpr zeiger_steuerung zeiger[] = {
    {"slider.head", initDrag, onSliderMove, terminateDrag},
    {"slider2.head", initDrag2, onSliderMove2, terminateDrag},
    {"slider", nichts, onSliderMove, terminateDrag},
    {"slider2", nichts, onSliderMove2, terminateDrag},
    {"fenster_bg", nichts, beide_bewegen, terminateDrag},
    {"rss_close", nichts, nichts, terminateDrag},
};

}  // namespace

std::span<const zeiger_steuerung> zeiger_steuerungen() { return zeiger; }

void einstellungen_aufbau(automat& a) {
    einstellungsfenster& f = a.einstellungen;
    szene& s = a.bilder();
    // Made before the parts, because als_teil below needs its number.
    f.fenster = a.generateMCByString(bild_id("_fenster_einstellungen"));
    s.platziere(f.fenster, fenster_x, fenster_y);
    struct teil {
        bild_nr einstellungsfenster::*feld;
        asset_id asset;
        float x, y;
    };
    // Rows stand in build order: the background first, each knob after its slider. Both sliders
    // use the assets head and txtTF, so the member pointer, not the asset, keeps the two pictures
    // apart.
    static constexpr teil teile[] = {
        {&einstellungsfenster::fenster_bg, bild_id("fenster_bg"), fenster_x, fenster_y},
        {&einstellungsfenster::rss_close, bild_id("rss_close"), fenster_x + 430, fenster_y + 20},
        {&einstellungsfenster::slider, bild_id("slider"), regler_x, regler_y},
        {&einstellungsfenster::slider2, bild_id("slider2"), regler_x, regler2_y},
        {&einstellungsfenster::head, bild_id("head"), regler_x, regler_y},
        {&einstellungsfenster::txtTF, bild_id("txtTF"), regler_x, regler_y - 34},
        {&einstellungsfenster::head2, bild_id("head"), regler_x, regler2_y},
        {&einstellungsfenster::txtTF2, bild_id("txtTF"), regler_x, regler2_y - 34},
        {&einstellungsfenster::rss_full_screen, bild_id("rss_full_screen"), fenster_x + 60, fenster_y + 420},
        {&einstellungsfenster::rss_restart, bild_id("rss_restart"), fenster_x + 60, fenster_y + 500},
        {&einstellungsfenster::btn_exit, bild_id("btn_exit"), fenster_x + 280, fenster_y + 500},
    };
    for (const teil& t : teile) {
        const bild_nr nr = a.generateMCByString(t.asset);
        s.platziere(nr, t.x, t.y);
        s.als_teil(nr, f.fenster, fenster_offen_von, fenster_offen_bis);
        f.*t.feld = nr;
    }
}

void rssClick_close(automat& a) {
    if (!offen(a)) return;
    a.windows_einstellungen = 0;
    a.toene().spiele(klang::close_sound);
}

void rssClick_restart(automat& a) {
    if (!offen(a)) return;
    a.restart = 1;
    a.windows_einstellungen = 0;
    a.toene().spiele(klang::close_sound);
}

void rssClick_full_screen(automat& a) {
    if (!offen(a)) return;
    a.vollbild = a.vollbild == 0 ? 1 : 0;
    a.geraete().host.vollbild(a.vollbild == 1);
}

void rssClick_exit(automat& a) {
    if (offen(a)) a.geraete().host.beenden();
}

void initDrag(automat& a, double) {
    if (offen(a)) a.einstellungen.zieht = true;
}
void initDrag2(automat& a, double) {
    if (offen(a)) a.einstellungen.zieht2 = true;
}
void onSliderMove(automat& a, double x) {
    if (a.einstellungen.zieht && offen(a)) ziehen(a, false, x);
}
void onSliderMove2(automat& a, double x) {
    if (a.einstellungen.zieht2 && offen(a)) ziehen(a, true, x);
}
void terminateDrag(automat& a, double) {
    if (!offen(a)) return;
    // Both flags fall, since a release does not say which knob was held.
    a.einstellungen.zieht = false;
    a.einstellungen.zieht2 = false;
}

std::span<const klick_handler> einstellungen_handler() { return handler; }

clip_programm einstellungen_clip_programm(asset_id asset) {
    if (asset == bild_id("_fenster_einstellungen")) return fenster_programm;
    if (asset == bild_id("volume_6")) return volume_programm;
    return {};
}

}  // namespace glimmo
