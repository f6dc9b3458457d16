#include "platform/sdl/aussehen.h"

#include <array>
#include <cctype>

namespace glimmo::sdl {

namespace {

constexpr farbe gelb{255, 196, 40}, rot{232, 48, 48}, gruen{40, 196, 84}, blau{56, 120, 255},
    grau{170, 170, 182}, gold{255, 206, 84}, rosa{255, 120, 196}, lila{176, 80, 220},
    orange{255, 140, 32}, weiss{240, 240, 248}, tuerkis{64, 220, 230}, dunkel{10, 10, 16},
    fensterblau{36, 48, 92}, stahl{120, 128, 150};

// One family of names: the first row whose pattern fits a name (without its
// "_on") gives its look. The sizes of every picture live here and nowhere else.
// The sizes fit the face's arrangement: ladder lamps 92 x 56 in rows 68 apart,
// panels 28 x 56 beside them, mjs lamps 64 x 40, pot lamps 48 x 40 in rows 44
// apart. The reel area fits together: the window (312 x 300) has three openings
// of 96 at x 6, 108 and 210, from y 10 to 290; a reel background covers one
// (96 x 280); reels 1 and 3 hold four rows of 70, reel 2 three of 93. A slider
// is 240 wide with its track from x 20 to 220 at the height of its knob's middle:
// the knob (40) stands at the slider's x plus the knob's value 0 to 200, its top
// at the slider's top. A knob's label stands 34 above it, centred over it.
struct familie {
    std::string_view muster;
    form f;
    int16_t breite, hoehe;
    farbe grund;
    std::string_view text;  // "" takes the label the name carries
    ablauf frames = ablauf::fest;
    bool immer_hell = false;  // shown only lit (overlays without a base)
    textfeld feld = {};       // where the picture's own text goes
};

constexpr familie familien[] = {
    // clips that only run a loop of their own and show nothing
    {"volume_6", form::leer, 1, 1, {}, ""},
    {"gewinn_blinken_7", form::leer, 1, 1, {}, ""},
    {"lichtspiel_win_8", form::leer, 1, 1, {}, ""},
    {"knopf_start_blinken_9", form::leer, 1, 1, {}, ""},
    {"lichtspiel_sonderspiele_10", form::leer, 1, 1, {}, ""},
    {"risiko_automatik_11", form::leer, 1, 1, {}, ""},
    // panel buttons
    {"button_risiko_1", form::knopf, 128, 104, rot, "Risiko", ablauf::hell_2_3},
    {"button_start_3", form::knopf, 128, 104, gelb, "Start", ablauf::hell_ab_4},
    {"button_stop_5", form::knopf, 128, 104, blau, "Stopp", ablauf::hell_ab_4},
    {"button_start_automatik_4", form::knopf, 128, 104, gruen, "Automatik", ablauf::hell_2_bis_4},
    {"_button_set", form::zahnrad, 64, 64, stahl, ""},
    // settings window and its controls
    {"_fenster_einstellungen", form::fenster, 560, 660, fensterblau, "Einstellungen", ablauf::fenster},
    {"fenster_bg", form::fenster, 560, 660, fensterblau, "Einstellungen"},
    {"rss_close", form::schliessen, 52, 52, rot, ""},
    {"rss_restart", form::schaltflaeche, 200, 60, orange, "Neustart"},
    {"rss_full_screen", form::schaltflaeche, 200, 60, blau, "Vollbild"},
    {"btn_exit", form::schaltflaeche, 200, 60, rot, "Beenden"},
    {"slider", form::regler, 240, 72, tuerkis, "Lautstärke"},
    {"slider2", form::regler, 240, 72, gelb, "Auszahlquote"},
    {"head", form::knauf, 40, 40, weiss, ""},
    {"txtTF", form::leer, 40, 28, {}, "", ablauf::fest, false, {-40, 0, 120, 28, weiss}},
    // web windows
    {"fenster_laden", form::fenster, 420, 220, fensterblau, "Daten werden geladen", ablauf::kreisen, false,
     {20, 192, 380, 24, weiss}},
    {"fenster_fehler", form::fenster, 420, 220, {120, 24, 32}, "Fehler"},
    // their texts, placed by the core 40 px in from the windows' left edge; each
    // box keeps 20 px from the window's sides: the status lines between the
    // loading window's title and spinner, the error text under the title band
    {"text_laden", form::leer, 420, 28, {}, "", ablauf::fest, false, {-20, -18, 380, 60, weiss, 24}},
    {"text_fehler", form::leer, 420, 60, {}, "", ablauf::fest, false, {-20, 20, 380, 128, weiss, 24}},
    // ladders and the mjs arc
    {"a#mjs", form::lampe, 64, 40, blau, ""},
    {"a#_cent", form::lampe, 92, 56, gelb, ""},
    {"a#s", form::lampe, 92, 56, rot, ""},
    {"a#j", form::lampe, 92, 56, gruen, ""},
    {"a#", form::lampe, 92, 56, grau, ""},
    {"glimmo", form::lampe, 92, 56, rosa, "glimmo"},
    {"panel_gelb*", form::lampe, 28, 56, gelb, ""},
    {"panel_rot*", form::lampe, 28, 56, rot, ""},
    {"panel_green*", form::lampe, 28, 56, gruen, ""},
    {"sprung_#", form::pfeil_oben, 92, 32, gold, ""},
    // lamps around the reels
    {"blitz_#", form::blitz, 30, 40, gelb, ""},
    {"win_tafel_oben", form::tafel, 92, 56, lila, "Gewinn"},
    {"win_tafel*", form::tafel, 68, 96, lila, "Gewinn"},
    {"knopf_green", form::kreis, 40, 40, gruen, ""},
    {"knopf_start", form::kreis, 40, 40, orange, ""},
    {"knopf_rot", form::kreis, 40, 40, rot, ""},
    {"pfeil", form::pfeil_unten, 32, 24, weiss, ""},
    {"lady_mitte", form::medaillon, 96, 80, rosa, ""},
    {"lady_links", form::oval, 40, 56, rosa, ""},
    {"lady_rechts", form::oval, 40, 56, rosa, ""},
    {"logo_glimmo", form::lampe, 160, 40, gold, "glimmo"},
    {"freispiel*", form::lampe, 120, 32, orange, "Freispiel", ablauf::hell_2_3},
    {"start_automatik_1", form::lampe, 150, 32, tuerkis, "Nachstart aus", ablauf::fest, true},
    {"start_automatik_2", form::lampe, 150, 32, tuerkis, "Nachstart 1", ablauf::fest, true},
    {"start_automatik_3", form::lampe, 150, 32, tuerkis, "Nachstart 2", ablauf::fest, true},
    // series lamp
    {"serie_aus", form::kreis, 52, 52, grau, ""},
    {"serie_red", form::kreis, 52, 52, rot, "", ablauf::fest, true},
    {"serie_green", form::kreis, 52, 52, gruen, "", ablauf::fest, true},
    {"serie_blue", form::kreis, 52, 52, blau, "", ablauf::fest, true},
    // pots
    {"pot_jackpot", form::lampe, 48, 40, gold, "JP"},
    {"pot", form::lampe, 48, 40, orange, ""},
    {"raster", form::raster, 312, 272, stahl, ""},
    {"schrift_pot", form::schrift, 200, 44, gold, "POT"},
    // reel area
    {"bg_black", form::flaeche, 312, 300, dunkel, ""},
    {"walzen_display", form::walzen_fenster, 312, 300, stahl, ""},
    {"bg_*_red", form::walzen_lauf, 96, 280, rot, "", ablauf::fest, true},
    {"bg_*_green", form::walzen_lauf, 96, 280, gruen, "", ablauf::fest, true},
    {"bg_*_blue", form::walzen_lauf, 96, 280, blau, "", ablauf::fest, true},
    {"bg_*", form::walzen_lauf, 96, 280, grau, "", ablauf::fest, true},
    {"pot_m", form::sonne, 96, 93, gold, ""},
    {"pot_*", form::sonne, 96, 70, gold, ""},
    {"#_m", form::symbol, 96, 93, {}, ""},
    {"#_*", form::symbol, 96, 70, {}, ""},
    // digit displays: the digits stand on a row from y 24, 30 apart (the cent
    // digits 15), over the frames that lie beneath them from y 6
    {"display_jumbo", form::anzeige, 212, 68, rot, ""},
    {"display_coins", form::anzeige, 336, 68, gruen, ""},
    {"display_p", form::punkt, 8, 8, gelb, "", ablauf::fest, true},
    {"s_red_#", form::ziffer, 28, 44, {255, 48, 40}, "", ablauf::fest, true},
    {"s_green_#", form::ziffer, 28, 44, {64, 255, 96}, "", ablauf::fest, true},
    {"s_blue_#", form::ziffer, 28, 44, {80, 150, 255}, "", ablauf::fest, true},
    {"g#", form::ziffer, 28, 44, {120, 255, 120}, "", ablauf::fest, true},
    {"y#", form::ziffer, 14, 26, {255, 220, 64}, "", ablauf::fest, true},
};

// The colour of a reel value: each value of the strips has its own.
farbe wert_farbe(std::string_view wert) {
    struct eintrag {
        std::string_view wert;
        farbe f;
    };
    static constexpr eintrag farben[] = {
        {"20", {230, 110, 20}},  {"30", {200, 150, 0}},  {"40", {30, 150, 60}},
        {"60", {0, 140, 170}},   {"80", {40, 80, 210}},  {"120", {130, 60, 200}},
        {"160", {200, 40, 150}}, {"200", {210, 30, 40}},
    };
    for (const eintrag& e : farben)
        if (e.wert == wert) return e.f;
    return {90, 90, 100};
}

bool ziffer(char c) { return c >= '0' && c <= '9'; }

// The first run of digits in `s`, leading zeros dropped ("00" -> "0").
std::string zahl_in(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && !ziffer(s[i])) ++i;
    size_t j = i;
    while (j < s.size() && ziffer(s[j])) ++j;
    std::string_view z = s.substr(i, j - i);
    while (z.size() > 1 && z.front() == '0') z.remove_prefix(1);
    return std::string(z);
}

}  // namespace

