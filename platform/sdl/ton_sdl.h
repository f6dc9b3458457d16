// Sound output over SDL_mixer. Each sound comes from "<ordner>/<name>.wav" or
// ".ogg" when such a file exists, otherwise from its default made in memory.
// The master level may exceed 1: a post-mix stage applies it with saturation.
// The audio device opens on a thread of its own, so that nothing waits for it:
// sounds loaded before it is open are made once it is, sounds played before it
// is open start then, in the order they were asked for.
#pragma once

#include <array>
#include <atomic>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <thread>

#include "kernel/schnittstellen.h"

struct Mix_Chunk;

namespace glimmo::sdl {

// Multiplies samples by `pegel`, held at the ends of the sample range.
void verstaerke(int16_t* proben, size_t anzahl, float pegel);
void verstaerke(float* proben, size_t anzahl, float pegel);

class ton_sdl final : public ton_ausgabe {
public:
    // Starts opening the audio device; without one every call does nothing.
    explicit ton_sdl(std::string ordner);
    ~ton_sdl() override;
    ton_sdl(const ton_sdl&) = delete;
    ton_sdl& operator=(const ton_sdl&) = delete;

    void lade(klang k) override;
    void spiele(klang k, int32_t durchlaeufe, double lautstaerke) override;
    void stoppe_alle() override;
    void gesamtlautstaerke(double pegel) override;

    // Whether an audio device is open (waiting for the opening).
    bool offen();
    // Whether the sound was made (from a file or its default; waiting for the opening).
    bool geladen(klang k);
    // At the end the device is silenced and left to the end of the process instead
    // of closed: closing waits for its buffers to drain. For a program that quits
    // SDL's video only and then ends.
    void am_ende_offen_lassen() { offen_lassen_ = true; }

private:
    // A sound asked for before the device was open.
    struct auftrag {
        klang k;
        int32_t durchlaeufe;
        double lautstaerke;
    };
    static constexpr size_t auftraege_max = 64;

    static void nachmischung(void* selbst, uint8_t* strom, int laenge);
    // Opens the device (on the opening thread).
    void oeffne();
    // Whether the opening thread is still at work.
    bool oeffnet_noch() const;
    // Whether the device is open, waiting for the opening if need be; the first
    // call after it makes and starts what was asked for before.
    bool bereit();
    void mache(klang k);
    void starte(klang k, int32_t durchlaeufe, double lautstaerke);

    std::string ordner_;
    std::array<Mix_Chunk*, klang_anzahl> chunks_{};
    std::atomic<float> pegel_{1.0f};
    std::thread oeffner_;
    std::atomic<bool> geoeffnet_{false};   // the opening is over, open or not
    std::bitset<klang_anzahl> zu_laden_;   // asked to load before the device was open
    std::array<auftrag, auftraege_max> auftraege_{};
    size_t auftraege_n_ = 0;
    bool offen_ = false;
    bool audio_eigen_ = false;
    bool offen_lassen_ = false;
    bool ogg_bereit_ = false;
    uint16_t format_ = 0;
    int kanaele_ = 0;
};

}  // namespace glimmo::sdl
