/*
 * Turns a look and a frame state into a finished picture. male makes a clear canvas of the look's
 * size and picks one painter by the look's form; the painter derives its shades from the base
 * colour, mostly by whether the frame is lit, and lays its shapes from back to front. Lettering
 * goes through beschrifte, which has the text set to fit a box, places it with text_platz and lays
 * it on top. No canvas is kept between calls, so every frame is painted from scratch; only the
 * font object passed in carries state, its opened fonts.
 */
#include "platform/sdl/maler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace glimmo::sdl {

namespace {

constexpr farbe schwarz{0, 0, 0}, weiss{255, 255, 255}, chrom{200, 204, 216}, elfenbein{236, 230, 212};

float fl(int v) { return static_cast<float>(v); }

// The colours of a lamp, dark or lit: lit is clearly brighter and carries a highlight.
struct lampenfarben {
    farbe oben, unten, rand, text;
};

// Lit, the lettering is darker than the body; dark, it is brighter, so it stands out both ways. A
// base channel of 200 gives top 230, bottom 200, rim 244 and text 44 when lit, and 60, 36, 110 and
// 140 when dark.
lampenfarben farben(farbe g, bool hell) {
    if (hell) return {aufhellen(g, 0.55f), g, aufhellen(g, 0.8f), mische(g, schwarz, 0.78f)};
    return {mische(g, schwarz, 0.70f), mische(g, schwarz, 0.82f), mische(g, schwarz, 0.45f),
            mische(g, schwarz, 0.30f)};
}

// Text centred on the box (x, y, b, h).
void beschrifte(leinwand& l, schrift& s, std::string_view t, farbe f, float x, float y, float b, float h,
                bool fett = true) {
    if (t.empty()) return;
    const gesetzt w = s.setze(t, f, static_cast<int>(b), static_cast<int>(h), fett);
    // Text without ink, such as spaces alone, leaves nothing to lay. Past this point text_platz
    // returns whole numbers, so the casts below drop no fraction.
    if (w.bild.inhalt().leer()) return;
    const punkt p = text_platz(w, x, y, b, h);
    l.lege_bild(w.bild, static_cast<int>(p.x), static_cast<int>(p.y));
}

// A highlight that fades downward, from 12 to 44 percent of the height and across 76 percent of
// the width. Callers paint it before the lettering, which would otherwise be veiled by it.
void glanz(leinwand& l, float x, float y, float b, float h) {
    l.ellipse(x + b / 2, y + h * 0.28f, b * 0.38f, h * 0.16f, farbe{255, 255, 255, 110},
              farbe{255, 255, 255, 20});
}

void lampe(leinwand& l, const aussehen& a, bool hell, schrift& s) {
    const float b = fl(a.breite), h = fl(a.hoehe);
    const lampenfarben c = farben(a.grund, hell);
    const float radius = std::min(b, h) * 0.35f;
    // The inset of one pixel leaves room for the soft outer edge, which would be cut off at the
    // canvas border.
    l.rundrechteck(1, 1, b - 2, h - 2, radius, c.oben, c.unten);
    l.rundrahmen(1, 1, b - 2, h - 2, radius, 2, c.rand);
    if (hell) glanz(l, 1, 1, b - 2, h - 2);
    beschrifte(l, s, a.text, c.text, 6, 4, b - 12, h - 8);
}

void rund(leinwand& l, const aussehen& a, bool hell) {
    // Half the size less one pixel, with the centre at rx + 1: a width of 40 gives rx 19 and
    // centre 20, so the shape spans 1 to 39.
    const float rx = fl(a.breite) / 2 - 1, ry = fl(a.hoehe) / 2 - 1;
    const lampenfarben c = farben(a.grund, hell);
    l.ellipse(rx + 1, ry + 1, rx, ry, c.oben, c.unten);
    l.ring(rx + 1, ry + 1, rx, ry, 2.5f, c.rand);
    if (hell) l.ellipse(rx + 1, ry * 0.6f, rx * 0.5f, ry * 0.28f, farbe{255, 255, 255, 120}, farbe{255, 255, 255, 30});
}

void blitz(leinwand& l, const aussehen& a, bool hell) {
    const float b = fl(a.breite), h = fl(a.hoehe);
    const lampenfarben c = farben(a.grund, hell);
    // Corners are given as fractions of the size, so the figure stretches with the look.
    auto p = [&](float x, float y) { return punkt{x * b, y * h}; };
    l.vieleck({p(0.62f, 0.02f), p(0.12f, 0.56f), p(0.46f, 0.56f), p(0.30f, 0.98f), p(0.90f, 0.40f),
               p(0.54f, 0.40f), p(0.78f, 0.02f)},
              c.rand);
    // A smaller outline over the first one; what stays uncovered of the first forms the rim, so
    // the order matters.
    l.vieleck({p(0.60f, 0.08f), p(0.22f, 0.51f), p(0.53f, 0.51f), p(0.40f, 0.84f), p(0.80f, 0.45f),
               p(0.47f, 0.45f), p(0.68f, 0.08f)},
              hell ? aufhellen(a.grund, 0.6f) : c.oben);
}

void pfeil(leinwand& l, const aussehen& a, bool hell, bool nach_unten) {
    const float b = fl(a.breite), h = fl(a.hoehe);
    const lampenfarben c = farben(a.grund, hell);
    if (nach_unten) {
        l.vieleck({{2, 2}, {b - 2, 2}, {b / 2, h - 2}}, c.rand);
        l.vieleck({{8, 5}, {b - 8, 5}, {b / 2, h - 8}}, hell ? aufhellen(a.grund, 0.3f) : c.oben);
    } else {
        // Two strokes meeting at the top centre. They have no separate rim, so unlit they take the
        // rim shade instead of the much darker body shade.
        const farbe f = hell ? aufhellen(a.grund, 0.4f) : c.rand;
        l.linie({b * 0.2f, h * 0.8f}, {b / 2, h * 0.2f}, h * 0.22f, f);
        l.linie({b / 2, h * 0.2f}, {b * 0.8f, h * 0.8f}, h * 0.22f, f);
    }
}

void rahmen(leinwand& l, const aussehen& a, bool hell) {
    const float b = fl(a.breite), h = fl(a.hoehe);
    if (hell) {
        // A translucent band 8 wide goes down first. The bright one covers it from 2 to 6 pixels
        // in, so a glow of 2 pixels shows on both sides; the inside of the frame stays clear.
        l.rundrahmen(0, 0, b, h, 16, 8, farbe{a.grund.r, a.grund.g, a.grund.b, 140});
        l.rundrahmen(2, 2, b - 4, h - 4, 14, 4, aufhellen(a.grund, 0.6f));
    } else {
        l.rundrahmen(1, 1, b - 2, h - 2, 15, 5, mische(a.grund, schwarz, 0.45f));
    }
}

void tafel(leinwand& l, const aussehen& a, bool hell, schrift& s) {
    const float b = fl(a.breite), h = fl(a.hoehe);
    const lampenfarben c = farben(a.grund, hell);
    l.rundrechteck(1, 1, b - 2, h - 2, 10, c.oben, c.unten);
    l.rundrahmen(1, 1, b - 2, h - 2, 10, 3, hell ? weiss : mische(chrom, schwarz, 0.5f));
    // Unlike a lamp, the panel is lettered in white when lit, and in the base colour darkened by a
    // fifth when not.
    beschrifte(l, s, a.text, hell ? weiss : mische(a.grund, schwarz, 0.2f), 10, 8, b - 20, h - 16);
}

void medaillon(leinwand& l, const aussehen& a, bool hell) {
    const float b = fl(a.breite), h = fl(a.hoehe);
    const float cx = b / 2, cy = h / 2;
    l.ellipse(cx, cy, cx - 2, cy - 2, aufhellen(a.grund, hell ? 0.5f : 0.1f), mische(a.grund, schwarz, 0.5f));
    l.ring(cx, cy, cx - 2, cy - 2, 5, farbe{255, 206, 84});
    std::vector<punkt> stern;  // a five-pointed star
    for (int i = 0; i < 10; ++i) {
        // Starts at -90 degrees, which points up because y grows downward, and moves on by 36
        // degrees a corner.
        const float w = -std::numbers::pi_v<float> / 2 + fl(i) * std::numbers::pi_v<float> / 5;
        // Even corners are tips, odd ones notches: a height of 100 gives radii of 36 and about 15.
        // The factor 1.1 below widens the star a little.
        const float r = (i % 2 ? 0.42f : 1.0f) * (h / 2 - 14);
        stern.push_back({cx + std::cos(w) * r * 1.1f, cy + std::sin(w) * r});
    }
    l.vieleck(stern, farbe{255, 236, 150});
}

void anzeige(leinwand& l, const aussehen& a) {
    const float b = fl(a.breite), h = fl(a.hoehe);
    l.rundrechteck(0, 0, b, h, 10, mische(chrom, schwarz, 0.3f), mische(chrom, schwarz, 0.7f));
    l.rundrechteck(5, 5, b - 10, h - 10, 7, farbe{14, 10, 12}, farbe{6, 4, 6});
    l.rundrahmen(5, 5, b - 10, h - 10, 7, 2, mische(a.grund, schwarz, 0.5f));
}

// A seven-segment digit: the segments a to g as hexagons.
void ziffer(leinwand& l, const aussehen& a, std::string_view text) {
    static constexpr std::array<uint8_t, 10> segmente = {0x3f, 0x06, 0x5b, 0x4f, 0x66,
                                                         0x6d, 0x7d, 0x07, 0x7f, 0x6f};
    // Just the first character counts; if it is no digit, or there is none, the canvas stays
    // clear.
    if (text.empty() || text[0] < '0' || text[0] > '9') return;
    const uint8_t an = segmente[static_cast<size_t>(text[0] - '0')];
    const float b = fl(a.breite), h = fl(a.hoehe);
    // t is the thickness of a segment, r half of it, and m the distance its points keep from the
    // corners where segments meet. A width of 20 gives 4, 2 and 0.6.
    const float t = std::max(2.0f, b * 0.2f), r = t / 2, m = t * 0.15f;
    // These are the centre lines of the segments, set in by r + 1 so that their full thickness
    // stays on the canvas. y1 is the middle line and y2 the bottom one.
    const float x0 = r + 1, x1 = b - r - 1, y0 = r + 1, y2 = h - r - 1, y1 = (y0 + y2) / 2;
    auto waagrecht = [&](float y) {
        return std::vector<punkt>{{x0 + m, y}, {x0 + r + m, y - r}, {x1 - r - m, y - r}, {x1 - m, y},
                                  {x1 - r - m, y + r}, {x0 + r + m, y + r}};
    };
    auto senkrecht = [&](float x, float ya, float yb) {
        return std::vector<punkt>{{x, ya + m}, {x + r, ya + r + m}, {x + r, yb - r - m}, {x, yb - m},
                                  {x - r, yb - r - m}, {x - r, ya + r + m}};
    };
    // The position in this array is the bit number tested below, so the order must agree with the
    // table: top, upper right, lower right, bottom, lower left, upper left, middle.
    const std::array<std::vector<punkt>, 7> seg = {waagrecht(y0),          senkrecht(x1, y0, y1),
                                                   senkrecht(x1, y1, y2),  waagrecht(y2),
                                                   senkrecht(x0, y1, y2),  senkrecht(x0, y0, y1),
                                                   waagrecht(y1)};
    for (size_t i = 0; i < seg.size(); ++i)
        if (an & (1u << i)) l.vieleck(seg[i], a.grund);
}

void symbol(leinwand& l, const aussehen& a, bool hell, schrift& s) {
    const float b = fl(a.breite), h = fl(a.hoehe);
    const farbe oben = hell ? farbe{255, 253, 240} : mische(elfenbein, schwarz, 0.25f);
    const farbe unten = hell ? farbe{255, 240, 190} : mische(elfenbein, schwarz, 0.40f);
    l.rundrechteck(2, 2, b - 4, h - 4, 8, oben, unten);
    // The sun shares the tile but returns before the lettering, so its text is not painted.
    if (a.f == form::sonne) {
        const float cx = b / 2, cy = h / 2, r = h * 0.26f;
        const farbe strahl = hell ? farbe{255, 170, 0} : farbe{190, 120, 20};
        for (int i = 0; i < 12; ++i) {
            const float w = fl(i) * std::numbers::pi_v<float> / 6;
            // Each ray is a triangle standing on the disc's edge with its tip at 1.75 r, which is
            // 0.455 of the height and so just short of the upper and lower border. The disc is
            // painted afterwards and hides the bases.
            const float w1 = w - 0.14f, w2 = w + 0.14f, ra = r * 1.75f;
            l.vieleck({{cx + std::cos(w1) * r, cy + std::sin(w1) * r},
                       {cx + std::cos(w) * ra, cy + std::sin(w) * ra},
                       {cx + std::cos(w2) * r, cy + std::sin(w2) * r}},
                      strahl);
        }
        l.ellipse(cx, cy, r, r, hell ? farbe{255, 250, 120} : farbe{220, 190, 60},
                  hell ? farbe{255, 190, 0} : farbe{190, 140, 20});
        return;
    }
    const farbe ziffern = hell ? aufhellen(a.grund, -0.05f) : mische(a.grund, schwarz, 0.3f);
    beschrifte(l, s, a.text, ziffern, 8, 6, b - 16, h - 12);
}

void walzen_lauf(leinwand& l, const aussehen& a) {
    const float b = fl(a.breite), h = fl(a.hoehe);
    const farbe mitte = aufhellen(a.grund, 0.25f), rand = mische(a.grund, schwarz, 0.55f);
    // Two halves with mirrored gradients, since one fill can run between two colours only: dark at
    // top and bottom, bright where they meet.
    l.rundrechteck(0, 0, b, h / 2, 0, rand, mitte);
    l.rundrechteck(0, h / 2, b, h / 2, 0, mitte, rand);
    for (int i = 0; i < 9; ++i) {  // streaks of symbols rushing past
        // The nine streaks start at 8 to 92 percent of the height, 10.5 percent apart.
        const float y = h * (0.08f + 0.105f * fl(i));
        l.rundrechteck(b * 0.16f, y, b * 0.68f, 5, 2.5f, farbe{255, 255, 255, 70}, farbe{255, 255, 255, 25});
    }
}

// The reel window: a rim of 6 across and 10 above and below, three openings
// 6 apart between them.
void walzen_fenster(leinwand& l, const aussehen& a) {
    constexpr float rand_x = 6, rand_y = 10, luecke = 6;
    const float b = fl(a.breite), h = fl(a.hoehe);
    const farbe hell = aufhellen(a.grund, 0.5f), tief = mische(a.grund, schwarz, 0.4f);
    l.rundrahmen(0, 0, b, h, 12, rand_x, hell);
    // The frame above is 6 thick on all sides; this strip and the next bring top and bottom to 10.
    // They run from 4 to 10 pixels in, overlapping the frame by 2 so that no seam shows.
    l.rundrechteck(rand_x - 2, rand_x - 2, b - 2 * rand_x + 4, rand_y - rand_x + 2, 0, hell, hell);
    l.rundrechteck(rand_x - 2, h - rand_y, b - 2 * rand_x + 4, rand_y - rand_x + 2, 0, hell, hell);
    l.rundrahmen(0, 0, b, h, 12, 2, tief);
    // The width left for one opening. At a width of 324 it is (324 - 12 - 12) / 3 = 100, which
    // puts the bars at 106 and 212. Nothing is painted in the openings, so they stay clear.
    const float walze = (b - 2 * rand_x - 2 * luecke) / 3;
    for (int k = 1; k <= 2; ++k) {
        const float x = rand_x + fl(k) * walze + fl(k - 1) * luecke;
        l.rundrechteck(x, rand_y - 2, luecke, h - 2 * rand_y + 4, 2, hell, tief);
    }
}

void knopf(leinwand& l, const aussehen& a, bool hell, schrift& s) {
    const float b = fl(a.breite), h = fl(a.hoehe);
    l.rundrechteck(0, 4, b, h - 4, 18, farbe{20, 20, 26}, farbe{10, 10, 14});  // shadow
    const farbe oben = hell ? aufhellen(a.grund, 0.5f) : mische(a.grund, schwarz, 0.55f);
    const farbe unten = hell ? a.grund : mische(a.grund, schwarz, 0.72f);
    // The cap ends 8 pixels above the bottom while the shadow reaches it, so a dark lip shows
    // below the cap.
    l.rundrechteck(3, 2, b - 6, h - 10, 16, oben, unten);
    l.rundrahmen(3, 2, b - 6, h - 10, 16, 3, hell ? weiss : mische(chrom, schwarz, 0.45f));
    if (hell) glanz(l, 3, 2, b - 6, h - 10);
    const farbe text = hell ? mische(a.grund, schwarz, 0.8f) : mische(weiss, schwarz, 0.25f);
    // The text gets the band from 30 to 60 percent of the height, close to the middle of the cap.
    beschrifte(l, s, a.text, text, 12, h * 0.3f, b - 24, h * 0.3f);
}

void zahnrad(leinwand& l, const aussehen& a, bool hell) {
    const float b = fl(a.breite), h = fl(a.hoehe);
    const float cx = b / 2, cy = h / 2, ra = std::min(cx, cy) - 2, ri = ra * 0.74f;
    const farbe f = hell ? aufhellen(a.grund, 0.5f) : a.grund;
    l.rundrechteck(0, 0, b, h, 14, mische(a.grund, schwarz, 0.55f), mische(a.grund, schwarz, 0.75f));
    std::vector<punkt> rad;
    constexpr int zaehne = 8;
    for (int i = 0; i < zaehne * 4; ++i) {
        const float w = fl(i) * std::numbers::pi_v<float> * 2 / (zaehne * 4);
        // Four corners make one tooth, two on the outer radius and two on the inner, so 8 teeth
        // take 32 corners of 11.25 degrees each.
        const float r = (i % 4 < 2 ? ra : ri) * 0.8f;
        rad.push_back({cx + std::cos(w) * r, cy + std::sin(w) * r});
    }
    l.vieleck(rad, f);
    l.ellipse(cx, cy, ri * 0.62f, ri * 0.62f, aufhellen(f, 0.2f), f);
    // The hole is painted in a dark shade like the plate's, because lege can add colour but not
    // clear a pixel.
    l.ellipse(cx, cy, ri * 0.3f, ri * 0.3f, mische(a.grund, schwarz, 0.7f), mische(a.grund, schwarz, 0.7f));
}

void fenster(leinwand& l, const aussehen& a, const frame_bild& fb, schrift& s) {
    const float b = fl(a.breite), h = fl(a.hoehe);
    const float k = std::clamp(fb.offen, 0.0f, 1.0f);
    // The window grows from its centre: at a width of 200 and k 0.5 it is 100 wide and starts at x
    // 50. The corner radius shrinks along with it.
    const float fb_ = b * k, fh = h * k, x = (b - fb_) / 2, y = (h - fh) / 2;
    l.rundrechteck(x, y, fb_, fh, 18 * k, aufhellen(a.grund, 0.15f), mische(a.grund, schwarz, 0.4f));
    l.rundrahmen(x, y, fb_, fh, 18 * k, 4, mische(chrom, a.grund, 0.3f));
    // From here on k is 1 and x and y are 0, so the fixed positions below fit the full window.
    if (k < 1) return;  // opening or closing: no lettering yet
    if (a.frames == ablauf::kreisen) {
        // The title on top, the spinner at the bottom (from 52 px above the
        // bottom edge, 30 around), the band from y 60 to 124 kept for a status text.
        beschrifte(l, s, a.text, weiss, 20, 14, b - 40, 40);
        for (int i = 0; i < 12; ++i) {
            const float w = fl(i) * std::numbers::pi_v<float> / 6;
            // The dot numbered like the phase comes out white and the following ones fade toward
            // the base colour: at phase 3, dot 3 gets 0, dot 4 gets 1/12 and dot 2 gets 11/12.
            // Adding 12 keeps the remainder from going negative as long as the phase is at most
            // 12.
            const float an = fl((i - fb.phase + 12) % 12) / 12.0f;
            l.ellipse(b / 2 + std::cos(w) * 30, h - 52 + std::sin(w) * 30, 6, 6,
                      mische(weiss, a.grund, an), mische(weiss, a.grund, an));
        }
        return;
    }
    if (!a.text.empty()) {
        // The title bar, 64 high, is laid just when there is a title; the text box lies within it.
        l.rundrechteck(x + 4, y + 4, b - 8, 64, 15, aufhellen(a.grund, 0.3f), aufhellen(a.grund, 0.1f));
        beschrifte(l, s, a.text, weiss, 24, 14, b - 48, 44);
    }
}

// A slider: its track at the height of its knob's middle (the knob stands at
// the slider's top), the scale under it, the caption below.
void regler(leinwand& l, const aussehen& a, schrift& s) {
    const float b = fl(a.breite), h = fl(a.hoehe);
    const float y = 20;
    beschrifte(l, s, a.text, weiss, 20, y + 20, b - 40, h - y - 22, false);
    l.rundrechteck(14, y - 6, b - 28, 12, 6, farbe{20, 24, 40}, farbe{40, 44, 60});
    l.rundrechteck(20, y - 3, b - 40, 6, 3, a.grund, mische(a.grund, schwarz, 0.3f));
    // Five marks whose ends match those of the coloured track: at a width of 240 they stand at 20,
    // 70, 120, 170 and 220.
    for (int i = 0; i <= 4; ++i) l.linie({20 + fl(i) * (b - 40) / 4, y + 10}, {20 + fl(i) * (b - 40) / 4, y + 16}, 2, chrom);
}

void knauf(leinwand& l, const aussehen& a) {
    // The smaller side sets the radius and the circle sits at the top left, so a box that is not
    // square keeps a clear strip at the right or the bottom.
    const float r = std::min(fl(a.breite), fl(a.hoehe)) / 2 - 1;
    l.ellipse(r + 1, r + 1, r, r, a.grund, mische(a.grund, schwarz, 0.35f));
    l.ring(r + 1, r + 1, r, r, 3, mische(chrom, schwarz, 0.3f));
}

void schaltflaeche(leinwand& l, const aussehen& a, schrift& s) {
    const float b = fl(a.breite), h = fl(a.hoehe);
    l.rundrechteck(1, 1, b - 2, h - 2, 14, aufhellen(a.grund, 0.3f), mische(a.grund, schwarz, 0.3f));
    l.rundrahmen(1, 1, b - 2, h - 2, 14, 2, aufhellen(a.grund, 0.6f));
    beschrifte(l, s, a.text, weiss, 14, 10, b - 28, h - 20);
}

void schliessen(leinwand& l, const aussehen& a) {
    const float b = fl(a.breite), h = fl(a.hoehe);
    l.ellipse(b / 2, h / 2, b / 2 - 1, h / 2 - 1, aufhellen(a.grund, 0.2f), mische(a.grund, schwarz, 0.3f));
    l.linie({b * 0.32f, h * 0.32f}, {b * 0.68f, h * 0.68f}, b * 0.1f, weiss);
    l.linie({b * 0.68f, h * 0.32f}, {b * 0.32f, h * 0.68f}, b * 0.1f, weiss);
}

}  // namespace

