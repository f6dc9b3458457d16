/*
 * Finds a picture by trying the name against the face, the layout clips, the settings window and
 * last the digit displays; the first match decides. Digit names are not listed in a table but
 * parsed into a position and a digit, which index the display's pictures.
 */
#include "machine/bildnamen.h"

#include <charconv>

#include "machine/automat.h"
#include "machine/layout.h"

namespace glimmo {

namespace {

// "P_D" after a prefix: position from 1 and a digit 0..9.
bool stelle_ziffer(std::string_view rest, size_t& stelle, size_t& ziffer) {
    const size_t strich = rest.find('_');
    if (strich == std::string_view::npos) return false;
    auto lies = [](std::string_view s, size_t& n) {
        auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), n);
        // The whole part must be a number: "3_7" gives 3 and 7, while "3_", "3_7x" and an
        // overflowing number are refused.
        return fehler == std::errc{} && ende == s.data() + s.size() && !s.empty();
    };
    return lies(rest.substr(0, strich), stelle) && lies(rest.substr(strich + 1), ziffer) &&
           stelle >= 1 && ziffer <= 9;
}

template <class Anzeige>
bild_nr ziffer(const Anzeige& anzeige, size_t reihe, std::string_view rest) {
    size_t stelle = 0, z = 0;
    // Positions count from 1 and the array from 0, so both ends are checked before `stelle - 1` is
    // used; `reihe` is not checked and must fit the display.
    if (!stelle_ziffer(rest, stelle, z) || stelle > Anzeige::stellen_anzahl) return kein_bild;
    return anzeige.bilder[reihe][stelle - 1][z];
}

}  // namespace

bild_nr bild_mit_namen(const automat& a, std::string_view name) {
    // Only a face result of kein_bild lets the search go on; a match in the tables below returns
    // its field whatever it holds.
    if (bild_nr b = gesicht_bild(a, name); b != kein_bild) return b;

    for (const layout_clip& l : layout_clips)
        if (l.name == name) return a.*l.feld;

    struct teil_name {
        std::string_view name;
        bild_nr einstellungsfenster::*feld;
    };
    static constexpr teil_name fenster[] = {
        {"fenster_einstellungen", &einstellungsfenster::fenster},
        {"fenster_bg", &einstellungsfenster::fenster_bg},
        {"rss_close", &einstellungsfenster::rss_close},
        {"rss_restart", &einstellungsfenster::rss_restart},
        {"rss_full_screen", &einstellungsfenster::rss_full_screen},
        {"btn_exit", &einstellungsfenster::btn_exit},
        {"slider", &einstellungsfenster::slider},
        {"slider2", &einstellungsfenster::slider2},
        {"slider.head", &einstellungsfenster::head},
        {"slider2.head", &einstellungsfenster::head2},
        {"slider.head.txtTF", &einstellungsfenster::txtTF},
        {"slider2.head.txtTF", &einstellungsfenster::txtTF2},
    };
    for (const teil_name& t : fenster)
        if (t.name == name) return a.einstellungen.*t.feld;

    struct ziffern_name {
        std::string_view vorsilbe;
        size_t reihe;
    };
    // Each prefix ends in its underscore, so the remainder starts at the position; `reihe` selects
    // the red, green or blue set.
    static constexpr ziffern_name sonder[] = {
        {"sonderspiele_", 0}, {"sonderspie_g_", 1}, {"sonderspie_b_", 2}};
    for (const ziffern_name& z : sonder)
        if (name.starts_with(z.vorsilbe))
            return ziffer(a.ziffern.sonderspiele_anzeige, z.reihe, name.substr(z.vorsilbe.size()));
    // 8 is the length of the prefix: "display_2_5" leaves "2_5" and reads bilder[0][1][5].
    if (name.starts_with("display_"))
        return ziffer(a.ziffern.coins_anzeige, 0, name.substr(8));
    return kein_bild;
}

}  // namespace glimmo
