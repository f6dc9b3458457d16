/*
 * Draws soft-edged shapes into a pixel buffer on the CPU. Rounded shapes, outlines and strokes
 * hand fuelle a function for the signed distance to their edge, negative inside, and fuelle turns
 * it into coverage at each pixel centre; polygons count sample points instead. Both routes, like
 * laying one picture over another, end in lege, which clips to the canvas and blends with what is
 * there. Later calls cover earlier ones, so a picture is built from back to front.
 */
#include "platform/sdl/leinwand.h"

#include <algorithm>
#include <cmath>

namespace glimmo::sdl {

namespace {

// Clamping comes before the rounding half is added, so the sum stays below 256 and fits the cast:
// 254.7 and 300 both become 255.
uint8_t kanal(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

// Signed distance to a rounded rectangle given by its centre and half sizes.
float abstand_rundrechteck(float px, float py, float cx, float cy, float hb, float hh, float r) {
    // qx and qy tell how far the point lies beyond the core left when the box shrinks by r. With
    // half sizes 10 and r 4, a point 10 right of the centre has qx 4 and qy -6, giving 4 - 4 = 0,
    // on the edge; the centre gives -6 - 4 = -10.
    const float qx = std::abs(px - cx) - hb + r;
    const float qy = std::abs(py - cy) - hh + r;
    const float aussen = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return aussen + std::min(std::max(qx, qy), 0.0f) - r;
}

// Approximate signed distance to an ellipse (the implicit form over its gradient).
float abstand_ellipse(float px, float py, float cx, float cy, float rx, float ry) {
    const float dx = px - cx, dy = py - cy;
    const float f = dx * dx / (rx * rx) + dy * dy / (ry * ry) - 1;
    const float g = std::hypot(2 * dx / (rx * rx), 2 * dy / (ry * ry));
    // At the centre the gradient is zero and the quotient would be infinite; the depth there is
    // the smaller radius.
    if (g < 1e-6f) return -std::min(rx, ry);
    return f / g;
}

}  // namespace

farbe mische(farbe a, farbe b, float t) {
    auto m = [t](uint8_t x, uint8_t y) {
        return kanal(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t);
    };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

farbe aufhellen(farbe f, float t) {
    const farbe ziel = t >= 0 ? farbe{255, 255, 255, f.a} : farbe{0, 0, 0, f.a};
    return mische(f, ziel, std::abs(t));
}

// Sizes below 1 become 1, and the buffer is sized from the members, which are declared before it
// and so are set first.
leinwand::leinwand(int breite, int hoehe)
    : breite_(std::max(breite, 1)), hoehe_(std::max(hoehe, 1)),
      pixel_(static_cast<size_t>(breite_) * static_cast<size_t>(hoehe_), 0u) {}

void leinwand::lege(int x, int y, farbe f, float deckung) {
    if (x < 0 || y < 0 || x >= breite_ || y >= hoehe_) return;
    const float sa = static_cast<float>(f.a) / 255.0f * std::clamp(deckung, 0.0f, 1.0f);
    // Leaving here also keeps oa above zero for the division below.
    if (sa <= 0) return;
    uint32_t& p = pixel_[static_cast<size_t>(y) * static_cast<size_t>(breite_) + static_cast<size_t>(x)];
    const float da = static_cast<float>(p >> 24) / 255.0f;
    const float oa = sa + da * (1 - sa);
    // Opaque white at coverage 0.5 over opaque black gives 127.5, stored as 128. Over a clear
    // pixel da is 0, so the colour comes through undimmed and the coverage ends up in the alpha
    // alone.
    auto kombi = [&](uint32_t d, uint8_t s) {
        return (static_cast<float>(s) * sa + static_cast<float>(d) * da * (1 - sa)) / oa;
    };
    const uint8_t r = kanal(kombi((p >> 16) & 0xff, f.r));
    const uint8_t g = kanal(kombi((p >> 8) & 0xff, f.g));
    const uint8_t b = kanal(kombi(p & 0xff, f.b));
    p = (uint32_t{kanal(oa * 255)} << 24) | (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
}

template <class abstand_fn>
void leinwand::fuelle(float x0, float y0, float x1, float y1, farbe oben, farbe unten,
                      abstand_fn abstand) {
    // Coverage reaches half a pixel past the edge, so a margin of one pixel is enough; a shape off
    // the canvas leaves the loops empty.
    const int ya = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    const int yb = std::min(hoehe_ - 1, static_cast<int>(std::ceil(y1)) + 1);
    const int xa = std::max(0, static_cast<int>(std::floor(x0)) - 1);
    const int xb = std::min(breite_ - 1, static_cast<int>(std::ceil(x1)) + 1);
    const float spanne = std::max(y1 - y0, 1.0f);
    for (int y = ya; y <= yb; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        const farbe f = mische(oben, unten, std::clamp((py - y0) / spanne, 0.0f, 1.0f));
        for (int x = xa; x <= xb; ++x) {
            const float d = abstand(static_cast<float>(x) + 0.5f, py);
            // A d of -0.5 covers the pixel fully, 0 covers half of it and 0.5 none.
            if (d < 0.5f) lege(x, y, f, std::clamp(0.5f - d, 0.0f, 1.0f));
        }
    }
}

void leinwand::rundrechteck(float x, float y, float b, float h, float radius, farbe oben, farbe unten) {
    const float r = std::min({radius, b / 2, h / 2});
    const float cx = x + b / 2, cy = y + h / 2;
    fuelle(x, y, x + b, y + h, oben, unten, [&](float px, float py) {
        return abstand_rundrechteck(px, py, cx, cy, b / 2, h / 2, r);
    });
}

void leinwand::ellipse(float cx, float cy, float rx, float ry, farbe oben, farbe unten) {
    fuelle(cx - rx, cy - ry, cx + rx, cy + ry, oben, unten,
           [&](float px, float py) { return abstand_ellipse(px, py, cx, cy, rx, ry); });
}

void leinwand::rundrahmen(float x, float y, float b, float h, float radius, float dicke, farbe f) {
    const float r = std::min({radius, b / 2, h / 2});
    const float cx = x + b / 2, cy = y + h / 2;
    fuelle(x, y, x + b, y + h, f, f, [&](float px, float py) {
        const float d = abstand_rundrechteck(px, py, cx, cy, b / 2, h / 2, r);
        // Folds the distance about the middle of the stroke, which runs inward from the edge: with
        // dicke 4, a d of 0 or -4 gives 0, and -2 gives -2.
        return std::abs(d + dicke / 2) - dicke / 2;
    });
}

void leinwand::ring(float cx, float cy, float rx, float ry, float dicke, farbe f) {
    fuelle(cx - rx, cy - ry, cx + rx, cy + ry, f, f, [&](float px, float py) {
        const float d = abstand_ellipse(px, py, cx, cy, rx, ry);
        return std::abs(d + dicke / 2) - dicke / 2;
    });
}

void leinwand::vieleck(std::initializer_list<punkt> ecken, farbe f) {
    vieleck(std::vector<punkt>(ecken), f);
}

void leinwand::vieleck(const std::vector<punkt>& e, farbe f) {
    if (e.size() < 3) return;
    float x0 = e[0].x, x1 = e[0].x, y0 = e[0].y, y1 = e[0].y;
    for (const punkt& p : e) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    auto innen = [&](float px, float py) {
        bool drin = false;
        // j trails i and starts at the last corner, which closes the outline without repeating the
        // first one.
        for (size_t i = 0, j = e.size() - 1; i < e.size(); j = i++) {
            // An edge counts if its ends lie on different sides of py, so a level edge drops out
            // before the division by its height.
            if ((e[i].y > py) != (e[j].y > py) &&
                px < (e[j].x - e[i].x) * (py - e[i].y) / (e[j].y - e[i].y) + e[i].x)
                drin = !drin;
        }
        return drin;
    };
    constexpr int n = 4;  // 4 x 4 samples a pixel
    for (int y = std::max(0, static_cast<int>(y0)); y <= std::min(hoehe_ - 1, static_cast<int>(y1)); ++y)
        for (int x = std::max(0, static_cast<int>(x0)); x <= std::min(breite_ - 1, static_cast<int>(x1)); ++x) {
            int treffer = 0;
            for (int sy = 0; sy < n; ++sy)
                for (int sx = 0; sx < n; ++sx)
                    treffer += innen(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / n,
                                     static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / n);
            if (treffer) lege(x, y, f, static_cast<float>(treffer) / (n * n));
        }
}

void leinwand::linie(punkt a, punkt b, float dicke, farbe f) {
    const float r = dicke / 2;
    fuelle(std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r,
           std::max(a.y, b.y) + r, f, f, [&](float px, float py) {
               const float vx = b.x - a.x, vy = b.y - a.y;
               const float l2 = vx * vx + vy * vy;
               // Clamping t to the segment makes the round ends, and a line of no length becomes a
               // dot. From (0, 0) to (10, 0), the point (13, 4) is measured to the far end: 5 - r.
               const float t = l2 > 0 ? std::clamp(((px - a.x) * vx + (py - a.y) * vy) / l2, 0.0f, 1.0f) : 0;
               return std::hypot(px - a.x - t * vx, py - a.y - t * vy) - r;
           });
}

void leinwand::lege_bild(const leinwand& q, int x, int y) {
    for (int j = 0; j < q.hoehe(); ++j)
        for (int i = 0; i < q.breite(); ++i) {
            const uint32_t p = q.pixel_[static_cast<size_t>(j) * static_cast<size_t>(q.breite_) + static_cast<size_t>(i)];
            if ((p >> 24) == 0) continue;
            lege(x + i, y + j,
                 farbe{static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p),
                       static_cast<uint8_t>(p >> 24)},
                 1.0f);
        }
}

rechteck leinwand::inhalt() const {
    int x0 = breite_, y0 = hoehe_, x1 = -1, y1 = -1;
    for (int y = 0; y < hoehe_; ++y)
        for (int x = 0; x < breite_; ++x)
            if (pixel_[static_cast<size_t>(y) * static_cast<size_t>(breite_) + static_cast<size_t>(x)] >> 24) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return {};
    // Both ends are inclusive, hence the + 1: ink in columns 3 to 5 is 3 wide.
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace glimmo::sdl
