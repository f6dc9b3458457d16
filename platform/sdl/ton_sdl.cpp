/*
 * Plays sounds through SDL_mixer, which a thread of its own loads and opens. Until that thread is
 * done, lade and spiele merely note what was asked; the first call to find it finished joins it in
 * bereit, makes the noted sounds and starts the noted plays. After the join the mixer is used
 * directly from the calling side. The master level reaches the audio callback through an atomic,
 * apart from each sound's own volume.
 */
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

// SDL_mixer, loaded by the opening thread: the library and the decoders it
// brings load beside the first frame instead of before the program starts.
constexpr const char* mixer_bibliothek = "libSDL2_mixer-2.0.so.0";

struct mixer {
    decltype(&Mix_Init) init = nullptr;
    decltype(&Mix_Quit) quit = nullptr;
    decltype(&Mix_OpenAudio) open_audio = nullptr;
    decltype(&Mix_CloseAudio) close_audio = nullptr;
    decltype(&Mix_QuerySpec) query_spec = nullptr;
    decltype(&Mix_AllocateChannels) allocate_channels = nullptr;
    decltype(&Mix_SetPostMix) set_post_mix = nullptr;
    decltype(&Mix_HaltChannel) halt_channel = nullptr;
    decltype(&Mix_FreeChunk) free_chunk = nullptr;
    decltype(&Mix_LoadWAV_RW) load_wav_rw = nullptr;
    decltype(&Mix_GroupAvailable) group_available = nullptr;
    decltype(&Mix_Volume) volume = nullptr;
    decltype(&Mix_PlayChannelTimed) play_channel_timed = nullptr;
};

// The functions, once loaded; stays loaded for the life of the process.
mixer mix;

template <class F>
bool hole(void* bibliothek, const char* name, F& f) {
    f = reinterpret_cast<F>(SDL_LoadFunction(bibliothek, name));
    return f != nullptr;
}

// Fills a local table and copies it to mix only when every function was found, so mix is either
// complete or all null. Any one pointer, here play_channel_timed, can therefore tell whether
// loading succeeded.
bool lade_mixer() {
    if (mix.play_channel_timed) return true;
    void* b = SDL_LoadObject(mixer_bibliothek);
    if (!b) return false;
    mixer m;
    const bool ok = hole(b, "Mix_Init", m.init) && hole(b, "Mix_Quit", m.quit) &&
                    hole(b, "Mix_OpenAudio", m.open_audio) && hole(b, "Mix_CloseAudio", m.close_audio) &&
                    hole(b, "Mix_QuerySpec", m.query_spec) && hole(b, "Mix_AllocateChannels", m.allocate_channels) &&
                    hole(b, "Mix_SetPostMix", m.set_post_mix) && hole(b, "Mix_HaltChannel", m.halt_channel) &&
                    hole(b, "Mix_FreeChunk", m.free_chunk) && hole(b, "Mix_LoadWAV_RW", m.load_wav_rw) &&
                    hole(b, "Mix_GroupAvailable", m.group_available) && hole(b, "Mix_Volume", m.volume) &&
                    hole(b, "Mix_PlayChannelTimed", m.play_channel_timed);
    if (ok) mix = m;
    return ok;
}
}  // namespace

void verstaerke(int16_t* proben, size_t anzahl, float pegel) {
    if (pegel == 1.0f) return;
    for (size_t i = 0; i < anzahl; ++i) {
        if (proben[i] == 0) continue;  // silence stays silence: an idle device costs little
        const float v = static_cast<float>(proben[i]) * pegel;
        // A sample of 20000 at level 2 would be 40000 and is held at 32767; without the clamp the
        // narrowing would wrap it into a loud negative value.
        proben[i] = static_cast<int16_t>(std::lround(std::clamp(v, -32768.0f, 32767.0f)));
    }
}

void verstaerke(float* proben, size_t anzahl, float pegel) {
    if (pegel == 1.0f) return;
    for (size_t i = 0; i < anzahl; ++i) proben[i] = std::clamp(proben[i] * pegel, -1.0f, 1.0f);
}

ton_sdl::ton_sdl(std::string ordner) : ordner_(std::move(ordner)) {
    // Must be known before the thread starts, as oeffne reads it and may start the subsystem
    // itself.
    audio_eigen_ = !SDL_WasInit(SDL_INIT_AUDIO);
    oeffner_ = std::thread([this] { oeffne(); });
}

void ton_sdl::oeffne() {
    if (audio_eigen_ && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        // Nothing was started, so the destructor has nothing to shut down.
        audio_eigen_ = false;
    } else if (lade_mixer() && mix.open_audio(abtastrate, AUDIO_S16SYS, 2, 1024) == 0) {
        int rate = 0;
        // The device may differ from what was requested; nachmischung picks its sample type by
        // format_, so this comes before the callback is set.
        mix.query_spec(&rate, &format_, &kanaele_);
        mix.allocate_channels(erste_kanaele);
        mix.set_post_mix(&ton_sdl::nachmischung, this);
        offen_ = true;
    }
    // Set after a failure too, or callers would go on noting sounds for a device that never comes.
    // The release pairs with the acquire in oeffnet_noch.
    geoeffnet_.store(true, std::memory_order_release);
}

