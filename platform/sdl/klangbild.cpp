/*
 * Turns a sound's recipe into 16-bit samples by computing every waveform in memory. synthetisiere
 * looks the recipe up by the sound's enum value, lets the function for its kind fill a float
 * track, and scales that track to one common peak. Beeps, chimes, the coin and the tunes are all
 * built from ton, which mixes one decaying note into the track; the click and the sweep compute
 * their samples directly. als_wav then wraps finished samples in a WAV header for whoever needs
 * file bytes.
 */
#include "platform/sdl/klangbild.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace glimmo::sdl {

namespace {

enum class art : uint8_t { piep, glocke, muenze, klack, wisch, melodie };

// The steps in the table run from -7 to 16, so 127 cannot be mistaken for a note.
constexpr int8_t ende = 127;  // closes a motif shorter than eight notes

// One sound: its kind, a root note (MIDI), a motif of steps in semitones and the
// length of one note in seconds; a tune plays its motif, then moved by `wechsel`.
struct rezept {
    klang k;
    art a;
    int8_t grundton;
    std::array<int8_t, 8> motiv;
    float dauer;
    int8_t wechsel = 0;
};

// A row's place must equal the value of its klang, since lookups index the table directly. Tunes
// need all eight steps, because melodie reads them without looking for `ende`. The coin row's
// numbers are placeholders: muenze takes nothing from the recipe.
constexpr rezept rezepte[] = {
    {klang::close_sound, art::piep, 76, {7, 0, ende}, 0.06f},
    {klang::settings_sound, art::piep, 76, {0, 7, ende}, 0.06f},
    {klang::ausspielung_1, art::melodie, 60, {0, 4, 7, 12, 7, 4, 7, 4}, 0.2f, 5},
    {klang::ausspielung_3, art::melodie, 62, {0, 7, 12, 7, 14, 12, 7, 4}, 0.18f, 7},
    {klang::ausspielung_4, art::melodie, 64, {0, 3, 7, 10, 12, 10, 7, 3}, 0.19f, 5},
    {klang::ausspielung_pot_sound, art::glocke, 72, {0, 4, 7, 12, ende}, 0.09f},
    {klang::ausspielung_start, art::glocke, 67, {0, 7, 12, ende}, 0.1f},
    {klang::ausspielung_start_knopf, art::glocke, 69, {0, 5, 9, 12, ende}, 0.09f},
    {klang::ausspielung_start_links, art::glocke, 65, {0, 7, 12, ende}, 0.1f},
    {klang::ausspielung_start3, art::glocke, 62, {0, 4, 7, 11, 14, ende}, 0.08f},
    {klang::ausspielung_stop, art::glocke, 79, {0, -5, ende}, 0.08f},
    {klang::coinse, art::muenze, 0, {ende}, 0},
    {klang::House_is_it, art::melodie, 57, {0, 3, 7, 12, 10, 7, 3, 5}, 0.21f, 5},
    {klang::lose, art::piep, 64, {0, -3, -7, ende}, 0.14f},
    {klang::festvolk, art::glocke, 72, {0, 4, 7, 12, 7, 12, 16, ende}, 0.09f},
    {klang::pot_1s, art::glocke, 79, {0, ende}, 0.25f},
    {klang::pot_2s, art::glocke, 81, {0, ende}, 0.2f},
    {klang::pot_3s, art::glocke, 84, {0, ende}, 0.2f},
    {klang::pot_4s, art::glocke, 86, {0, ende}, 0.2f},
    {klang::pot_5s, art::glocke, 88, {0, ende}, 0.2f},
    {klang::pot_6s, art::glocke, 91, {0, ende}, 0.2f},
    {klang::risiko_1a, art::piep, 64, {0, 7, ende}, 0.05f},
    {klang::risiko_1b, art::piep, 64, {7, 0, ende}, 0.05f},
    {klang::risiko_2a, art::piep, 67, {0, 7, ende}, 0.05f},
    {klang::risiko_2b, art::piep, 67, {7, 0, ende}, 0.05f},
    {klang::risiko_3a, art::piep, 71, {0, 7, ende}, 0.05f},
    {klang::risiko_3b, art::piep, 71, {7, 0, ende}, 0.05f},
    {klang::risiko_4a, art::piep, 74, {0, 7, ende}, 0.05f},
    {klang::risiko_4b, art::piep, 74, {7, 0, ende}, 0.05f},
    {klang::walzen_neustart, art::wisch, 0, {ende}, 0.35f},
    {klang::walzen_stop1, art::klack, 0, {ende}, 0.12f},
    {klang::win, art::glocke, 72, {0, 4, 7, 12, 16, ende}, 0.07f},
    {klang::win_20, art::melodie, 67, {0, 4, 7, 4, 9, 7, 4, 2}, 0.15f, 5},
    {klang::win_nehmen, art::glocke, 79, {0, 7, 12, ende}, 0.06f},
    {klang::win_risiko, art::piep, 72, {0, 4, 7, 12, ende}, 0.045f},
};
static_assert(std::size(rezepte) == klang_anzahl, "one recipe a sound");
// Runs at compile time, so a swapped row stops the build instead of giving two sounds each other's
// recipe.
constexpr bool in_reihe() {
    for (size_t i = 0; i < std::size(rezepte); ++i)
        if (static_cast<size_t>(rezepte[i].k) != i) return false;
    return true;
}
static_assert(in_reihe(), "recipes in the order of the sounds");

constexpr float zwei_pi = 2 * std::numbers::pi_v<float>;

// Equal temperament around note 69 at 440 Hz: twelve steps double the pitch, so 81 gives 880 Hz
// and 60 about 261.6 Hz.
float frequenz(int note) { return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f); }