bool passt(std::string_view muster, std::string_view name) {
    if (muster.empty()) return name.empty();
    const char m = muster.front();
    if (m == '*') {
        for (size_t k = 0; k <= name.size(); ++k)
            if (passt(muster.substr(1), name.substr(k))) return true;
        return false;
    }
    if (m == '#') {
        size_t k = 0;
        while (k < name.size() && ziffer(name[k])) ++k;
        for (; k > 0; --k)
            if (passt(muster.substr(1), name.substr(k))) return true;
        return false;
    }
    return !name.empty() && name.front() == m && passt(muster.substr(1), name.substr(1));
}

std::string_view ohne_on(std::string_view name) {
    constexpr std::string_view on = "_on";
    if (name.size() > on.size() && name.ends_with(on)) name.remove_suffix(on.size());
    return name;
}

std::string beschriftung(std::string_view name) {
    const std::string_view n = ohne_on(name);
    struct regel {
        std::string_view muster;
        std::string_view anhang;  // after the number
    };
    static constexpr regel regeln[] = {
        {"a#_cent", ""}, {"a#mjs", " mjs"}, {"a#s", " S"}, {"a#j", " J"}, {"a#", ""},
        {"s_red_#", ""}, {"s_green_#", ""}, {"s_blue_#", ""}, {"g#", ""}, {"y#", ""},
        {"#_o", ""},     {"#_u", ""},       {"#_m", ""},
    };
    for (const regel& r : regeln)
        if (passt(r.muster, n)) return zahl_in(n) + std::string(r.anhang);
    return {};
}

