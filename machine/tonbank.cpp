#include "machine/tonbank.h"

#include "kernel/pruefung.h"

namespace glimmo {

void tonbank::mache() {
    for (size_t i = 0; i < klang_anzahl; ++i) {
        w_[i] = eigene_lautstaerke;
        aus_.lade(static_cast<klang>(i));
    }
    gemacht_ = true;
}

void tonbank::spiele(klang k) {
    GLIMMO_PRUEFE(gemacht_, "a sound played before the sound bank was made");
    aus_.spiele(k, 1, w(k));
}

void tonbank::ton_schleife(klang k) {
    GLIMMO_PRUEFE(gemacht_, "a sound played before the sound bank was made");
    aus_.spiele(k, schleifen_durchlaeufe, w(k));
}

void tonbank::ton_stopp() { aus_.stoppe_alle(); }

void tonbank::gesamtlautstaerke(double vol) {
    // The master-volume clip sets the level on every pass; only a change reaches the output.
    const double pegel = vol / 50.0;
    if (gesetzt_ && pegel == pegel_) return;
    pegel_ = pegel;
    gesetzt_ = true;
    aus_.gesamtlautstaerke(pegel_);
}

}  // namespace glimmo
