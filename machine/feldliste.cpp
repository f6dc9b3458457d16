#include "machine/feldliste.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace glimmo {

namespace {

const feld_eintrag felder[] = {
    {"coins", &automat::coins},
    {"spiele", &automat::spiele},
    {"sonderspiele", &automat::sonderspiele},
    {"depot", &automat::depot},
    {"jumbo_sonderspiele", &automat::jumbo_sonderspiele},
    {"mjs_sonderspiele", &automat::mjs_sonderspiele},
    {"freispiel", &automat::freispiel},
    {"start_game", &automat::start_game},
    {"start_automatik", &automat::start_automatik},
    {"restart_automatik", &automat::restart_automatik},
    {"walze_neustart", &automat::walze_neustart},
    {"button_start", &automat::button_start},
    {"button_stop", &automat::button_stop},
    {"button_risiko", &automat::button_risiko},
    {"risiko_gewonnen", &automat::risiko_gewonnen},
    {"risiko_nehmen", &automat::risiko_nehmen},
    {"risikoleiter_abstoppen", &automat::risikoleiter_abstoppen},
    {"ausspielung_knopf", &automat::ausspielung_knopf},
    {"abstopen", &automat::abstopen},
    {"walze_neustart_anzahl", &automat::walze_neustart_anzahl},
    {"risiko_manuell", &automat::risiko_manuell},
    {"risiko_vorgabe", &automat::risiko_vorgabe},
    {"risikoleiter", &automat::risikoleiter},
    {"risiko_level", &automat::risiko_level},
    {"counter", &automat::counter},
    {"riskieren", &automat::riskieren},
    {"zufall", &automat::zufall},
    {"ris", &automat::ris},
    {"sonderspiele_vorgabe", &automat::sonderspiele_vorgabe},
    {"knopf_ausspielung", &automat::knopf_ausspielung},
    {"ausspielung_knopf_again", &automat::ausspielung_knopf_again},
    {"risiko_rechts", &automat::risiko_rechts},
    {"risiko_links", &automat::risiko_links},
    {"risiko_automatik_rechts", &automat::risiko_automatik_rechts},
    {"risiko_automatik_links", &automat::risiko_automatik_links},
    {"risiko_automatik_mitte", &automat::risiko_automatik_mitte},
    {"pot_line_1", &automat::pot_line_1},
    {"pot_line_2", &automat::pot_line_2},
    {"pot_line_3", &automat::pot_line_3},
    {"pot_1", &automat::pot_1},
    {"pot_2", &automat::pot_2},
    {"pot_3", &automat::pot_3},
    {"jackpot", &automat::jackpot},
    {"w1", &automat::w1},
    {"w2", &automat::w2},
    {"w3", &automat::w3},
    {"w4", &automat::w4},
    {"w5", &automat::w5},
    {"win_line", &automat::win_line},
    {"jumbo_neustart", &automat::jumbo_neustart},
    {"sonnen", &automat::sonnen},
    {"feld", &automat::feld},
    {"blinken", &automat::blinken},
    {"gewinn_blink", &automat::gewinn_blink},
    {"licht_sonder", &automat::licht_sonder},
    {"schlaufe_risiko_automatik", &automat::schlaufe_risiko_automatik},
    {"lichtspiel_win", &automat::lichtspiel_win},
    {"vol", &automat::vol},
    {"auszahlquote", &automat::auszahlquote},
    {"vollbild", &automat::vollbild},
    {"windows_einstellungen", &automat::windows_einstellungen},
    {"restart", &automat::restart},
    {"ok_2", &automat::ok_2},
    {"pu", &automat::pu},
    {"fehler_laden", &automat::fehler_laden},
    {"fenster_laden_schliessen", &automat::fenster_laden_schliessen},
    {"tmp", &automat::tmp},
    {"walze_1", &automat::walze_1},
    {"walze_2", &automat::walze_2},
    {"walze_3", &automat::walze_3},
    {"muster", &automat::muster},
    {"pos_1", &automat::pos_1},
    {"pos_2", &automat::pos_2},
    {"pos_3", &automat::pos_3},
    {"zufall_1a", &automat::zufall_1a},
    {"zufall_1b", &automat::zufall_1b},
    {"zufall_1c", &automat::zufall_1c},
    {"zufall_2a", &automat::zufall_2a},
    {"zufall_2b", &automat::zufall_2b},
    {"zufall_3a", &automat::zufall_3a},
    {"zufall_3b", &automat::zufall_3b},
    {"zufall_3c", &automat::zufall_3c},
    {"io", &automat::io},
    {"ver", &automat::ver},
    {"kundenid", &automat::kundenid},
    {"link", &automat::link},
};

}  // namespace

std::span<const feld_eintrag> feldliste() { return felder; }

const feld_eintrag* finde_feld(std::string_view name) {
    for (const feld_eintrag& f : felder)
        if (f.name == name) return &f;
    return nullptr;
}

std::string_view zahl_schreiben(std::span<char> puffer, double x) {
    auto fest = [&](std::string_view t) {
        const size_t n = std::min(t.size(), puffer.size());
        std::copy_n(t.data(), n, puffer.data());
        return std::string_view(puffer.data(), n);
    };
    if (std::isnan(x)) return fest("nan");
    if (std::isinf(x)) return fest(x > 0 ? "inf" : "-inf");
    if (x == 0) return fest("0");  // also -0
    auto [ende, fehler] =
        std::to_chars(puffer.data(), puffer.data() + puffer.size(), x, std::chars_format::fixed);
    return fehler == std::errc{} ? std::string_view(puffer.data(), static_cast<size_t>(ende - puffer.data()))
                                 : std::string_view();
}

std::string zahl_text(double x) {
    char puffer[400];
    return std::string(zahl_schreiben(puffer, x));
}

std::string feld_text(const automat& a, const feld_eintrag& f) {
    struct besucher {
        const automat& a;
        std::string operator()(ganz automat::*m) const { return std::to_string(int32_t{a.*m}); }
        std::string operator()(double automat::*m) const { return zahl_text(a.*m); }
        std::string operator()(maskiert automat::*m) const { return zahl_text((a.*m).lesen_wie_gegeben()); }
        std::string operator()(std::string automat::*m) const { return a.*m; }
        std::string operator()(std::optional<std::string> automat::*m) const {
            return (a.*m).value_or("");
        }
        std::string operator()(streifen automat::*m) const {
            std::string s;
            for (const std::string& t : a.*m) s += (s.empty() ? "" : ",") + t;
            return s;
        }
    };
    return std::visit(besucher{a}, f.feld);
}

bool feld_setzen(automat& a, const feld_eintrag& f, double zahl) {
    if (auto* m = std::get_if<ganz automat::*>(&f.feld)) a.**m = zahl;
    else if (auto* d = std::get_if<double automat::*>(&f.feld)) a.**d = zahl;
    else if (auto* z = std::get_if<maskiert automat::*>(&f.feld)) (a.**z).setzen(zahl);
    else return false;
    return true;
}

bool feld_setzen(automat& a, const feld_eintrag& f, const std::string& text) {
    if (auto* s = std::get_if<std::string automat::*>(&f.feld)) a.**s = text;
    else if (auto* o = std::get_if<std::optional<std::string> automat::*>(&f.feld)) a.**o = text;
    else return false;
    return true;
}

}  // namespace glimmo
