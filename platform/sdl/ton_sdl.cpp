#include "platform/sdl/ton_sdl.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "platform/sdl/klangbild.h"

namespace glimmo::sdl {

namespace {
constexpr int erste_kanaele = 32;   // enough for overlapping coin sounds
constexpr int kanaele_mehr = 16;    // added whenever every channel is busy
}  // namespace

void verstaerke(int16_t* proben, size_t anzahl, float pegel) {
    if (pegel == 1.0f) return;
    for (size_t i = 0; i < anzahl; ++i) {
        if (proben[i] == 0) continue;  // silence stays silence: an idle device costs little
        const float v = static_cast<float>(proben[i]) * pegel;
        proben[i] = static_cast<int16_t>(std::lround(std::clamp(v, -32768.0f, 32767.0f)));
    }
}

void verstaerke(float* proben, size_t anzahl, float pegel) {
    if (pegel == 1.0f) return;
    for (size_t i = 0; i < anzahl; ++i) proben[i] = std::clamp(proben[i] * pegel, -1.0f, 1.0f);
}

ton_sdl::ton_sdl(std::string ordner) : ordner_(std::move(ordner)) {
    audio_eigen_ = !SDL_WasInit(SDL_INIT_AUDIO);
    oeffner_ = std::thread([this] { oeffne(); });
}

void ton_sdl::oeffne() {
    if (audio_eigen_ && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        audio_eigen_ = false;
    } else if (Mix_OpenAudio(abtastrate, AUDIO_S16SYS, 2, 1024) == 0) {
        int rate = 0;
        Mix_QuerySpec(&rate, &format_, &kanaele_);
        Mix_AllocateChannels(erste_kanaele);
        Mix_SetPostMix(&ton_sdl::nachmischung, this);
        offen_ = true;
    }
    geoeffnet_.store(true, std::memory_order_release);
}

ton_sdl::~ton_sdl() {
    if (oeffner_.joinable()) oeffner_.join();
    if (offen_) {
        Mix_HaltChannel(-1);
        Mix_SetPostMix(nullptr, nullptr);
        for (Mix_Chunk*& c : chunks_)
            if (c) Mix_FreeChunk(c);
        if (offen_lassen_) return;  // silent now; the end of the process closes it
        Mix_CloseAudio();
    }
    Mix_Quit();
    if (audio_eigen_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool ton_sdl::bereit() {
    if (!oeffner_.joinable()) return offen_;
    oeffner_.join();
    if (offen_) {
        for (size_t i = 0; i < klang_anzahl; ++i)
            if (zu_laden_.test(i)) mache(static_cast<klang>(i));
        for (size_t i = 0; i < auftraege_n_; ++i)
            starte(auftraege_[i].k, auftraege_[i].durchlaeufe, auftraege_[i].lautstaerke);
    }
    zu_laden_.reset();
    auftraege_n_ = 0;
    return offen_;
}

bool ton_sdl::oeffnet_noch() const {
    return oeffner_.joinable() && !geoeffnet_.load(std::memory_order_acquire);
}

bool ton_sdl::offen() { return bereit(); }

bool ton_sdl::geladen(klang k) { return bereit() && chunks_[static_cast<size_t>(k)] != nullptr; }

void ton_sdl::nachmischung(void* selbst, uint8_t* strom, int laenge) {
    auto* t = static_cast<ton_sdl*>(selbst);
    const float pegel = t->pegel_.load(std::memory_order_relaxed);
    const auto bytes = static_cast<size_t>(laenge);
    if (t->format_ == AUDIO_S16SYS)
        verstaerke(reinterpret_cast<int16_t*>(strom), bytes / sizeof(int16_t), pegel);
    else if (t->format_ == AUDIO_F32SYS)
        verstaerke(reinterpret_cast<float*>(strom), bytes / sizeof(float), pegel);
}

void ton_sdl::lade(klang k) {
    if (oeffnet_noch()) zu_laden_.set(static_cast<size_t>(k));
    else if (bereit()) mache(k);
}

void ton_sdl::mache(klang k) {
    Mix_Chunk*& c = chunks_[static_cast<size_t>(k)];
    if (c) return;
    std::error_code fehler;
    for (const char* endung : {".wav", ".ogg"}) {
        const std::string pfad = ordner_ + "/" + std::string(klang_name(k)) + endung;
        if (!ordner_.empty() && std::filesystem::is_regular_file(pfad, fehler)) {
            if (endung[1] == 'o' && !ogg_bereit_) {  // the only decoder the files may need
                Mix_Init(MIX_INIT_OGG);
                ogg_bereit_ = true;
            }
            c = Mix_LoadWAV(pfad.c_str());
            if (c) return;
        }
    }
    const std::vector<uint8_t> wav = als_wav(synthetisiere(k));
    c = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
}

void ton_sdl::spiele(klang k, int32_t durchlaeufe, double lautstaerke) {
    if (durchlaeufe < 1) return;
    if (oeffnet_noch() && auftraege_n_ < auftraege_max) {
        auftraege_[auftraege_n_++] = {k, durchlaeufe, lautstaerke};
        return;
    }
    if (bereit()) starte(k, durchlaeufe, lautstaerke);  // with a full list: waits for the device
}

void ton_sdl::starte(klang k, int32_t durchlaeufe, double lautstaerke) {
    Mix_Chunk* c = chunks_[static_cast<size_t>(k)];
    if (!c) return;
    int kanal = Mix_GroupAvailable(-1);
    if (kanal < 0) {  // every channel busy: make more, cut nothing short
        const int bisher = Mix_AllocateChannels(-1);
        Mix_AllocateChannels(bisher + kanaele_mehr);
        kanal = bisher;
    }
    const double v = std::clamp(lautstaerke, 0.0, 1.0) * MIX_MAX_VOLUME;
    Mix_Volume(kanal, static_cast<int>(std::lround(v)));
    Mix_PlayChannel(kanal, c, durchlaeufe - 1);
}

void ton_sdl::stoppe_alle() {
    if (oeffnet_noch()) auftraege_n_ = 0;  // nothing asked for so far will start
    else if (bereit()) Mix_HaltChannel(-1);
}

void ton_sdl::gesamtlautstaerke(double pegel) {
    const double p = std::isfinite(pegel) ? std::max(pegel, 0.0) : 0.0;
    pegel_.store(static_cast<float>(p), std::memory_order_relaxed);
}

}  // namespace glimmo::sdl
