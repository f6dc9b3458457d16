// The face's size and the places of what the layout puts on it.
#pragma once

namespace glimmo {

// The face is portrait; positions are in face pixels, top-left origin.
inline constexpr int gesicht_breite = 720;
inline constexpr int gesicht_hoehe = 1280;

}  // namespace glimmo
