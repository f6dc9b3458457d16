// Steps 87 to 105: the end of a game that won nothing. The ladder lamps run
// down rung by rung from the top of the mjs arc, then the idle loop follows.
#include <array>

#include "machine/automat.h"
#include "machine/gesicht.h"
#include "machine/schritte.h"

namespace glimmo {

namespace {

constexpr int32_t auslauf_beginn = 88;   // lights the ladders, then runs them down
constexpr int32_t ohne_auslauf = 103;    // where a set preset goes on
constexpr int32_t leerlauf = 33;

// One rung of the run-down: the step that switches it off and its lamps, left
// and right at one height (nullptr fills the row).
struct sprosse {
    int32_t schritt;
    std::array<gesicht_feld, 4> lampen;
};

constexpr sprosse sprossen[] = {
    {88, {&gesicht::a150mjs_on}},
    {89, {&gesicht::a90mjs_on, &gesicht::a100mjs_on}},
    {90, {&gesicht::a70mjs_on, &gesicht::a80mjs_on}},
    {91, {&gesicht::a50mjs_on, &gesicht::a60mjs_on}},
    {92, {&gesicht::glimmo_on, &gesicht::glimmo_rechts_on}},
    {93, {&gesicht::a60j_on, &gesicht::a40j_on}},
    {94, {&gesicht::a30j_on, &gesicht::a20j_on, &gesicht::panel_green_links_on,
          &gesicht::panel_green_rechts_on}},
    {95, {&gesicht::a32s_on, &gesicht::a24s_on}},
    {96, {&gesicht::a16s_on, &gesicht::a12s_on}},
    {97, {&gesicht::a8s_on, &gesicht::a6s_on}},
    {98, {&gesicht::a4s_on, &gesicht::a3s_on, &gesicht::panel_rot_links_on,
          &gesicht::panel_rot_rechts_on}},
    {99, {&gesicht::a200_cent_on, &gesicht::a160_cent_on}},
    {100, {&gesicht::a120_cent_on, &gesicht::a80_cent_on}},
    {101, {&gesicht::a60_cent_on, &gesicht::a40_cent_on}},
    {102, {&gesicht::a30_cent_on, &gesicht::a20_cent_on, &gesicht::panel_gelb_link_on,
           &gesicht::panel_gelb_rechts_on}},
};

// The rungs hold every ladder lamp exactly once, so the run-down ends dark.
static_assert([] {
    size_t n = 0;
    for (const sprosse& r : sprossen)
        for (gesicht_feld m : r.lampen) {
            if (!m) continue;
            ++n;
            size_t gefunden = 0;
            for (gesicht_feld l : leiterlampen) gefunden += l == m;
            if (gefunden != 1) return false;
        }
    return n == std::size(leiterlampen);
}());

// Step 87: the game phase handed back; a set preset owns the ladder lamps.
void spielende_anfang(automat& a) {
    a.start_game = 1;
    if (a.risiko_automatik_rechts > 0) a.springe(ohne_auslauf);
}

// Steps 88 to 102: the first lights every ladder lamp and the buttons go dead;
// each switches off its own rung.
void lampen_auslauf(automat& a) {
    const int32_t s = a.schritt();
    if (s == auslauf_beginn) {
        a.button_stop = 0;
        a.button_risiko = 0;
        lampen(a, leiterlampen, true);
    }
    for (const sprosse& r : sprossen)
        if (r.schritt == s)
            for (gesicht_feld m : r.lampen)
                if (m) lampe(a, m, false);
}

// Step 103: the game phase again, for the path that skipped the run-down.
void spielende_phase(automat& a) { a.start_game = 1; }

// Step 105: back to the idle loop, past the lamps-off step.
void spielende_ende(automat& a) { a.springe(leerlauf); }

}  // namespace

void spielende_schritte(schritt_plan& t) {
    schritt_plan::phase p(t, "spielende_ohne_gewinn");
    p.schritt(87, spielende_anfang, "spielende_anfang");
    for (const sprosse& r : sprossen) p.schritt(r.schritt, lampen_auslauf, "lampen_auslauf");
    p.schritt(103, spielende_phase, "spielende_phase");
    p.schritt(105, spielende_ende, "spielende_ende");
}

}  // namespace glimmo
