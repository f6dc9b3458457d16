// A small clip: a picture with its own timeline of F frames and an action on
// some frames. Clips as data: a frame count plus a lookup from frame to action.
// A machine's clips run in a `clip_reihe`: a clip is stepped only on the passes
// where it enters a frame with an action; its frame on the passes between is
// derived when someone reads it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>
#include <span>
#include <vector>

#include "kernel/szene.h"
#include "kernel/zeitleiste.h"

namespace glimmo {

class automat;
class clip;

struct frame_aktion {
    int16_t frame;
    void (*aktion)(automat&, clip&);
};
using clip_programm = std::span<const frame_aktion>;

// The passes of a machine's clip loop, one a tick. While a pass runs, the clips
// before the one stepping have had it and the others have not.
class clip_uhr {
public:
    static constexpr size_t keine = std::numeric_limits<size_t>::max();

    // The last pass the clip made `index`-th has had.
    int64_t stand(size_t index) const { return durchlauf_ - (index >= stelle_ ? 1 : 0); }
    // The pass under way or had last.
    int64_t durchlauf() const { return durchlauf_; }

    // A new tick: its pass is due, no clip has had it yet.
    void beginne() {
        ++durchlauf_;
        stelle_ = 0;
    }
    // The clips before `index` have had the pass under way.
    void bei(size_t index) { stelle_ = index; }
    // Every clip has had the pass.
    void fertig() { stelle_ = keine; }

private:
    int64_t durchlauf_ = 0;
    size_t stelle_ = keine;
};

class clip {
public:
    // A clip on its own, before its frame 1; weiter() steps it.
    clip(bild_nr nr, int16_t frames, clip_programm programm)
        : bild_(nr), leiste_(frames, true), programm_(programm) {
        miss_abstaende();
    }
    // The `index`-th clip of a loop run by `uhr`: on its frame 1 from now on.
    clip(bild_nr nr, int16_t frames, clip_programm programm, const clip_uhr& uhr, size_t index);
    // A copy is a clip on its own, on the frame the original stands on now.
    clip(const clip& c);
    clip& operator=(const clip& c);

    bild_nr bild() const { return bild_; }
    int32_t frame() const { return jetzt().aktuell(); }
    int32_t frames() const { return leiste_.letzte(); }
    bool angehalten() const { return jetzt().angehalten(); }
    bool lebt() const { return bild_ != kein_bild; }

    // Requests of a frame action, on this clip's own timeline.
    void springe(int32_t frame) {
        hole_auf();
        leiste_.springe(frame);
    }
    void halte() {
        hole_auf();
        leiste_.halte();
    }

    // A clip on its own: goes on to the next frame; the frame entered, or 0 while halted.
    int32_t weiter() { return leiste_.weiter(); }
    // Runs the current frame's action, if it has one.
    void fuehre_aus(automat& a);
    void beende() {
        hole_auf();
        bild_ = kein_bild;
    }

    // A clip of a loop: the pass on which it next enters a frame with an action,
    // `nie` for none; that frame is kept for tritt_ein().
    static constexpr int64_t nie = std::numeric_limits<int64_t>::max();
    int64_t naechste_aktion();
    // Enters the frame of its next action, on that action's pass.
    void tritt_ein(int64_t durchlauf) {
        leiste_.steht_auf(ziel_);
        basis_ = durchlauf;
    }

private:
    // The timeline as it stands now.
    zeitleiste jetzt() const;
    // Brings the stored timeline up to now.
    void hole_auf();
    void miss_abstaende();

    bild_nr bild_;
    zeitleiste leiste_;        // as it stood after pass basis_
    clip_programm programm_;
    // By frame: how many frames on from it the next frame with an action comes
    // (0: its own), -1 for a program without one.
    std::vector<int16_t> abstand_;
    const clip_uhr* uhr_ = nullptr;  // nullptr: a clip on its own
    size_t index_ = 0;
    int64_t basis_ = 0;
    int32_t ziel_ = 0;  // the frame of the next action
};

// A machine's clips in creation order, with the timing wheel that says which
// of them enter a frame with an action on a pass.
class clip_reihe {
public:
    clip_reihe();
    // Its clips keep pointers to its clock.
    clip_reihe(const clip_reihe&) = delete;
    clip_reihe& operator=(const clip_reihe&) = delete;

    // A new clip, on its frame 1; its action has not run yet. Plan it after.
    clip& neu(bild_nr nr, int16_t frames, clip_programm programm);
    // Puts the clip (by index) on the wheel at the pass of its next action.
    void plane(size_t index);
    // The passes of the ticks: beginne() before the main step, schritte() after it.
    void beginne() { uhr_.beginne(); }
    // Steps each clip due on this pass, in creation order, and runs its frame's action.
    void schritte(automat& a);

    size_t size() const { return clips_.size(); }
    const clip& operator[](size_t i) const { return *zeiger_[i]; }
    auto begin() const { return clips_.begin(); }
    auto end() const { return clips_.end(); }
    const clip_uhr& uhr() const { return uhr_; }

private:
    static constexpr size_t speichen = 64;  // slots of the wheel, a power of two

    uint64_t& wort(int64_t durchlauf, size_t w) {
        return rad_[(static_cast<size_t>(durchlauf) & (speichen - 1)) * worte_ + w];
    }
    // The first clip from `ab` on with a mark in the slot of `durchlauf`, or size().
    size_t naechster(int64_t durchlauf, size_t ab);
    void mehr_worte();

    std::deque<clip> clips_;        // stay where they are as more are made
    std::vector<clip*> zeiger_;     // the same, by index without the deque's arithmetic
    std::vector<int64_t> faellig_;  // by clip: the pass of its next action
    std::vector<uint64_t> rad_;     // by slot, worte_ words (one to begin with): one bit a clip
    size_t worte_ = 1;
    clip_uhr uhr_;
};

}  // namespace glimmo
