#include "base_game/walzenregeln.h"

#include "kernel/pruefung.h"

namespace glimmo {

namespace {

constexpr int32_t streifen_laenge = 24;

// The field holding a row's strip index (F is walzen_felder, const or not).
template <class F>
auto* reihen_feld(F& f, int walze, int reihe) {
    decltype(&f.pos_1) felder[3][4] = {{&f.pos_1, &f.zufall_1a, &f.zufall_1b, &f.zufall_1c},
                          {&f.pos_2, &f.zufall_2a, &f.zufall_2b, nullptr},
                          {&f.pos_3, &f.zufall_3a, &f.zufall_3b, &f.zufall_3c}};
    return felder[walze - 1][reihe - 1];
}

const streifen& streifen_von(const walzen_felder& f, int walze) {
    return walze == 1 ? f.walze_1 : walze == 2 ? f.walze_2 : f.walze_3;
}

// Indices from a store or a script may lie outside 0..23; they read modulo 24.
size_t auf_streifen(int32_t index) {
    const int32_t m = index % streifen_laenge;
    return static_cast<size_t>(m < 0 ? m + streifen_laenge : m);
}

}  // namespace

void setze_position(walzen_felder& f, int walze, int32_t pos) {
    GLIMMO_PRUEFE(walze >= 1 && walze <= 3, "no reel %d", walze);
    for (int r = 1; r <= reihen_der_walze(walze); ++r)
        *reihen_feld(f, walze, r) = r == 1 ? pos : static_cast<int32_t>(auf_streifen(pos + r - 1));
}

int32_t reihen_index(const walzen_felder& f, int walze, int reihe) {
    return *reihen_feld(f, walze, reihe);
}

const std::string& reihen_symbol(const walzen_felder& f, int walze, int reihe) {
    return streifen_von(f, walze)[auf_streifen(reihen_index(f, walze, reihe))];
}

int symbol_nr(std::string_view symbol) {
    for (size_t i = 0; i < symbole.size(); ++i)
        if (symbole[i] == symbol) return static_cast<int>(i);
    return -1;
}

std::string_view reihen_endung(int walze, int reihe) {
    if (walze == 2) return "_m";
    return reihe <= 2 ? "_o" : "_u";
}

asset_id symbolbild(int symbol, int walze, int reihe, bool lit) {
    // Built once: every symbol with each of the six suffixes.
    static const auto tabelle = [] {
        std::array<std::array<asset_id, 6>, symbole.size()> t{};
        constexpr std::string_view endungen[6] = {"_o", "_u", "_m", "_o_on", "_u_on", "_m_on"};
        for (size_t s = 0; s < symbole.size(); ++s)
            for (size_t e = 0; e < 6; ++e) {
                const auto id = bild_von(std::string(symbole[s]) + std::string(endungen[e]));
                GLIMMO_PRUEFE(id.has_value(), "no symbol picture %s%s", symbole[s].data(),
                              endungen[e].data());
                t[s][e] = id.value_or(0);
            }
        return t;
    }();
    const size_t e = (walze == 2 ? 2 : reihe <= 2 ? 0 : 1) + (lit ? 3 : 0);
    return tabelle[static_cast<size_t>(symbol)][e];
}

void lies_gewinnpositionen(zustand& z, const walzen_felder& f, bool mit_feld) {
    z.w1 = reihen_symbol(f, 1, 2);
    z.w2 = reihen_symbol(f, 1, 3);
    z.w3 = reihen_symbol(f, 3, 2);
    z.w4 = reihen_symbol(f, 3, 3);
    z.w5 = reihen_symbol(f, 2, 2);
    if (mit_feld) z.feld = f.muster[auf_streifen(f.zufall_2a)];
}

std::string_view linienwert(const zustand& z) {
    std::string_view wert;
    for (std::string_view x : {"20", "30", "40", "60", "80", "120", "160", "200"})
        if ((z.w1 == x || z.w2 == x) && (z.w3 == x || z.w4 == x) && (z.w5 == x || z.w5 == "pot"))
            wert = x;
    return wert;
}

void zaehle_sonnen(zustand& z) {
    int32_t n = 0;
    for (const std::string* w : {&z.w1, &z.w2, &z.w3, &z.w4, &z.w5}) n += *w == "pot";
    z.sonnen = n;
}

int32_t sonnenregel(const zustand& z) {
    if (z.w5 != "pot" || z.sonnen <= 2) return 0;
    int32_t code = 0;
    if ((z.w1 == "pot" || z.w2 == "pot") && (z.w3 == "pot" || z.w4 == "pot")) code = 4;
    if (z.sonnen == 4) code = 3;
    if (z.sonnen == 5) code = 10;
    return code;
}

void sonnengewinn(zustand& z, int32_t code) {
    z.blinken = "pot";
    z.risiko_vorgabe = 0;
    z.risikoleiter = code;
    z.pot_line_1 = -1;
    z.pot_line_2 = -1;
    z.pot_line_3 = -1;
}

bool goldfeld(const walzen_felder& f) { return f.muster[auf_streifen(f.zufall_2a)] == "gold"; }

}  // namespace glimmo