size_t proben_fuer(float sekunden) { return static_cast<size_t>(std::lround(sekunden * abtastrate)); }

// Adds a tone to `spur` from `start` (seconds): partials over a decaying envelope.
void ton(std::vector<float>& spur, float start, float laenge, float hz, float abklingen,
         std::initializer_list<std::pair<float, float>> teiltoene, float pegel = 1) {
    const size_t a = proben_fuer(start), n = proben_fuer(laenge);
    // The track only ever grows here, and samples are added rather than set, so notes that overlap
    // in time sound together.
    if (spur.size() < a + n) spur.resize(a + n, 0);
    // The ramp lasts 4 ms, about 176 samples, and is used at both ends of the note; a wave that
    // began or broke off at full strength would click.
    const float anschlag = 0.004f * abtastrate;
    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / abtastrate;
        const float rest = static_cast<float>(n - i);
        float hk = std::min({1.0f, static_cast<float>(i) / anschlag, rest / anschlag});  // no clicks
        hk *= std::exp(-t * abklingen);
        float v = 0;
        for (auto [faktor, anteil] : teiltoene) v += anteil * std::sin(zwei_pi * hz * faktor * t);
        spur[a + i] += v * hk * pegel;
    }
}

void motiv_spielen(std::vector<float>& spur, const rezept& r) {
    float t = 0;
    for (int8_t stufe : r.motiv) {
        if (stufe == ende) break;
        const float hz = frequenz(r.grundton + stufe);
        // A chime rings for four note lengths while the next note starts after one, so up to four
        // notes overlap. With 0.07 s a note, five notes end at 0.56 s. The partials at 2.76 and
        // 5.4 are not whole multiples of the root, which gives the metallic ring.
        if (r.a == art::glocke)
            ton(spur, t, r.dauer * 4, hz, 6, {{1.0f, 1.0f}, {2.0f, 0.45f}, {2.76f, 0.3f}, {5.4f, 0.1f}});
        else
            ton(spur, t, r.dauer * 0.95f, hz, 8, {{1.0f, 1.0f}, {3.0f, 0.18f}});
        t += r.dauer;
    }
}

void muenze(std::vector<float>& spur) {
    // Two strikes 55 ms apart, the second weaker; each lasts 0.16 s, so the second begins while
    // the first still rings.
    for (auto [start, pegel] : {std::pair{0.0f, 1.0f}, std::pair{0.055f, 0.6f}})
        ton(spur, start, 0.16f, 1860, 30, {{1.0f, 0.6f}, {1.42f, 0.5f}, {2.08f, 0.35f}, {2.9f, 0.2f}}, pegel);
}

void klack(std::vector<float>& spur, float laenge) {
    std::mt19937 zufall(7);  // the same click in every run
    std::uniform_real_distribution<float> rauschen(-1, 1);
    const size_t n = proben_fuer(laenge);
    spur.assign(n, 0);
    float tief = 0;
    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / abtastrate;
        // Moves only 15 percent of the way to each new random value, which smooths the noise and
        // takes off its high part.
        tief += (rauschen(zufall) - tief) * 0.15f;  // a dull knock
        spur[i] = (tief * 1.5f + 0.8f * std::sin(zwei_pi * 110 * t)) * std::exp(-t * 40);
    }
}

void wisch(std::vector<float>& spur, float laenge) {
    const size_t n = proben_fuer(laenge);
    spur.assign(n, 0);
    float phase = 0;
    for (size_t i = 0; i < n; ++i) {
        const float anteil = static_cast<float>(i) / static_cast<float>(n);
        // The pitch climbs from 300 towards 900 Hz, so the phase is summed sample by sample;
        // multiplying the current frequency by the elapsed time would bend the sweep wrongly.
        phase += zwei_pi * (300 + 600 * anteil * anteil) / abtastrate;
        spur[i] = std::sin(phase) * std::sin(std::numbers::pi_v<float> * anteil);
    }
}

