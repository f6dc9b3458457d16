// The frame actions of the top feature's two clips on the face.
#pragma once

#include "assets/assets.h"
#include "kernel/clip.h"

namespace glimmo {

// The start-button blinker `knopf_start_blinken_9`; empty for any other asset.
clip_programm knopf_start_blinken_clip_programm(asset_id asset);

// The win light show `lichtspiel_win_8`; empty for any other asset.
clip_programm lichtspiel_win_clip_programm(asset_id asset);

}  // namespace glimmo
