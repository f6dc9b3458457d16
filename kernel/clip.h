// A small clip: a picture with its own timeline of F frames and an action on
// some frames. Clips as data: a frame count plus a lookup from frame to action.
#pragma once

#include <cstdint>
#include <span>

#include "kernel/zeitleiste.h"
#include "kernel/szene.h"

namespace glimmo {

class automat;
class clip;

struct frame_aktion {
    int16_t frame;
    void (*aktion)(automat&, clip&);
};
using clip_programm = std::span<const frame_aktion>;

class clip {
public:
    clip(bild_nr nr, int16_t frames, clip_programm programm)
        : bild_(nr), leiste_(frames, true), programm_(programm) {}

    bild_nr bild() const { return bild_; }
    int32_t frame() const { return leiste_.aktuell(); }
    int32_t frames() const { return leiste_.letzte(); }
    bool angehalten() const { return leiste_.angehalten(); }
    bool lebt() const { return bild_ != kein_bild; }

    // Requests of a frame action, on this clip's own timeline.
    void springe(int32_t frame) { leiste_.springe(frame); }
    void halte() { leiste_.halte(); }

    // Goes on to the next frame; the frame entered, or 0 while halted.
    int32_t weiter() { return leiste_.weiter(); }
    // Runs the current frame's action, if it has one.
    void fuehre_aus(automat& a);
    void beende() { bild_ = kein_bild; }

private:
    bild_nr bild_;
    zeitleiste leiste_;
    clip_programm programm_;
};

}  // namespace glimmo
