// Text for the default looks, set in DejaVu Sans through SDL_ttf. Without the
// font every text comes out empty, and the looks keep their shapes only.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/sdl/leinwand.h"

struct _TTF_Font;

namespace glimmo::sdl {

// A set text: its picture and the row of its baseline.
struct gesetzt {
    leinwand bild{1, 1};
    int grundlinie = 0;
};

class schrift {
public:
    // Looks for DejaVu Sans under /usr/share/fonts.
    schrift();
    ~schrift();
    schrift(const schrift&) = delete;
    schrift& operator=(const schrift&) = delete;

    // Whether a font was found.
    bool da() const { return !pfad_.empty(); }

    // The text in colour `f`, as large as fits into `b` x `h` pixels; a text
    // with a '\n' as lines (setze_zeilen); an empty picture without a font.
    gesetzt setze(std::string_view text, farbe f, int b, int h, bool fett = true);

    // The text as lines, each centred: broken at every '\n' (a last one ends the
    // last line) and between words where a line would be wider than `b`; at the
    // largest size up to `groesse` whose lines fit into `b` x `h`, but never below
    // `kleinste`. The baseline is the last line's.
    gesetzt setze_zeilen(std::string_view text, farbe f, int b, int h, int groesse, int kleinste,
                         bool fett = true);

private:
    _TTF_Font* font(int groesse, bool fett);

    std::string pfad_, pfad_fett_;
    bool ttf_eigen_ = false;
    std::map<std::pair<int, bool>, _TTF_Font*> offen_;
};

}  // namespace glimmo::sdl
