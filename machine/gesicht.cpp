/*
 * Builds the machine's face from constant tables and switches its lamps. Each table row names a
 * picture, its place and the member of a.face that will hold its number; baue_bloecke walks the
 * rows and makes the pictures in draw order. A lamp is two pictures at one place, an unlit one and
 * a lit twin made hidden on top, so switching a lamp means showing or hiding the twin. The display
 * functions pot_anzeige and serienlampe read the machine's fields and set the twins to match, so
 * they have to be called again after those fields change.
 */
#include "machine/gesicht.h"

#include "machine/automat.h"
#include "machine/layout.h"
#include "machine/walzenfenster.h"

namespace glimmo {

namespace {

// The face's arrangement, in face pixels (top-left corners). Box sizes meant:
// ladder lamps 92x56, panels 28x56, lightning lamps 30x40, button lamps 40x40,
// mjs lamps 64x40, pot lamps 48x40, arrows 32x24.
constexpr int16_t leiter_links_x = 2, leiter_rechts_x = 626;
constexpr int16_t panel_links_x = 96, panel_rechts_x = 596;
constexpr int16_t blitz_links_x = 126, blitz_rechts_x = 564;
constexpr int16_t knopf_links_x = 158, knopf_rechts_x = 522;
constexpr int16_t knopf_green_y = 356, knopf_start_y = 420, knopf_rot_y = 484;

// Ladder row r (1 = bottom, 12 = top lamp); the rows of both ladders are level.
constexpr int16_t reihe_y(int r) { return static_cast<int16_t>(936 - (r - 1) * 68); }
// Pot column k (1..3) under reel k; its jackpot lamp on top, then rows 1..5.
constexpr int16_t pot_x(int k) { return static_cast<int16_t>(234 + (k - 1) * 102); }
// The jackpot lamp ends at 632 + 40 = 672, 4 above row 1; the rows keep the same gap with their
// step of 44, and row 5 ends at 852 + 40 = 892, above the lettering at 904.
constexpr int16_t pot_jackpot_y = 632;
constexpr int16_t pot_y(int r) { return static_cast<int16_t>(676 + (r - 1) * 44); }
// Arrows are 32 wide and pot lamps 48, so starting 8 further right (242 against 234) centres each
// arrow over its column.
constexpr int16_t pfeil_x(int k) { return static_cast<int16_t>(242 + (k - 1) * 102); }

// Checks the outermost lamps: the right ladder ends at 626 + 92 = 718, the bottom row at 936 + 56
// = 992.
static_assert(leiter_rechts_x + 92 <= gesicht_breite && reihe_y(1) + 56 < 1150);

// A lamp whose asset has the field's own name. The name n must exist in gesicht together with
// n_on, and the row starts with its unlit picture in view.
#define GLIMMO_LAMPE(n, x, y) \
    gesicht_teil { #n, bild_id(#n), bild_id(#n "_on"), &gesicht::n, &gesicht::n##_on, x, y, true }
// For lamps whose asset name differs from the field's, mostly because several lamps share one
// asset, as the pot rows do with "pot".
#define GLIMMO_LAMPE_AUS(n, asset, x, y) \
    gesicht_teil { #n, bild_id(asset), bild_id(asset "_on"), &gesicht::n, &gesicht::n##_on, x, y, true }
// A single picture. The null twin is what bilder_der_bloecke and mache_twin test, so the asset 0
// beside it is not used.
#define GLIMMO_BILD(n, asset, x, y, gezeigt) \
    gesicht_teil { #n, bild_id(asset), 0, &gesicht::n, nullptr, x, y, gezeigt }

constexpr gesicht_teil knopf_halter[] = {GLIMMO_BILD(button_set, "_button_set", 4, 4, true)};

constexpr gesicht_teil blitz[] = {
    GLIMMO_LAMPE_AUS(blitz_1a, "blitz_1", blitz_rechts_x, knopf_green_y),
    GLIMMO_LAMPE_AUS(blitz_2a, "blitz_2", blitz_links_x, knopf_green_y),
    GLIMMO_LAMPE_AUS(blitz_5a, "blitz_5", blitz_links_x, knopf_start_y),
    GLIMMO_LAMPE_AUS(blitz_6a, "blitz_6", blitz_rechts_x, knopf_start_y)};

constexpr gesicht_teil tafeln[] = {
    GLIMMO_LAMPE(win_tafel_links, blitz_links_x, reihe_y(5)),
    GLIMMO_LAMPE(win_tafel_rechts, knopf_rechts_x, reihe_y(5)),
    GLIMMO_LAMPE(win_tafel_oben, leiter_rechts_x, 80)};

// The arc rises from its outer ends to a150mjs in the middle; values climb
// right, left, right, ...
constexpr gesicht_teil bogen[] = {
    GLIMMO_LAMPE(a50mjs, 528, 208), GLIMMO_LAMPE(a60mjs, 128, 208),
    GLIMMO_LAMPE(a70mjs, 468, 164), GLIMMO_LAMPE(a80mjs, 188, 164),
    GLIMMO_LAMPE(a90mjs, 398, 124), GLIMMO_LAMPE(a100mjs, 258, 124),
    GLIMMO_LAMPE(a150mjs, 328, 92)};

constexpr gesicht_teil zierde[] = {
    GLIMMO_BILD(lady_mitte, "lady_mitte", 312, 170, true),
    GLIMMO_BILD(bg_black, "bg_black", 204, 296, true),
    GLIMMO_BILD(display_jumbo, "display_jumbo", 128, 6, true),
    GLIMMO_BILD(display_coins, "display_coins", 376, 6, true)};

// All four lie at one place. The colours come after serie_aus and so cover it when serienlampe
// shows them.
constexpr gesicht_teil serie[] = {
    GLIMMO_BILD(serie_aus, "serie_aus", 72, 14, true),
    GLIMMO_BILD(serie_red, "serie_red", 72, 14, false),
    GLIMMO_BILD(serie_green, "serie_green", 72, 14, false),
    GLIMMO_BILD(serie_blue, "serie_blue", 72, 14, false)};

// The field is freispiel1 but the asset is "freispiel": gesicht_bild looks for the former,
// gesicht_clip_programm for the latter.
constexpr gesicht_teil freispiel_lampe[] = {
    GLIMMO_BILD(freispiel1, "freispiel", 500, 74, true)};

constexpr gesicht_teil spruenge[] = {
    GLIMMO_BILD(sprung_1, "sprung_1", leiter_links_x, 134, true),
    GLIMMO_BILD(sprung_2, "sprung_2", leiter_rechts_x, 134, true),
    GLIMMO_BILD(schrift_pot, "schrift_pot", 264, 904, true)};

// Left ladder: lamps from the bottom, then the panels yellow, red, green.
constexpr gesicht_teil leiter_links[] = {
    GLIMMO_LAMPE(a00, leiter_links_x, reihe_y(1)),
    GLIMMO_LAMPE(a30_cent, leiter_links_x, reihe_y(2)),
    GLIMMO_LAMPE(a60_cent, leiter_links_x, reihe_y(3)),
    GLIMMO_LAMPE(a120_cent, leiter_links_x, reihe_y(4)),
    GLIMMO_LAMPE(a200_cent, leiter_links_x, reihe_y(5)),
    GLIMMO_LAMPE(a4s, leiter_links_x, reihe_y(6)),
    GLIMMO_LAMPE(a8s, leiter_links_x, reihe_y(7)),
    GLIMMO_LAMPE(a16s, leiter_links_x, reihe_y(8)),
    GLIMMO_LAMPE(a32s, leiter_links_x, reihe_y(9)),
    GLIMMO_LAMPE(a30j, leiter_links_x, reihe_y(10)),
    GLIMMO_LAMPE(a60j, leiter_links_x, reihe_y(11)),
    GLIMMO_LAMPE(glimmo, leiter_links_x, reihe_y(12)),
    GLIMMO_LAMPE(panel_gelb_link, panel_links_x, reihe_y(5)),
    GLIMMO_LAMPE(panel_rot_links, panel_links_x, reihe_y(9)),
    GLIMMO_LAMPE(panel_green_links, panel_links_x, reihe_y(12))};

// Right ladder: lamps from the top, then the panels green, red, yellow.
constexpr gesicht_teil leiter_rechts[] = {
    GLIMMO_LAMPE_AUS(glimmo_rechts, "glimmo", leiter_rechts_x, reihe_y(12)),
    GLIMMO_LAMPE(a40j, leiter_rechts_x, reihe_y(11)),
    GLIMMO_LAMPE(a20j, leiter_rechts_x, reihe_y(10)),
    GLIMMO_LAMPE(a24s, leiter_rechts_x, reihe_y(9)),
    GLIMMO_LAMPE(a12s, leiter_rechts_x, reihe_y(8)),
    GLIMMO_LAMPE(a6s, leiter_rechts_x, reihe_y(7)),
    GLIMMO_LAMPE(a3s, leiter_rechts_x, reihe_y(6)),
    GLIMMO_LAMPE(a160_cent, leiter_rechts_x, reihe_y(5)),
    GLIMMO_LAMPE(a80_cent, leiter_rechts_x, reihe_y(4)),
    GLIMMO_LAMPE(a40_cent, leiter_rechts_x, reihe_y(3)),
    GLIMMO_LAMPE(a20_cent, leiter_rechts_x, reihe_y(2)),
    GLIMMO_LAMPE_AUS(a00_rechts, "a00", leiter_rechts_x, reihe_y(1)),
    GLIMMO_LAMPE(panel_green_rechts, panel_rechts_x, reihe_y(12)),
    GLIMMO_LAMPE(panel_rot_rechts, panel_rechts_x, reihe_y(9)),
    GLIMMO_LAMPE(panel_gelb_rechts, panel_rechts_x, reihe_y(5))};

// Button lamps: green on top, start in the middle, red below; the red pair crosswise.
constexpr gesicht_teil knoepfe[] = {
    GLIMMO_LAMPE_AUS(knopf_green_links, "knopf_green", knopf_links_x, knopf_green_y),
    GLIMMO_LAMPE_AUS(knopf_green_rechts, "knopf_green", knopf_rechts_x, knopf_green_y),
    GLIMMO_LAMPE_AUS(knopf_rot_links, "knopf_rot", knopf_rechts_x, knopf_rot_y),
    GLIMMO_LAMPE_AUS(knopf_rot_rechts, "knopf_rot", knopf_links_x, knopf_rot_y),
    GLIMMO_LAMPE_AUS(knopf_start_links, "knopf_start", knopf_links_x, knopf_start_y),
    GLIMMO_LAMPE_AUS(knopf_start_rechts, "knopf_start", knopf_rechts_x, knopf_start_y)};

constexpr gesicht_teil pfeil_lampen[] = {
    GLIMMO_LAMPE_AUS(pfeil_1, "pfeil", pfeil_x(1), 600),
    GLIMMO_LAMPE_AUS(pfeil_2, "pfeil", pfeil_x(2), 600),
    GLIMMO_LAMPE_AUS(pfeil_3, "pfeil", pfeil_x(3), 600)};

// Comes before the pot lamps in the build order, so it lies beneath them.
constexpr gesicht_teil raster_bild[] = {GLIMMO_BILD(raster, "raster", 204, 628, true)};

// GLIMMO_POT(2, 3) makes the row for pot_2_3 and pot_2_3_on at x 234 + 102 = 336, y 676 + 88 =
// 764.
#define GLIMMO_POT(k, r) GLIMMO_LAMPE_AUS(pot_##k##_##r, "pot", pot_x(k), pot_y(r))
constexpr gesicht_teil pot_lampen[] = {
    GLIMMO_LAMPE_AUS(pot_jackpot_1, "pot_jackpot", pot_x(1), pot_jackpot_y),
    GLIMMO_LAMPE_AUS(pot_jackpot_2, "pot_jackpot", pot_x(2), pot_jackpot_y),
    GLIMMO_LAMPE_AUS(pot_jackpot_3, "pot_jackpot", pot_x(3), pot_jackpot_y),
    GLIMMO_POT(1, 1), GLIMMO_POT(1, 2), GLIMMO_POT(1, 3), GLIMMO_POT(1, 4), GLIMMO_POT(1, 5),
    GLIMMO_POT(2, 1), GLIMMO_POT(2, 2), GLIMMO_POT(2, 3), GLIMMO_POT(2, 4), GLIMMO_POT(2, 5),
    GLIMMO_POT(3, 1), GLIMMO_POT(3, 2), GLIMMO_POT(3, 3), GLIMMO_POT(3, 4), GLIMMO_POT(3, 5)};
#undef GLIMMO_POT

// All three at one place; only mode 0's is made in view.
constexpr gesicht_teil restart_bilder[] = {
    GLIMMO_BILD(start_automatik_1, "start_automatik_1", 24, 1090, true),
    GLIMMO_BILD(start_automatik_2, "start_automatik_2", 24, 1090, false),
    GLIMMO_BILD(start_automatik_3, "start_automatik_3", 24, 1090, false)};

#undef GLIMMO_LAMPE
#undef GLIMMO_LAMPE_AUS
#undef GLIMMO_BILD

// The build order of step 2 (= draw order, first lowest).
constexpr gesicht_block bloecke[] = {
    {knopf_halter, false}, {blitz, false},        {tafeln, false},         {bogen, true},
    {zierde, false},       {serie, false},        {freispiel_lampe, false}, {spruenge, false},
    {leiter_links, false}, {leiter_rechts, false}, {knoepfe, false},       {pfeil_lampen, false},
    {raster_bild, false},  {pot_lampen, false},   {restart_bilder, false}};

// Counts at build time what baue_bloecke will make: two pictures for a row with a twin, one for
// the others.
constexpr size_t bilder_der_bloecke(std::span<const gesicht_block> b) {
    size_t n = 0;
    for (const gesicht_block& g : b)
        for (const gesicht_teil& t : g.teile) n += t.twin ? 2 : 1;
    return n;
}
// 71 lamps give 142 pictures and the 17 single ones bring it to 159. Adding or dropping a row
// means changing this number too.
static_assert(bilder_der_bloecke(bloecke) == 159, "step 2 makes 159 pictures");

// Makes one picture and stores its number in the face field, which is how the lamp functions find
// it later. The call order sets the draw order.
void mache(automat& a, asset_id asset, gesicht_feld feld, int16_t x, int16_t y, bool gezeigt) {
    const bild_nr nr = a.generateMCByString(asset);
    a.bilder().platziere(nr, x, y);
    if (!gezeigt) a.bilder().zeige(nr, false);
    a.face.*feld = nr;
}

void mache_basis(automat& a, const gesicht_teil& t) {
    mache(a, t.asset, t.feld, t.x, t.y, t.gezeigt);
}

// Rows without a twin are passed over. The twin starts hidden whatever the row's gezeigt says, so
// a new face has its lamps unlit.
void mache_twin(automat& a, const gesicht_teil& t) {
    if (t.twin) mache(a, t.twin_asset, t.twin, t.x, t.y, false);
}

// The free-game lamp: at its first picture, while no free game is marked, it
// skips its lit pictures 2 and 3.
void freispiel_bild_1(automat& a, clip& c) {
    // With a free game marked there is no jump, and the clip goes through the lit pictures.
    if (a.freispiel == 0) c.springe(4);
}
constexpr frame_aktion freispiel_programm[] = {{1, freispiel_bild_1}};

// A pot column: its pot line, its jackpot lamp, its rows 1 (top) to 5 (bottom).
struct pot_spalte {
    // A pointer to the field rather than a value, so the constant table can be read against the
    // machine at each call.
    ganz zustand::*linie;
    gesicht_feld jackpot;
    gesicht_feld reihen[5];
};
constexpr pot_spalte pot_spalten[] = {
    {&zustand::pot_line_1, &gesicht::pot_jackpot_1_on,
     {&gesicht::pot_1_1_on, &gesicht::pot_1_2_on, &gesicht::pot_1_3_on, &gesicht::pot_1_4_on,
      &gesicht::pot_1_5_on}},
    {&zustand::pot_line_2, &gesicht::pot_jackpot_2_on,
     {&gesicht::pot_2_1_on, &gesicht::pot_2_2_on, &gesicht::pot_2_3_on, &gesicht::pot_2_4_on,
      &gesicht::pot_2_5_on}},
    {&zustand::pot_line_3, &gesicht::pot_jackpot_3_on,
     {&gesicht::pot_3_1_on, &gesicht::pot_3_2_on, &gesicht::pot_3_3_on, &gesicht::pot_3_4_on,
      &gesicht::pot_3_5_on}}};

// `name` is `basis` + "_on".
bool ist_twin_name(std::string_view name, std::string_view basis) {
    // The length test makes the match exact without building a string: "a00_on" has 6 = 3 + 3
    // characters and fits "a00", while "glimmo_rechts_on" has 16, not 9, and does not fit
    // "glimmo".
    return name.size() == basis.size() + 3 && name.starts_with(basis) && name.ends_with("_on");
}

}  // namespace

void lampe(automat& a, bild_nr twin, bool an) {
    if (twin != kein_bild) a.bilder().zeige(twin, an);  // a face not built has nothing to switch
}

void lampe(automat& a, gesicht_feld twin, bool an) { lampe(a, a.face.*twin, an); }

// Sets the whole family to one state; members not yet built are skipped by lampe.
void lampen(automat& a, lampen_familie familie, bool an) {
    for (gesicht_feld m : familie) lampe(a, a.face.*m, an);
}

bool lampe_an(const automat& a, gesicht_feld twin) { return a.bilder().gezeigt(a.face.*twin); }

// The two orders differ in what covers what. In a paired block each twin lies right above its own
// unlit picture and below the next lamp; otherwise the lit pictures of a block lie above all its
// unlit ones.
void baue_bloecke(automat& a, std::span<const gesicht_block> bloecke) {
    for (const gesicht_block& b : bloecke) {
        if (b.paarweise) {
            for (const gesicht_teil& t : b.teile) {
                mache_basis(a, t);
                mache_twin(a, t);
            }
        } else {
            for (const gesicht_teil& t : b.teile) mache_basis(a, t);
            for (const gesicht_teil& t : b.teile) mache_twin(a, t);
        }
    }
}

void baue_gesicht(automat& a) { baue_bloecke(a, bloecke); }

std::span<const gesicht_block> gesicht_bloecke() { return bloecke; }

// Names are those of the face fields, not of the assets. A name is first tried as a row's own
// field, then as its twin, so "pot_1_1_on" is found through the row pot_1_1. The symbols of the
// reel band come last, and an unknown name gives kein_bild.
bild_nr gesicht_bild(const automat& a, std::string_view name) {
    for (std::span<const gesicht_block> bs : {gesicht_bloecke(), walzenfenster_bloecke(),
                                              fenster_bloecke()})
        for (const gesicht_block& b : bs)
            for (const gesicht_teil& t : b.teile) {
                if (name == t.name) return a.face.*t.feld;
                if (t.twin && ist_twin_name(name, t.name)) return a.face.*t.twin;
            }
    for (const symbol_platz& p : symbolband)
        if (name == p.name) return a.face.*p.feld;
    return kein_bild;
}

void lampen_aus(automat& a) { lampen(a, alle_lampen, false); }

void pot_anzeige(automat& a) {
    // Clearing first lets a line that has dropped go dark, since the loop below only switches
    // lamps on.
    lampen(a, potlampen, false);
    for (const pot_spalte& s : pot_spalten) {
        // The column fills from the bottom: at 3, rows 3, 4 and 5 light (3 > 2, 1, 0) and row 2
        // does not (3 > 3 fails). 0 and -1 light nothing, 5 lights the five rows, and 6 adds the
        // jackpot lamp.
        const int32_t k = a.*s.linie;
        // Row r (1 top .. 5 bottom) lights once the line is above 5 - r.
        for (int r = 1; r <= 5; ++r)
            if (k > 5 - r) lampe(a, s.reihen[r - 1], true);
        if (k > 5) lampe(a, s.jackpot, true);
    }
}

// The unlit picture stays in view as the ground and the colours go on top of it. The three tests
// are independent: with 5 special games left and jumbo_sonderspiele at 1, red and green are both
// shown, and green, built later, covers red.
void serienlampe(automat& a) {
    if (a.face.serie_aus != kein_bild) a.bilder().zeige(a.face.serie_aus, true);
    // The colours go out before the tests, so one whose series has ended does not stay lit.
    lampen(a, serienlampe_farben, false);
    if (a.sonderspiele.lesen() > 0) lampe(a, &gesicht::serie_red, true);
    if (a.jumbo_sonderspiele == 1) lampe(a, &gesicht::serie_green, true);
    if (a.mjs_sonderspiele == 1) lampe(a, &gesicht::serie_blue, true);
}

// Chosen by asset, so each clip made from "freispiel" gets the program; other assets get an empty
// one.
clip_programm gesicht_clip_programm(asset_id asset) {
    if (asset == bild_id("freispiel")) return freispiel_programm;
    return {};
}

}  // namespace glimmo
