// The clip `gewinn_blinken_7`: while `gewinn_blink` is 1, the lit twins of the
// win positions that show the blink symbol `blinken` are dark on frames 2 and 3
// and lit from frame 4 on; with no blink symbol all five stay lit. A sun in
// reel 2's win row is lit with every symbol. The twins are made anew at every
// reel stop, so each frame takes them from the face as it stands.
#include "base_game/gewinn_blinker.h"

#include <string>

#include "machine/automat.h"
#include "machine/gesicht.h"

namespace glimmo {

namespace {

// A win position: its symbol and the lit twin over it.
struct gewinnposition {
    std::string zustand::*symbol;
    gesicht_feld twin;
};
constexpr gewinnposition gewinnpositionen[] = {{&zustand::w1, &gesicht::w_pos_2_on},
                                               {&zustand::w2, &gesicht::w_pos_3_on},
                                               {&zustand::w5, &gesicht::w_pos_6_on},
                                               {&zustand::w3, &gesicht::w_pos_9_on},
                                               {&zustand::w4, &gesicht::w_pos_10_on}};

bool laeuft(const automat& a) { return a.gewinn_blink == 1; }

// Frame 1: with no blink symbol the dark frames are skipped.
void bild_1(automat& a, clip& c) {
    if (laeuft(a)) c.springe(a.blinken.empty() ? 4 : 2);
}

// Frame 2: all five twins dark.
void bild_2(automat& a, clip&) {
    if (!laeuft(a)) return;
    for (const gewinnposition& p : gewinnpositionen) lampe(a, p.twin, false);
}

// Frame 4: the twins of the blink symbol lit (all five with none), and reel 2's sun.
void bild_4(automat& a, clip&) {
    if (!laeuft(a)) return;
    for (const gewinnposition& p : gewinnpositionen)
        if (a.blinken.empty() || a.*p.symbol == a.blinken) lampe(a, p.twin, true);
    if (a.w5 == "pot") lampe(a, &gesicht::w_pos_6_on, true);
}

constexpr frame_aktion programm[] = {{1, bild_1}, {2, bild_2}, {4, bild_4}};

}  // namespace

clip_programm gewinn_blinker_clip_programm(asset_id asset) {
    if (asset == bild_id("gewinn_blinken_7")) return programm;
    return {};
}

}  // namespace glimmo
