/*
 * Lays out the reel window and puts the reels' symbol pictures into the scene. baue_walzenfenster
 * builds the fixed blocks, draws three start positions and calls walzenbild for each reel, which
 * stores the position, replaces the reel's pictures and stacks them above bg_black.
 * walze_versetzen later moves those same pictures without touching the position. The picture
 * numbers in a.face are the shared state, with kein_bild marking an empty place.
 */
#include "machine/walzenfenster.h"

#include <algorithm>

#include "machine/walzen.h"
#include "machine/automat.h"
#include "kernel/pruefung.h"

namespace glimmo {

namespace {

// The window's arrangement, in face pixels (top-left corners). Reel columns
// are 96 wide; reels 1 and 3 show four rows of 70, reel 2 three rows of 93
// over the same height, its middle row between the outer reels' win rows.
constexpr int16_t fenster_x = 204, fenster_y = 296;
constexpr int16_t walzen_oben = 306;
// Columns start at 210, 312 and 414, which leaves a gap of 6 between reels 96 wide.
constexpr int16_t walze_x(int walze) { return static_cast<int16_t>(210 + (walze - 1) * 102); }
// Row 3 starts at 306 + 2 * 70 = 446 on the outer reels and at 306 + 2 * 93 = 492 on reel 2.
constexpr int16_t reihe_y(int walze, int reihe) {
    return static_cast<int16_t>(walzen_oben + (reihe - 1) * (walze == 2 ? 93 : 70));
}

#define GLIMMO_BILD(n, asset, x, y, gezeigt) \
    gesicht_teil { #n, bild_id(asset), 0, &gesicht::n, nullptr, x, y, gezeigt }
// One name yields both pictures and both fields: logo_glimmo also brings in "logo_glimmo_on" and
// gesicht::logo_glimmo_on.
#define GLIMMO_LAMPE(n, x, y) \
    gesicht_teil { #n, bild_id(#n), bild_id(#n "_on"), &gesicht::n, &gesicht::n##_on, x, y, true }

// For each reel from below: blue, plain, red, green; all out of view.
#define GLIMMO_HINTERGRUND(seite, k)                                                      \
    GLIMMO_BILD(bg_##seite##_blue_##k, "bg_" #seite "_blue", walze_x(k), walzen_oben, false), \
    GLIMMO_BILD(bg_##seite##_##k, "bg_" #seite, walze_x(k), walzen_oben, false),              \
    GLIMMO_BILD(bg_##seite##_red_##k, "bg_" #seite "_red", walze_x(k), walzen_oben, false),   \
    GLIMMO_BILD(bg_##seite##_green_##k, "bg_" #seite "_green", walze_x(k), walzen_oben, false)
constexpr gesicht_teil hintergruende[] = {GLIMMO_HINTERGRUND(links, 1),
                                          GLIMMO_HINTERGRUND(mitte, 2),
                                          GLIMMO_HINTERGRUND(rechts, 3)};
#undef GLIMMO_HINTERGRUND

constexpr gesicht_teil rahmen[] = {
    GLIMMO_BILD(walzen_display, "walzen_display", fenster_x, fenster_y, true)};
constexpr gesicht_teil ladies[] = {GLIMMO_LAMPE(lady_links, 158, fenster_y),
                                   GLIMMO_LAMPE(lady_rechts, 522, fenster_y)};
constexpr gesicht_teil logo[] = {GLIMMO_LAMPE(logo_glimmo, 280, 254)};

// Both windows at one place; the error window is made out of view.
constexpr gesicht_teil fenster[] = {
    GLIMMO_BILD(fenster_laden, "fenster_laden", 110, 390, true),
    GLIMMO_BILD(fenster_fehler, "fenster_fehler", 110, 390, false)};

#undef GLIMMO_BILD
#undef GLIMMO_LAMPE

constexpr gesicht_block bloecke[] = {
    {hintergruende, false}, {rahmen, false}, {ladies, false}, {logo, false}};
constexpr gesicht_block fenster_bloecke_[] = {{fenster, false}};

// The range is returned as well as checked, so that callers turn back before walze - 1 indexes a
// table.
bool gibt_walze(int walze) {
    GLIMMO_PRUEFE(walze >= 1 && walze <= 3, "no reel %d", walze);
    return walze >= 1 && walze <= 3;
}

}  // namespace

void hintergruende_aus(automat& a, int walze) {
    if (!gibt_walze(walze)) return;
    lampen(a, walzen_hintergrund[walze - 1], false);
}

void zeige_hintergrund(automat& a, int walze, walzenfarbe farbe) {
    if (!gibt_walze(walze)) return;
    // The reel's backgrounds go off first, so that the colour of an earlier call does not stay lit
    // beside the new one.
    hintergruende_aus(a, walze);
    lampe(a, walzen_hintergrund[walze - 1][static_cast<size_t>(farbe)], true);
}

void walzenbild(automat& a, int walze, int32_t pos, int versatz) {
    if (!gibt_walze(walze)) return;
    // The position has to be stored first, because reihen_symbol below reads the row indices from
    // the fields.
    setze_position(a, walze, pos);
    szene& s = a.bilder();
    for (const symbol_platz& p : symbolband) {
        if (p.walze != walze) continue;
        s.entferne(a.face.*p.feld);
        // Clearing the number matters for the depth count below, which takes every place other
        // than kein_bild as a picture in the scene.
        a.face.*p.feld = kein_bild;
    }
    // The band starts right above bg_black; a picture goes above every band
    // picture below its own place.
    const size_t boden = static_cast<size_t>(std::max(s.tiefe(a.face.bg_black) + 1, 0));
    for (size_t b = 0; b < std::size(symbolband); ++b) {
        const symbol_platz& p = symbolband[b];
        if (p.walze != walze) continue;
        const int symbol = symbol_nr(reihen_symbol(a, walze, p.reihe));
        GLIMMO_PRUEFE(symbol >= 0, "reel %d row %d holds no symbol", walze, p.reihe);
        // A row without a symbol leaves its place at kein_bild, since symbolbild cannot take -1 as
        // an index.
        if (symbol < 0) continue;
        const bild_nr nr = a.generateMCByString(symbolbild(symbol, walze, p.reihe, p.lit));
        s.platziere(nr, walze_x(walze), static_cast<float>(reihe_y(walze, p.reihe) + versatz));
        size_t tiefe = boden;
        // Filled places earlier in the band count for all reels, not just this one: with bg_black
        // at depth 5 and three of them filled, the picture goes in at 6 + 3 = 9.
        for (size_t c = 0; c < b; ++c) tiefe += a.face.*symbolband[c].feld != kein_bild;
        s.einfuegen(nr, tiefe);
        a.face.*p.feld = nr;
    }
}

// The offset counts from the row's resting place, not from where the picture stands now, so
// repeated calls do not add up. Places without a picture are passed over.
void walze_versetzen(automat& a, int walze, int versatz) {
    if (!gibt_walze(walze)) return;
    for (const symbol_platz& p : symbolband) {
        const bild_nr nr = a.face.*p.feld;
        if (p.walze != walze || nr == kein_bild) continue;
        a.bilder().platziere(nr, walze_x(walze),
                             static_cast<float>(reihe_y(walze, p.reihe) + versatz));
    }
}

int32_t erste_position(double u) {
    // Rounding can reach 24, one past the strip's last index: u = 0.99 gives 23.76, then 24, and
    // is folded back to 23, while u = 0.5 gives 12.
    int32_t p = ganzzahl(runden(u * 24));
    if (p == 24) p = 23;
    return p;
}

void baue_walzenfenster(automat& a) {
    baue_bloecke(a, bloecke);
    int32_t pos[3];
    // One random number is used per reel, in reel order, so changing the number or order of draws
    // changes which start position each reel gets.
    for (int32_t& p : pos) p = erste_position(a.geraete().zufall.naechste());
    for (int walze = 1; walze <= 3; ++walze) walzenbild(a, walze, pos[walze - 1], 0);
    // Only the web editions load from a server, so only they get the loading and error windows.
    if (web(a)) baue_bloecke(a, fenster_bloecke_);
}

std::span<const gesicht_block> walzenfenster_bloecke() { return bloecke; }
std::span<const gesicht_block> fenster_bloecke() { return fenster_bloecke_; }

}  // namespace glimmo
