/*
 * Runs the actions of clips without stepping every clip in every pass. A clip works out the pass
 * in which its next frame with an action is due, and the loop sets the clip's bit in the wheel
 * slot of that pass. A pass then visits the marked clips in index order, runs their actions and
 * plans them again. In between, a clip's stored timeline lags behind and is caught up from the
 * shared clock.
 */
#include "kernel/clip.h"

#include <algorithm>
#include <bit>

namespace glimmo {

clip::clip(bild_nr nr, int16_t frames, clip_programm programm, const clip_uhr& uhr, size_t index)
    : bild_(nr), leiste_(frames, true), programm_(programm), uhr_(&uhr), index_(index),
      basis_(uhr.durchlauf()) {
    miss_abstaende();
    leiste_.weiter();  // frame 1, standing through the pass under way
}

clip::clip(const clip& c)
    : bild_(c.bild_), leiste_(c.jetzt()), programm_(c.programm_), abstand_(c.abstand_) {}

void clip::miss_abstaende() {
    const int32_t f = leiste_.letzte();
    abstand_.assign(static_cast<size_t>(f) + 1, -1);
    for (int32_t von = 1; von <= f; ++von) {
        // f means no action found, as a real distance is at most f - 1. With 10 frames and one
        // action at frame 3, frame 5 gives -2 + 10 = 8.
        int32_t abstand = f;
        for (const frame_aktion& fa : programm_)
            if (fa.frame >= 1 && fa.frame <= f) {
                const int32_t d = fa.frame - von;
                abstand = std::min(abstand, d < 0 ? d + f : d);
            }
        if (abstand < f) abstand_[static_cast<size_t>(von)] = static_cast<int16_t>(abstand);
    }
}

clip& clip::operator=(const clip& c) {
    if (this == &c) return *this;
    bild_ = c.bild_;
    leiste_ = c.jetzt();
    programm_ = c.programm_;
    abstand_ = c.abstand_;
    // Without a clock the copy stands still: jetzt() then returns the timeline just taken,
    // unchanged.
    uhr_ = nullptr;
    index_ = 0;
    basis_ = 0;
    ziel_ = 0;
    return *this;
}

void clip::fuehre_aus(automat& a) {
    const int32_t f = leiste_.aktuell();
    for (const frame_aktion& fa : programm_)
        if (fa.frame == f) fa.aktion(a, *this);
}

zeitleiste clip::jetzt() const {
    zeitleiste l = leiste_;
    // leiste_ is right as of basis_, so only the passes since then are added, on a copy.
    if (uhr_ && lebt()) l.weiter_um(uhr_->stand(index_) - basis_);
    return l;
}

void clip::hole_auf() {
    if (!uhr_) return;
    const int64_t jetzt_ = uhr_->stand(index_);
    if (jetzt_ <= basis_) return;
    leiste_ = jetzt();
    basis_ = jetzt_;
}

int64_t clip::naechste_aktion() {
    const int32_t erster = leiste_.naechste();
    if (erster == 0 || !lebt()) return nie;
    const int16_t abstand = abstand_[static_cast<size_t>(erster)];
    if (abstand < 0) return nie;
    // With 10 frames, basis_ 20, next frame 5 and distance 8, the target is 13 - 10 = 3, due in
    // pass 20 + 1 + 8 = 29.
    ziel_ = erster + abstand;
    if (ziel_ > leiste_.letzte()) ziel_ -= leiste_.letzte();
    return basis_ + 1 + abstand;
}

// --- the loop ---------------------------------------------------------------------------

clip_reihe::clip_reihe() : rad_(speichen, 0) {
    faellig_.reserve(64);
    zeiger_.reserve(64);
}

clip& clip_reihe::neu(bild_nr nr, int16_t frames, clip_programm programm) {
    if (clips_.size() == worte_ * 64) mehr_worte();
    faellig_.push_back(clip::nie);
    clip& c = clips_.emplace_back(nr, frames, programm, uhr_, clips_.size());
    zeiger_.push_back(&c);
    return c;
}

void clip_reihe::mehr_worte() {
    // The words of a slot lie side by side, so a wider slot shifts the others: from one word to
    // two, slot 3 moves from place 3 to 6.
    std::vector<uint64_t> neu(speichen * (worte_ + 1), 0);
    for (size_t s = 0; s < speichen; ++s)
        for (size_t w = 0; w < worte_; ++w) neu[s * (worte_ + 1) + w] = rad_[s * worte_ + w];
    rad_ = std::move(neu);
    ++worte_;
}

void clip_reihe::plane(size_t index) {
    const int64_t t = zeiger_[index]->naechste_aktion();
    faellig_[index] = t;
    if (t != clip::nie) wort(t, index / 64) |= uint64_t{1} << (index % 64);
}

size_t clip_reihe::naechster(int64_t durchlauf, size_t ab) {
    if (worte_ == 1) {  // up to 64 clips: one word a slot
        // A shift by 64 is undefined, and after clip 63 the loop asks with 64.
        if (ab >= 64) return zeiger_.size();
        const uint64_t bits = wort(durchlauf, 0) & (~uint64_t{0} << ab);
        return bits ? static_cast<size_t>(std::countr_zero(bits)) : zeiger_.size();
    }
    for (size_t w = ab / 64; w < worte_; ++w) {
        uint64_t bits = wort(durchlauf, w);
        if (w == ab / 64) bits &= ~uint64_t{0} << (ab % 64);
        if (bits) return w * 64 + static_cast<size_t>(std::countr_zero(bits));
    }
    return zeiger_.size();
}

void clip_reihe::schritte(automat& a) {
    const int64_t d = uhr_.durchlauf();
    // A clip made during the pass is planned for a later one; one due in a later
    // round of the wheel keeps its mark.
    for (size_t i = naechster(d, 0); i < zeiger_.size(); i = naechster(d, i + 1)) {
        if (faellig_[i] != d) continue;
        wort(d, i / 64) &= ~(uint64_t{1} << (i % 64));
        faellig_[i] = clip::nie;  // planned anew below, unless it is ended
        clip& c = *zeiger_[i];
        if (!c.lebt()) continue;
        c.tritt_ein(d);
        uhr_.bei(i + 1);
        c.fuehre_aus(a);
        // Planned after the actions, since they get the clip itself and can change where it
        // stands.
        plane(i);
    }
    uhr_.fertig();
}

}  // namespace glimmo
