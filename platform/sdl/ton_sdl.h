// Sound output over SDL_mixer. Each sound comes from "<ordner>/<name>.wav" or
// ".ogg" when such a file exists, otherwise from its default made in memory.
// The master level may exceed 1: a post-mix stage applies it with saturation.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

#include "kernel/schnittstellen.h"

struct Mix_Chunk;

namespace glimmo::sdl {

// Multiplies samples by `pegel`, held at the ends of the sample range.
void verstaerke(int16_t* proben, size_t anzahl, float pegel);
void verstaerke(float* proben, size_t anzahl, float pegel);

class ton_sdl final : public ton_ausgabe {
public:
    // Opens the audio device; without one every call does nothing.
    explicit ton_sdl(std::string ordner);
    ~ton_sdl() override;
    ton_sdl(const ton_sdl&) = delete;
    ton_sdl& operator=(const ton_sdl&) = delete;

    void lade(klang k) override;
    void spiele(klang k, int32_t durchlaeufe, double lautstaerke) override;
    void stoppe_alle() override;
    void gesamtlautstaerke(double pegel) override;

    // Whether an audio device is open.
    bool offen() const { return offen_; }
    // Whether the sound was made (from a file or its default).
    bool geladen(klang k) const { return chunks_[static_cast<size_t>(k)] != nullptr; }

private:
    static void nachmischung(void* selbst, uint8_t* strom, int laenge);

    std::string ordner_;
    std::array<Mix_Chunk*, klang_anzahl> chunks_{};
    std::atomic<float> pegel_{1.0f};
    bool offen_ = false;
    bool audio_eigen_ = false;
    uint16_t format_ = 0;
    int kanaele_ = 0;
};

}  // namespace glimmo::sdl
