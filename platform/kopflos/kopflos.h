// Headless stand-ins for the platform: they record what the core does and
// serve scripted input, for tests, benchmarks and glimmo-headless.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "kernel/schnittstellen.h"

namespace glimmo::kopflos {

// One recorded sound event.
struct ton_ereignis {
    enum class art : uint8_t { laden, einmal, schleife, stopp, gesamt } was;
    klang k = klang::close_sound;
    int32_t durchlaeufe = 0;
    double pegel = 0;  // playback volume, or the master level
};

// An event as the headless host prints it: "play=NAME" (once), "loop=NAME" (looped),
// "stop=all", "master=V"; "" for a sound made ready.
std::string ton_text(const ton_ereignis& e);
// The texts of the events from `ab` on, in order, sounds made ready left out.
std::vector<std::string> ton_texte(const std::vector<ton_ereignis>& ereignisse, size_t ab = 0);

class ton_aufnahme final : public ton_ausgabe {
public:
    void lade(klang k) override;
    void spiele(klang k, int32_t durchlaeufe, double lautstaerke) override;
    void stoppe_alle() override;
    void gesamtlautstaerke(double pegel) override;

    std::vector<ton_ereignis> ereignisse;  // every event in order
    double pegel = 1.0;                    // the master level last set
};

// The newest printable events of a long stretch, at most `platz` of them, in order:
// a stretch longer than that drops its oldest events and counts them. Its room is
// reserved once and filled as the events come; it never grows past `platz` events.
class ton_ring {
public:
    explicit ton_ring(size_t platz);
    // Takes the events of `neu` (sounds made ready left out) and empties it.
    void nimm(std::vector<ton_ereignis>& neu);
    // Calls f(event) for every event held, oldest first.
    template <class F>
    void fuer_jedes(F&& f) const {
        for (size_t i = 0; i < anzahl_; ++i) f(ereignisse_[(anfang_ + i) % platz_]);
    }
    size_t groesse() const { return anzahl_; }
    // How many events were dropped since the last `leeren`.
    int64_t verworfen() const { return verworfen_; }
    void leeren();

private:
    size_t platz_;
    std::vector<ton_ereignis> ereignisse_;  // filled up to platz_, then written round
    size_t anfang_ = 0;                     // the oldest event held
    size_t anzahl_ = 0;
    int64_t verworfen_ = 0;
};

// Queued values first, in the order the machine asks; then the seeded source.
class zufall_folge final : public zufall_quelle {
public:
    explicit zufall_folge(uint64_t saat = 1) : mt_(saat) {}
    double naechste() override;
    void saat(uint64_t s) { mt_.seed(s); }
    void einreihen(double u) { warteschlange_.push_back(u); }

private:
    std::mt19937_64 mt_;
    std::deque<double> warteschlange_;
};

class speicher_ram final : public speicher {
public:
    speicher_wert lies(std::string_view schluessel) const override;
    void schreibe(std::string_view schluessel, speicher_wert wert) override;
    void sichere() override { ++sicherungen; }
    std::vector<std::string> schluessel() const override;

    std::map<std::string, speicher_wert, std::less<>> werte;
    int64_t sicherungen = 0;
};

// Records every request; replies are queued by the script or the test.
class http_skript final : public http_dienst {
public:
    struct anfrage_eintrag {
        std::string url;
        variablen vars;
    };
    int32_t sende(const std::string& url, const variablen& vars) override;
    bool abholen(http_antwort& antwort) override;
    // Answers the oldest open request with `koerper` (ok) or a failure.
    bool antworte(bool ok, std::string koerper);

    std::vector<anfrage_eintrag> anfragen;
    // When set, a stand-in server is up: every request is answered with this body
    // (ok) as soon as it is sent.
    std::optional<std::string> antwort_auf_alles;
    std::deque<int32_t> offen;
    std::deque<http_antwort> fertig;
};

class wirt_kopflos final : public wirt {
public:
    std::optional<std::string> startparameter(std::string_view name) const override;
    void vollbild(bool fuellen) override { gefuellt = fuellen; }
    void beenden() override { beendet = true; }

    std::map<std::string, std::string, std::less<>> parameter;
    bool gefuellt = false;
    bool beendet = false;
};

// All stand-ins together, ready to hand to an automat.
struct geraete {
    ton_aufnahme ton;
    zufall_folge zufall;
    speicher_ram speicher_;
    http_skript http;
    wirt_kopflos host;
    plattform plattform_() { return {ton, zufall, speicher_, http, host}; }
};

}  // namespace glimmo::kopflos
