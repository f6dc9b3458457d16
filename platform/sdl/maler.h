// Paints the default look of a picture, frame by frame, into a canvas.
#pragma once

#include "platform/sdl/aussehen.h"
#include "platform/sdl/leinwand.h"
#include "platform/sdl/schrift.h"

namespace glimmo::sdl {

// The look `a` as it shows in frame `f`, at the look's size.
leinwand male(const aussehen& a, const frame_bild& f, schrift& text);

}  // namespace glimmo::sdl
