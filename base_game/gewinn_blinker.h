// The win-position blinker: the small clip that shows a game's result on the
// five win positions of the reel window.
#pragma once

#include "assets/assets.h"
#include "kernel/clip.h"

namespace glimmo {

// The frame actions of `gewinn_blinken_7` (empty for any other asset).
clip_programm gewinn_blinker_clip_programm(asset_id asset);

}  // namespace glimmo
