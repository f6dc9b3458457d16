// Paints the default look of a picture, frame by frame, into a canvas.
#pragma once

#include "platform/sdl/aussehen.h"
#include "platform/sdl/leinwand.h"
#include "platform/sdl/schrift.h"

namespace glimmo::sdl {

// The top-left corner for the set text `w` so that it stands centred on the box
// (x, y, b, h): across by the ink of its glyphs, down by the ink above the
// baseline, so that descenders do not lift a word.
punkt text_platz(const gesetzt& w, float x, float y, float b, float h);

// Whether the look `a` shows nothing at all in frame `f`.
bool zeigt_nichts(const aussehen& a, const frame_bild& f);

// The look `a` as it shows in frame `f`, at the look's size (all clear when it
// shows nothing).
leinwand male(const aussehen& a, const frame_bild& f, schrift& text);

}  // namespace glimmo::sdl
