/*
 * Plays the platform's part in memory, without sound, network or disk. Sound calls append to the
 * log of ton_aufnahme, which ton_ring can drain into a bounded buffer and ton_texte can turn into
 * text. Random numbers come from a queue before the seeded generator, stored values and start
 * parameters from maps. HTTP requests are recorded and wait in offen until antworte, or a preset
 * body, moves their ids to fertig for abholen.
 */
#include "platform/kopflos/kopflos.h"

#include "assets/assets.h"
#include "machine/feldliste.h"

namespace glimmo::kopflos {

std::string ton_text(const ton_ereignis& e) {
    using art = ton_ereignis::art;
    switch (e.was) {
        case art::laden: return {};
        case art::einmal: return "play=" + std::string(klang_name(e.k));
        case art::schleife: return "loop=" + std::string(klang_name(e.k));
        case art::stopp: return "stop=all";
        case art::gesamt: return "master=" + zahl_text(e.pegel);
    }
    return {};
}

std::vector<std::string> ton_texte(const std::vector<ton_ereignis>& ereignisse, size_t ab) {
    std::vector<std::string> v;
    for (size_t i = ab; i < ereignisse.size(); ++i)
        if (ereignisse[i].was != ton_ereignis::art::laden) v.push_back(ton_text(ereignisse[i]));
    return v;
}

// At least one place, since nimm and fuer_jedes take indices modulo platz_.
ton_ring::ton_ring(size_t platz) : platz_(platz > 0 ? platz : 1) {
    // Taken at once but touched only as events come: a short run stays small.
    ereignisse_.reserve(platz_);
}

void ton_ring::nimm(std::vector<ton_ereignis>& neu) {
    for (const ton_ereignis& e : neu) {
        if (e.was == ton_ereignis::art::laden) continue;
        if (anzahl_ < platz_) {  // not full: the oldest is at 0
            // After leeren the vector keeps its old elements, so their slots are overwritten
            // before it grows again.
            if (anzahl_ == ereignisse_.size()) ereignisse_.push_back(e);
            else ereignisse_[anzahl_] = e;
            ++anzahl_;
        } else {  // full: the newest takes the oldest one's place
            ereignisse_[anfang_] = e;
            // With platz_ 3, events 1 to 5 leave the slots as 4, 5, 3 and anfang_ at 2, so reading
            // from there gives 3, 4, 5, with two dropped.
            anfang_ = (anfang_ + 1) % platz_;
            ++verworfen_;
        }
    }
    neu.clear();
}

void ton_ring::leeren() {
    anfang_ = 0;
    anzahl_ = 0;
    verworfen_ = 0;
}

void ton_aufnahme::lade(klang k) { ereignisse.push_back({ton_ereignis::art::laden, k, 0, 0}); }

// Two or more passes are logged as a loop, one or fewer as a single play.
void ton_aufnahme::spiele(klang k, int32_t durchlaeufe, double lautstaerke) {
    auto art = durchlaeufe > 1 ? ton_ereignis::art::schleife : ton_ereignis::art::einmal;
    ereignisse.push_back({art, k, durchlaeufe, lautstaerke});
}

void ton_aufnahme::stoppe_alle() { ereignisse.push_back({ton_ereignis::art::stopp, {}, 0, 0}); }

void ton_aufnahme::gesamtlautstaerke(double p) {
    pegel = p;
    ereignisse.push_back({ton_ereignis::art::gesamt, {}, 0, p});
}

// A queued value leaves the generator untouched, so the seeded sequence goes on later where it
// stood.
double zufall_folge::naechste() {
    if (!warteschlange_.empty()) {
        double u = warteschlange_.front();
        warteschlange_.pop_front();
        return u;
    }
    return static_cast<double>(mt_() >> 11) * 0x1.0p-53;  // 53 random bits in [0, 1)
}

// An unknown key gives a default speicher_wert, not an error.
speicher_wert speicher_ram::lies(std::string_view schluessel) const {
    auto it = werte.find(schluessel);
    return it == werte.end() ? speicher_wert{} : it->second;
}

void speicher_ram::schreibe(std::string_view schluessel, speicher_wert wert) {
    // A key already held is overwritten in place: the idle pass writes without allocating.
    if (auto it = werte.find(schluessel); it != werte.end()) it->second = std::move(wert);
    else werte.emplace(std::string(schluessel), std::move(wert));
}

std::vector<std::string> speicher_ram::schluessel() const {
    std::vector<std::string> s;
    for (const auto& [k, w] : werte) s.push_back(k);
    return s;
}

int32_t http_skript::sende(const std::string& url, const variablen& vars) {
    anfragen.push_back({url, vars});
    // Ids are the running count of recorded requests, from 1; removing entries from anfragen would
    // make ids repeat.
    const auto id = static_cast<int32_t>(anfragen.size());
    if (antwort_auf_alles) fertig.push_back({id, true, *antwort_auf_alles});
    else offen.push_back(id);
    return id;
}

// Answers go out in sending order. With nothing open, the body is dropped and the result is false.
bool http_skript::antworte(bool ok, std::string koerper) {
    if (offen.empty()) return false;
    fertig.push_back({offen.front(), ok, std::move(koerper)});
    offen.pop_front();
    return true;
}

bool http_skript::abholen(http_antwort& antwort) {
    if (fertig.empty()) return false;
    antwort = std::move(fertig.front());
    fertig.pop_front();
    return true;
}

// nullopt means the parameter was not given, which differs from one given as an empty text.
std::optional<std::string> wirt_kopflos::startparameter(std::string_view name) const {
    auto it = parameter.find(name);
    if (it == parameter.end()) return std::nullopt;
    return it->second;
}

}  // namespace glimmo::kopflos
