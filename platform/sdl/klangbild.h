// The default sounds, made in memory: short tones, chimes, a coin clink, a
// reel click and looping tunes for the music, all quiet. No SDL.
#pragma once

#include <cstdint>
#include <vector>

#include "assets/assets.h"

namespace glimmo::sdl {

inline constexpr int abtastrate = 44100;  // samples a second, mono
inline constexpr float hoechster_pegel = 0.28f;  // peak of every default sound (full scale 1)

// The samples of a sound's default (16-bit mono at `abtastrate`).
std::vector<int16_t> synthetisiere(klang k);
// Whether the sound is a tune made to loop without a seam.
bool ist_musik(klang k);
// The samples as the bytes of a WAV file.
std::vector<uint8_t> als_wav(const std::vector<int16_t>& proben);

}  // namespace glimmo::sdl