// Two bars of eighths: the motif, then the motif moved by `wechsel` for its first
// half; bass on quarters. Every note ends inside the loop, so the seam is clean.
void melodie(std::vector<float>& spur, const rezept& r) {
    const float achtel = r.dauer;
    spur.assign(proben_fuer(achtel * 16), 0);
    for (int i = 0; i < 16; ++i) {
        // With root 60 and `wechsel` 5, eighth 8 plays 60 + 12 + 0 + 5 = 77; from eighth 12 on the
        // motif is back at its own pitch, which leads into the repeat.
        const int stufe = r.motiv[static_cast<size_t>(i % 8)] + (i >= 8 && i < 12 ? r.wechsel : 0);
        const float t = achtel * static_cast<float>(i);
        ton(spur, t, achtel * 0.9f, frequenz(r.grundton + 12 + stufe), 5,
            {{1.0f, 1.0f}, {3.0f, 0.11f}, {5.0f, 0.04f}}, 0.8f);
        if (i % 2 == 0) {
            // The bass alternates between the root and the fifth above it, seven semitones, and
            // follows the same shift as the tune. The last one starts at eighth 14 and lasts 1.8
            // eighths, ending at 15.8, before the loop closes.
            const int bass = (i / 2) % 2 == 0 ? 0 : 7;
            const int verschoben = i >= 8 && i < 12 ? r.wechsel : 0;
            ton(spur, t, achtel * 1.8f, frequenz(r.grundton - 12 + bass + verschoben), 3,
                {{1.0f, 1.0f}, {2.0f, 0.2f}}, 0.7f);
        }
    }
    spur.resize(proben_fuer(achtel * 16));
}

}  // namespace

bool ist_musik(klang k) { return rezepte[static_cast<size_t>(k)].a == art::melodie; }

std::vector<int16_t> synthetisiere(klang k) {
    const rezept& r = rezepte[static_cast<size_t>(k)];
    std::vector<float> spur;
    switch (r.a) {
    case art::piep:
    case art::glocke: motiv_spielen(spur, r); break;
    case art::muenze: muenze(spur); break;
    case art::klack: klack(spur, r.dauer); break;
    case art::wisch: wisch(spur, r.dauer); break;
    case art::melodie: melodie(spur, r); break;
    }
    float spitze = 0;
    for (float v : spur) spitze = std::max(spitze, std::abs(v));
    // The levels inside the makers matter only relative to each other, as the loudest sample of
    // any sound lands at 0.28, about 9175 of 32767. A silent track gets factor 0 instead of a
    // division by zero.
    const float zu = spitze > 0 ? hoechster_pegel / spitze : 0;
    std::vector<int16_t> aus(spur.size());
    for (size_t i = 0; i < spur.size(); ++i)
        aus[i] = static_cast<int16_t>(std::lround(std::clamp(spur[i] * zu, -1.0f, 1.0f) * 32767));
    return aus;
}

std::vector<uint8_t> als_wav(const std::vector<int16_t>& proben) {
    const auto daten = static_cast<uint32_t>(proben.size() * 2);
    // The header takes 44 bytes, and the writes below fill the buffer exactly, so a field added or
    // dropped must change this size too.
    std::vector<uint8_t> d(44 + daten);
    size_t i = 0;
    auto wort = [&](uint32_t v, int bytes) {
        // Lowest byte first, as WAV demands, whatever the byte order of the machine.
        for (int k = 0; k < bytes; ++k) d[i++] = static_cast<uint8_t>(v >> (8 * k));
    };
    auto text = [&](const char (&s)[5]) {
        for (int k = 0; k < 4; ++k) d[i++] = static_cast<uint8_t>(s[k]);
    };
    text("RIFF");
    // Counts everything after this field: 100 samples make 200 data bytes, 236 here and a file of
    // 244.
    wort(36 + daten, 4);
    text("WAVE");
    text("fmt ");
    wort(16, 4);
    wort(1, 2);  // PCM
    wort(1, 2);  // mono
    wort(abtastrate, 4);
    // Bytes a second, then bytes per sample frame, then bits per sample; all three follow from
    // 16-bit mono and must change together with it.
    wort(abtastrate * 2, 4);
    wort(2, 2);
    wort(16, 2);
    text("data");
    wort(daten, 4);
    for (int16_t p : proben) wort(static_cast<uint16_t>(p), 2);
    return d;
}

}  // namespace glimmo::sdl
