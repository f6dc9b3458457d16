// The win light show, the clip lichtspiel_win_8: while a jumbo or mjs series is
// counted onto the special games, two complementary patterns flash in turn over
// both ladders, their panels, the mjs arc and the pot lamps.
#include <algorithm>
#include <array>

#include "machine/automat.h"
#include "machine/gesicht.h"
#include "top_feature/clip_programme.h"

namespace glimmo {

namespace {

// The lamps lit in pattern 1; pattern 2 lights every other lamp of the show.
// Each ladder alternates from its lowest step, the left one beginning with
// pattern 1 and the right one with pattern 2; the arc alternates from 50, the
// pot columns from their jackpot lamps (columns 1 and 3 beginning with pattern
// 1); the six panels light in pattern 1 only.
constexpr gesicht_feld muster_1[] = {
    &gesicht::a50mjs_on,       &gesicht::a70mjs_on,        &gesicht::a90mjs_on,
    &gesicht::a150mjs_on,      &gesicht::a30_cent_on,      &gesicht::a120_cent_on,
    &gesicht::a4s_on,          &gesicht::a16s_on,          &gesicht::a30j_on,
    &gesicht::glimmo_on,       &gesicht::a40_cent_on,      &gesicht::a160_cent_on,
    &gesicht::a6s_on,          &gesicht::a24s_on,          &gesicht::a40j_on,
    &gesicht::panel_gelb_link_on, &gesicht::panel_rot_links_on, &gesicht::panel_green_links_on,
    &gesicht::panel_gelb_rechts_on, &gesicht::panel_rot_rechts_on,
    &gesicht::panel_green_rechts_on,
    &gesicht::pot_jackpot_1_on, &gesicht::pot_1_2_on,      &gesicht::pot_1_4_on,
    &gesicht::pot_2_1_on,      &gesicht::pot_2_3_on,       &gesicht::pot_2_5_on,
    &gesicht::pot_jackpot_3_on, &gesicht::pot_3_2_on,      &gesicht::pot_3_4_on};

// Every lamp of the show with its pattern: the ladder lamps, then the pot lamps.
struct show_lampe {
    gesicht_feld lampe;
    bool in_muster_1;
};
constexpr auto show_lampen = [] {
    std::array<show_lampe, std::size(leiterlampen) + std::size(potlampen)> t{};
    size_t i = 0;
    for (lampen_familie f : {lampen_familie(leiterlampen), lampen_familie(potlampen)})
        for (gesicht_feld l : f)
            t[i++] = {l, std::find(std::begin(muster_1), std::end(muster_1), l) !=
                             std::end(muster_1)};
    return t;
}();
static_assert(std::count_if(show_lampen.begin(), show_lampen.end(),
                            [](const show_lampe& s) { return s.in_muster_1; }) ==
                  std::ssize(muster_1),
              "every lamp of pattern 1 is a lamp of the show");

template <bool muster_1_an>
void muster(automat& a, clip&) {
    if (a.lichtspiel_win != 1) return;
    for (const show_lampe& s : show_lampen) lampe(a, s.lampe, s.in_muster_1 == muster_1_an);
}

constexpr frame_aktion programm[] = {{1, muster<true>}, {2, muster<false>}};

}  // namespace

clip_programm lichtspiel_win_clip_programm(asset_id asset) {
    if (asset == bild_id("lichtspiel_win_8")) return programm;
    return {};
}

}  // namespace glimmo
