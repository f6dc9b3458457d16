// The reel window of step 3: the spinning reel backgrounds, the window with its
// lamps, the reel symbols and their band, and the web editions' windows.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "machine/gesicht.h"

namespace glimmo {

class automat;

// The series colours of a spinning reel background.
enum class walzenfarbe : uint8_t { schlicht, rot, gruen, blau };

// The four backgrounds of each reel: [reel - 1][colour].
inline constexpr gesicht_feld walzen_hintergrund[3][4] = {
    {&gesicht::bg_links_1, &gesicht::bg_links_red_1, &gesicht::bg_links_green_1,
     &gesicht::bg_links_blue_1},
    {&gesicht::bg_mitte_2, &gesicht::bg_mitte_red_2, &gesicht::bg_mitte_green_2,
     &gesicht::bg_mitte_blue_2},
    {&gesicht::bg_rechts_3, &gesicht::bg_rechts_red_3, &gesicht::bg_rechts_green_3,
     &gesicht::bg_rechts_blue_3}};

// All four backgrounds of the reel out of view (the reel stands).
void hintergruende_aus(automat& a, int walze);
// The reel spins: its background of that colour on, the other three off.
void zeige_hintergrund(automat& a, int walze, walzenfarbe farbe);

// One place of the symbol band: the picture field, its reel and row, lit twin or not.
struct symbol_platz {
    std::string_view name;
    gesicht_feld feld;
    int8_t walze;
    int8_t reihe;  // 1 = top
    bool lit;
};

// The symbol band, from below: directly above bg_black, beneath display_jumbo.
inline constexpr symbol_platz symbolband[] = {
    {"w_pos_1", &gesicht::w_pos_1, 1, 1, false},    {"w_pos_2", &gesicht::w_pos_2, 1, 2, false},
    {"w_pos_3", &gesicht::w_pos_3, 1, 3, false},    {"w_pos_4", &gesicht::w_pos_4, 1, 4, false},
    {"w_pos_5", &gesicht::w_pos_5, 2, 1, false},    {"w_pos_6", &gesicht::w_pos_6, 2, 2, false},
    {"w_pos_7", &gesicht::w_pos_7, 2, 3, false},    {"w_pos_8", &gesicht::w_pos_8, 3, 1, false},
    {"w_pos_9", &gesicht::w_pos_9, 3, 2, false},    {"w_pos_10", &gesicht::w_pos_10, 3, 3, false},
    {"w_pos_11", &gesicht::w_pos_11, 3, 4, false},  {"w_pos_2_on", &gesicht::w_pos_2_on, 1, 2, true},
    {"w_pos_3_on", &gesicht::w_pos_3_on, 1, 3, true}, {"w_pos_6_on", &gesicht::w_pos_6_on, 2, 2, true},
    {"w_pos_9_on", &gesicht::w_pos_9_on, 3, 2, true}, {"w_pos_10_on", &gesicht::w_pos_10_on, 3, 3, true}};

// Every reel symbol picture with the lit twins, in band order (a family to hide or show).
inline constexpr auto symbolbilder = [] {
    std::array<gesicht_feld, std::size(symbolband)> t{};
    for (size_t i = 0; i < t.size(); ++i) t[i] = symbolband[i].feld;
    return t;
}();

// Makes reel `walze`'s symbol pictures from position `pos`: sets the position
// fields, removes the reel's old pictures, makes the new ones (twins lit) at
// their rest places lowered by `versatz` pixels, each in its place in the band.
void walzenbild(automat& a, int walze, int32_t pos, int versatz);
// Places all the reel's pictures, twins included, `versatz` pixels below rest
// (negative: above), for the bounce of a stop.
void walze_versetzen(automat& a, int walze, int versatz);

// A first reel position from a uniform number in [0, 1): rounded times 24, 24 taken as 23.
int32_t erste_position(double u);

// Step 3 after its click handlers: the backgrounds, the window with its lamps,
// the first reel positions with their symbols, and (web editions) the windows.
void baue_walzenfenster(automat& a);

// Step 3's fixed pictures, in build order, and the web editions' windows.
std::span<const gesicht_block> walzenfenster_bloecke();
std::span<const gesicht_block> fenster_bloecke();

}  // namespace glimmo