punkt text_platz(const gesetzt& w, float x, float y, float b, float h) {
    const rechteck r = w.bild.inhalt();
    if (r.leer()) return {x, y};
    // The height of the ink above the baseline. The minimum covers text that ends above it, such
    // as a dash, and the maximum covers ink lying wholly below it.
    const int hoch = std::max(1, std::min(w.grundlinie, r.y + r.h) - r.y);
    // The offset of the ink within its picture is taken off again. With ink from row 4 to 20,
    // baseline 16 and a box 30 high at y 0, hoch is 12 and the result 9 - 4 = 5, which puts the
    // ink's top at 9 and the baseline at 21.
    return {static_cast<float>(std::lround(x + (b - fl(r.b)) / 2) - r.x),
            static_cast<float>(std::lround(y + (h - fl(hoch)) / 2) - r.y)};
}

bool zeigt_nichts(const aussehen& a, const frame_bild& fb) { return a.f == form::leer || !fb.sichtbar; }

leinwand male(const aussehen& a, const frame_bild& fb, schrift& s) {
    if (zeigt_nichts(a, fb)) return leinwand(a.breite, a.hoehe);
    leinwand l(a.breite, a.hoehe);
    const float b = fl(a.breite), h = fl(a.hoehe);
    const bool hell = fb.hell;
    // There is no default branch: a form without a case here would give a clear picture.
    switch (a.f) {
    case form::leer: break;
    case form::lampe: lampe(l, a, hell, s); break;
    case form::kreis:
    case form::oval: rund(l, a, hell); break;
    case form::blitz: blitz(l, a, hell); break;
    case form::pfeil_unten: pfeil(l, a, hell, true); break;
    case form::pfeil_oben: pfeil(l, a, hell, false); break;
    case form::rahmen: rahmen(l, a, hell); break;
    case form::tafel: tafel(l, a, hell, s); break;
    case form::schrift: beschrifte(l, s, a.text, hell ? aufhellen(a.grund, 0.5f) : a.grund, 0, 0, b, h); break;
    case form::flaeche: l.rundrechteck(0, 0, b, h, 8, a.grund, aufhellen(a.grund, 0.04f)); break;
    case form::raster:
        l.rundrechteck(0, 0, b, h, 12, farbe{24, 22, 34}, farbe{14, 12, 20});
        // Grid lines every 22 pixels from 16 on, ending short of the border: a width of 100 gets
        // them at 16, 38, 60 and 82.
        for (float x = 16; x < b - 8; x += 22) l.linie({x, 8}, {x, h - 8}, 1, mische(a.grund, schwarz, 0.5f));
        for (float y = 16; y < h - 8; y += 22) l.linie({8, y}, {b - 8, y}, 1, mische(a.grund, schwarz, 0.5f));
        break;
    case form::medaillon: medaillon(l, a, hell); break;
    case form::anzeige: anzeige(l, a); break;
    case form::ziffer: ziffer(l, a, a.text); break;
    case form::punkt: l.ellipse(b / 2, h / 2, b / 2, h / 2, a.grund, a.grund); break;
    case form::symbol:
    case form::sonne: symbol(l, a, hell, s); break;
    case form::walzen_lauf: walzen_lauf(l, a); break;
    case form::walzen_fenster: walzen_fenster(l, a); break;
    case form::knopf: knopf(l, a, hell, s); break;
    case form::zahnrad: zahnrad(l, a, hell); break;
    case form::fenster: fenster(l, a, fb, s); break;
    case form::regler: regler(l, a, s); break;
    case form::knauf: knauf(l, a); break;
    case form::schaltflaeche: schaltflaeche(l, a, s); break;
    case form::schliessen: schliessen(l, a); break;
    }
    return l;
}

}  // namespace glimmo::sdl
