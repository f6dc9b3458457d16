// The tables of every picture and sound name that the logic asks for.
// Names resolve to ids once (at compile time for fixed names, at face build for
// names made from reel-strip entries); nothing looks a name up while it plays.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <iterator>
#include <string_view>

namespace glimmo {

using asset_id = uint16_t;

// A picture asset: a plain picture (frames 1, no timeline of its own) or a
// small clip with its own timeline of `frames` frames.
struct bild_asset {
    std::string_view name;
    int16_t frames;
    bool clip;
};

// The 35 sounds of the sound bank, in the order they are made.
enum class klang : uint8_t {
    close_sound, settings_sound, ausspielung_1, ausspielung_3, ausspielung_4,
    ausspielung_pot_sound, ausspielung_start, ausspielung_start_knopf,
    ausspielung_start_links, ausspielung_start3, ausspielung_stop, coinse,
    House_is_it, lose, festvolk, pot_1s, pot_2s, pot_3s, pot_4s, pot_5s, pot_6s,
    risiko_1a, risiko_1b, risiko_2a, risiko_2b, risiko_3a, risiko_3b, risiko_4a,
    risiko_4b, walzen_neustart, walzen_stop1, win, win_20, win_nehmen, win_risiko,
    anzahl
};
inline constexpr size_t klang_anzahl = static_cast<size_t>(klang::anzahl);

inline constexpr std::array<std::string_view, klang_anzahl> klang_namen = {
    "close_sound", "settings_sound", "ausspielung_1", "ausspielung_3", "ausspielung_4",
    "ausspielung_pot_sound", "ausspielung_start", "ausspielung_start_knopf",
    "ausspielung_start_links", "ausspielung_start3", "ausspielung_stop", "coinse",
    "House_is_it", "lose", "festvolk", "pot_1s", "pot_2s", "pot_3s", "pot_4s", "pot_5s", "pot_6s",
    "risiko_1a", "risiko_1b", "risiko_2a", "risiko_2b", "risiko_3a", "risiko_3b", "risiko_4a",
    "risiko_4b", "walzen_neustart", "walzen_stop1", "win", "win_20", "win_nehmen", "win_risiko",
};
static_assert(klang_anzahl == 35);

inline constexpr std::string_view klang_name(klang k) { return klang_namen[static_cast<size_t>(k)]; }
std::optional<klang> klang_von(std::string_view name);

// Every picture asset, as a constexpr array so that fixed names resolve at
// compile time with bild_id("name"). Order is free; ids are indices.
inline constexpr bild_asset bild_tabelle[] = {
#include "assets/bilder_clips.inc"
#include "assets/bilder_symbole.inc"
#include "assets/bilder_ziffern.inc"
#include "assets/bilder_gesicht.inc"
#include "assets/bilder_walzenfenster.inc"
};

// Id of a fixed picture name; an unknown name does not compile.
consteval asset_id bild_id(std::string_view name) {
    for (size_t i = 0; i < std::size(bild_tabelle); ++i)
        if (bild_tabelle[i].name == name) return static_cast<asset_id>(i);
    throw "unknown picture asset";  // not a constant expression: a compile error
}

// Id of a picture name made at run time (reel symbols, lit twins); nothing when unknown.
std::optional<asset_id> bild_von(std::string_view name);

inline constexpr size_t bild_anzahl = std::size(bild_tabelle);
inline constexpr const bild_asset& bild_info(asset_id id) { return bild_tabelle[id]; }

}  // namespace glimmo
