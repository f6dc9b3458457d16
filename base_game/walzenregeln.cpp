/*
 * Reads the five win positions off the strips and judges them for lines and suns.
 * lies_gewinnpositionen must run first, then zaehle_sonnen before sonnenregel; goldfeld reads the
 * pattern itself.
 */
#include "base_game/walzenregeln.h"

namespace glimmo {

void lies_gewinnpositionen(zustand& z, const walzen_felder& f, bool mit_feld) {
    z.w1 = reihen_symbol(f, 1, 2);
    z.w2 = reihen_symbol(f, 1, 3);
    z.w3 = reihen_symbol(f, 3, 2);
    z.w4 = reihen_symbol(f, 3, 3);
    z.w5 = reihen_symbol(f, 2, 2);
    if (mit_feld) z.feld = f.muster[auf_streifen(f.zufall_2a)];
}

std::string_view linienwert(const zustand& z) {
    std::string_view wert;
    // Ascending order lets the highest line win: 20 and 60 on both outer reels with a sun as w5
    // give 60.
    for (std::string_view x : {"20", "30", "40", "60", "80", "120", "160", "200"})
        if ((z.w1 == x || z.w2 == x) && (z.w3 == x || z.w4 == x) && (z.w5 == x || z.w5 == "pot"))
            wert = x;
    return wert;
}

void zaehle_sonnen(zustand& z) {
    int32_t n = 0;
    for (const std::string* w : {&z.w1, &z.w2, &z.w3, &z.w4, &z.w5}) n += *w == "pot";
    z.sonnen = n;
}

int32_t sonnenregel(const zustand& z) {
    if (z.w5 != "pot" || z.sonnen <= 2) return 0;
    int32_t code = 0;
    if ((z.w1 == "pot" || z.w2 == "pot") && (z.w3 == "pot" || z.w4 == "pot")) code = 4;
    // Four suns also pass the line test above, so this replaces 4 with 3.
    if (z.sonnen == 4) code = 3;
    if (z.sonnen == 5) code = 10;
    return code;
}

void sonnengewinn(zustand& z, int32_t code) {
    z.blinken = "pot";
    z.risiko_vorgabe = 0;
    z.risikoleiter = code;
    // spielbeginn empties the pot lines when it finds -1 here.
    z.pot_line_1 = -1;
    z.pot_line_2 = -1;
    z.pot_line_3 = -1;
}

bool goldfeld(const walzen_felder& f) { return f.muster[auf_streifen(f.zufall_2a)] == "gold"; }

}  // namespace glimmo