ton_sdl::~ton_sdl() {
    // The thread works on this object's fields, so it has to end before they are read or
    // destroyed.
    if (oeffner_.joinable()) oeffner_.join();
    if (offen_) {
        mix.halt_channel(-1);
        // The callback holds a pointer to this object and must not outlive it; the chunks below
        // are freed only after their channels were halted.
        mix.set_post_mix(nullptr, nullptr);
        for (Mix_Chunk*& c : chunks_)
            if (c) mix.free_chunk(c);
        if (offen_lassen_) return;  // silent now; the end of the process closes it
        mix.close_audio();
    }
    if (mix.quit) mix.quit();
    if (audio_eigen_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Only the join makes offen_ and the other plain fields written by the opening thread readable
// here. Afterwards oeffner_ is no longer joinable, so the noted work runs once and later calls
// return at the top.
bool ton_sdl::bereit() {
    if (!oeffner_.joinable()) return offen_;
    oeffner_.join();
    if (offen_) {
        // Loading comes first because starte drops a sound that has no chunk.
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

// Needs the open device, since SDL_mixer converts a sound to the device's format while loading it.
// Tries the files first; one that cannot be decoded falls through to the next ending and at last
// to the synthesized default.
void ton_sdl::mache(klang k) {
    Mix_Chunk*& c = chunks_[static_cast<size_t>(k)];
    if (c) return;
    std::error_code fehler;
    for (const char* endung : {".wav", ".ogg"}) {
        const std::string pfad = ordner_ + "/" + std::string(klang_name(k)) + endung;
        if (!ordner_.empty() && std::filesystem::is_regular_file(pfad, fehler)) {
            if (endung[1] == 'o' && !ogg_bereit_) {  // the only decoder the files may need
                mix.init(MIX_INIT_OGG);
                ogg_bereit_ = true;
            }
            c = mix.load_wav_rw(SDL_RWFromFile(pfad.c_str(), "rb"), 1);
            if (c) return;
        }
    }
    const std::vector<uint8_t> wav = als_wav(synthetisiere(k));
    // The samples are converted into the chunk's own memory, so wav may go at the end of this
    // method. The final 1 lets the mixer close the stream.
    c = mix.load_wav_rw(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
}

void ton_sdl::spiele(klang k, int32_t durchlaeufe, double lautstaerke) {
    if (durchlaeufe < 1) return;
    // With auftraege_max plays noted, the next one goes on to bereit, which waits for the device
    // and starts the noted ones first: the order holds and none is lost.
    if (oeffnet_noch() && auftraege_n_ < auftraege_max) {
        auftraege_[auftraege_n_++] = {k, durchlaeufe, lautstaerke};
        return;
    }
    if (bereit()) starte(k, durchlaeufe, lautstaerke);  // with a full list: waits for the device
}

void ton_sdl::starte(klang k, int32_t durchlaeufe, double lautstaerke) {
    Mix_Chunk* c = chunks_[static_cast<size_t>(k)];
    if (!c) return;
    int kanal = mix.group_available(-1);
    if (kanal < 0) {  // every channel busy: make more, cut nothing short
        // Asking for -1 channels changes nothing and returns the present number. Channels count
        // from 0, so that number is also the first new one: with 32 busy there are 48 afterwards,
        // and the sound takes channel 32.
        const int bisher = mix.allocate_channels(-1);
        mix.allocate_channels(bisher + kanaele_mehr);
        kanal = bisher;
    }
    const double v = std::clamp(lautstaerke, 0.0, 1.0) * MIX_MAX_VOLUME;
    mix.volume(kanal, static_cast<int>(std::lround(v)));
    // SDL_mixer counts repeats after the first run, so one run is passed as 0. The -1 sets no time
    // limit.
    mix.play_channel_timed(kanal, c, durchlaeufe - 1, -1);
}

void ton_sdl::stoppe_alle() {
    // Sounds noted for loading stay noted; only their plays are dropped.
    if (oeffnet_noch()) auftraege_n_ = 0;  // nothing asked for so far will start
    else if (bereit()) mix.halt_channel(-1);
}

void ton_sdl::gesamtlautstaerke(double pegel) {
    // Negative levels, infinities and NaN all become silence, so the callback never multiplies by
    // them.
    const double p = std::isfinite(pegel) ? std::max(pegel, 0.0) : 0.0;
    pegel_.store(static_cast<float>(p), std::memory_order_relaxed);
}

}  // namespace glimmo::sdl
