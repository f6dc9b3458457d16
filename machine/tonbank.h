// The sound bank: 35 sounds, each with its own volume setting (w_<sound>),
// played once or looped, all stopped at a phase change, under one master volume.
#pragma once

#include <array>

#include "assets/assets.h"
#include "kernel/schnittstellen.h"

namespace glimmo {

class tonbank {
public:
    static constexpr double eigene_lautstaerke = 0.9;
    static constexpr int32_t schleifen_durchlaeufe = 999;

    explicit tonbank(ton_ausgabe& aus) : aus_(aus) {}

    // Makes all 35 sounds in table order: first the volume, then the sound.
    void mache();
    bool gemacht() const { return gemacht_; }

    void spiele(klang k);        // once, from its beginning
    void ton_schleife(klang k);  // looped 999 times
    void ton_stopp();            // ends every playback
    // Master volume from the volume setting: vol / 50.
    void gesamtlautstaerke(double vol);
    double pegel() const { return pegel_; }

    // w_<sound>: the sound's own volume setting.
    double& w(klang k) { return w_[static_cast<size_t>(k)]; }
    double w(klang k) const { return w_[static_cast<size_t>(k)]; }

private:
    ton_ausgabe& aus_;
    std::array<double, klang_anzahl> w_{};
    bool gemacht_ = false;
    double pegel_ = 1.0;
    bool gesetzt_ = false;
};

}  // namespace glimmo
