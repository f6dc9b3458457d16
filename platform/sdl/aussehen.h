// The default look of every picture name: which shape, size, colour and label
// the game host paints for it when no picture file replaces it. Pure rules over
// names, no SDL: one table of name families holds every size and colour.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace glimmo::sdl {

struct farbe {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

// The shapes the painter knows.
enum class form : uint8_t {
    leer,            // nothing to see (clips that only run a loop)
    lampe,           // rounded lamp with its label
    kreis,           // round lamp
    oval,            // upright oval lamp
    blitz,           // lightning bolt
    pfeil_unten,     // arrow pointing down
    pfeil_oben,      // chevron pointing up
    rahmen,          // a frame around a lamp (section panels)
    tafel,           // board with lettering
    schrift,         // lettering only
    flaeche,         // a plain dark area
    raster,          // grid of the pot area
    medaillon,       // ornament in the upper middle
    anzeige,         // frame of a digit display
    ziffer,          // a digit glyph
    punkt,           // decimal point
    symbol,          // reel symbol: a value on a tile
    sonne,           // reel symbol: the sun
    walzen_lauf,     // spinning reel background
    walzen_fenster,  // frame over the three reels
    knopf,           // panel button
    zahnrad,         // settings button
    fenster,         // a window with its title
    regler,          // slider track with its caption
    knauf,           // slider knob
    schaltflaeche,   // button inside a window
    schliessen,      // close cross
};

// How the frames of a clip show: which are lit, which animate a window.
enum class ablauf : uint8_t {
    fest,          // every frame alike
    hell_2_3,      // frames 2 and 3 lit, the others dark
    hell_ab_4,     // frames from 4 on lit
    hell_2_bis_4,  // frames 2 to 4 lit
    fenster,       // 1-2 closed, 3-7 opening, 8-9 open, then closing
    kreisen,       // a spinner turning one step per frame; after frame 8 closing
};

// Where a picture's own text (a text field's) is set, relative to the picture's
// top-left corner, and in which colour; the box may reach beyond the picture.
// b == 0: over the whole picture. A field with a `zeilen` size sets its text as
// lines (wrapped between words) at up to that size, never below a readable
// floor; one without sets one line as large as fits.
struct textfeld {
    int16_t x = 0, y = 0, b = 0, h = 0;
    farbe f{240, 240, 248};
    int16_t zeilen = 0;
};

// The default look of one picture name.
struct aussehen {
    form f = form::leer;
    int16_t breite = 1, hoehe = 1;  // picture size in face pixels
    farbe grund;                    // the family's colour
    std::string text;               // label, caption or title ("" for none)
    bool hell = false;              // a lit twin ("_on") or a picture shown only lit
    ablauf frames = ablauf::fest;
    bool bekannt = true;            // false: no family knows the name
    textfeld feld;                  // where the picture's own text goes
};

// How one frame of a picture shows.
struct frame_bild {
    bool sichtbar = true;
    bool hell = false;
    float offen = 1;     // a window's opening, 0 to 1
    int16_t phase = 0;   // a spinner's step
    bool operator==(const frame_bild&) const = default;
};

// The look of a picture name; an unknown name gets a grey plate with its name.
aussehen aussehen_fuer(std::string_view name);

// How frame `frame` (from 1) of `frames` shows.
frame_bild frame_von(const aussehen& a, int32_t frame, int32_t frames);

// The label a name carries by itself: "a20_cent" -> "20", "a4s" -> "4 S",
// "a30j" -> "30 J", "a50mjs" -> "50 mjs", "s_red_7" -> "7", "40_u_on" -> "40";
// "" when the name carries none.
std::string beschriftung(std::string_view name);

// The name without the lit twin's "_on".
std::string_view ohne_on(std::string_view name);

// Matches a name against a family pattern: '#' stands for one or more digits,
// '*' for any run of characters, every other character for itself.
bool passt(std::string_view muster, std::string_view name);

}  // namespace glimmo::sdl
