// A small picture in memory (32-bit ARGB, straight alpha) with smooth-edged
// shapes, for painting the default looks once at start-up. No SDL.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/sdl/aussehen.h"

namespace glimmo::sdl {

struct punkt {
    float x = 0, y = 0;
};

struct rechteck {
    int x = 0, y = 0, b = 0, h = 0;
    bool leer() const { return b <= 0 || h <= 0; }
    bool enthaelt(float px, float py) const {
        return px >= static_cast<float>(x) && py >= static_cast<float>(y) &&
               px < static_cast<float>(x + b) && py < static_cast<float>(y + h);
    }
};

// A colour between `a` and `b` (t from 0 to 1).
farbe mische(farbe a, farbe b, float t);
// The colour lightened toward white (t > 0) or darkened toward black (t < 0).
farbe aufhellen(farbe f, float t);

class leinwand {
public:
    leinwand(int breite, int hoehe);

    int breite() const { return breite_; }
    int hoehe() const { return hoehe_; }
    // Pixels row by row, 0xAARRGGBB.
    const std::vector<uint32_t>& pixel() const { return pixel_; }
    std::vector<uint32_t>& pixel() { return pixel_; }

    // Lays colour `f` over pixel (x, y) with coverage `deckung` (0 to 1).
    void lege(int x, int y, farbe f, float deckung);

    // Filled shapes; a colour runs from `oben` at the shape's top to `unten` at its bottom.
    void rundrechteck(float x, float y, float b, float h, float radius, farbe oben, farbe unten);
    void ellipse(float cx, float cy, float rx, float ry, farbe oben, farbe unten);
    // Outlines of the same shapes, `dicke` wide, inside the given bounds.
    void rundrahmen(float x, float y, float b, float h, float radius, float dicke, farbe f);
    void ring(float cx, float cy, float rx, float ry, float dicke, farbe f);
    // A filled polygon (even-odd rule).
    void vieleck(std::initializer_list<punkt> ecken, farbe f);
    void vieleck(const std::vector<punkt>& ecken, farbe f);
    // A straight stroke with round ends.
    void linie(punkt a, punkt b, float dicke, farbe f);

    // Lays another picture over this one with its top-left corner at (x, y).
    void lege_bild(const leinwand& quelle, int x, int y);

    // The smallest rectangle holding every pixel that is not fully clear.
    rechteck inhalt() const;

private:
    template <class abstand_fn>
    void fuelle(float x0, float y0, float x1, float y1, farbe oben, farbe unten, abstand_fn abstand);

    int breite_, hoehe_;
    std::vector<uint32_t> pixel_;
};

}  // namespace glimmo::sdl