aussehen aussehen_fuer(std::string_view name) {
    const std::string_view n = ohne_on(name);
    const bool zwilling = n.size() != name.size();
    for (const familie& fam : familien) {
        if (!passt(fam.muster, n)) continue;
        aussehen a;
        a.f = fam.f;
        a.breite = fam.breite;
        a.hoehe = fam.hoehe;
        a.grund = fam.f == form::symbol ? wert_farbe(zahl_in(n)) : fam.grund;
        a.text = fam.text.empty() ? beschriftung(n) : std::string(fam.text);
        a.hell = zwilling || fam.immer_hell;
        a.frames = fam.frames;
        a.feld = fam.feld;
        return a;
    }
    aussehen a;  // a name no family knows: a plate with the name on it
    a.f = form::lampe;
    a.breite = 120;
    a.hoehe = 40;
    a.grund = grau;
    a.text = std::string(n);
    a.hell = zwilling;
    a.bekannt = false;
    return a;
}

frame_bild frame_von(const aussehen& a, int32_t frame, int32_t frames) {
    frame_bild b;
    b.hell = a.hell;
    switch (a.frames) {
    case ablauf::fest: break;
    case ablauf::hell_2_3: b.hell = frame == 2 || frame == 3; break;
    case ablauf::hell_ab_4: b.hell = frame >= 4; break;
    case ablauf::hell_2_bis_4: b.hell = frame >= 2 && frame <= 4; break;
    case ablauf::kreisen: {
        // open with its spinner turning while the loop stays on frames 7 and 8; the
        // frames after the loop close it, and the last shows nothing
        b.phase = static_cast<int16_t>((frame - 1) % 12);
        if (frame > 8) {
            const int32_t schritte = frames - 8;  // closing frames
            b.offen = static_cast<float>(frames - frame) / static_cast<float>(schritte);
            b.sichtbar = frame < frames;
        }
        break;
    }
    case ablauf::fenster: {
        // closed 1-2, opening 3-7, open 8-9, closing from 10 to the last
        if (frame <= 2) {
            b.sichtbar = false;
            b.offen = 0;
        } else if (frame <= 7) {
            b.offen = static_cast<float>(frame - 2) / 6.0f;
        } else if (frame >= 10) {
            const int32_t schritte = frames - 9;  // closing frames
            b.offen = static_cast<float>(frames - frame + 1) / static_cast<float>(schritte + 1);
        }
        break;
    }
    }
    return b;
}

}  // namespace glimmo::sdl
