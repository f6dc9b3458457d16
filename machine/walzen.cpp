/*
 * Keeps what each reel shows as strip indices, one field per row, and turns an index into a symbol
 * name and then a picture. setze_position derives the lower rows from the top one, reihen_symbol
 * looks a row up on its strip, and symbol_nr gives the number that symbolbild takes. The strips
 * themselves are filled by setze_streifen.
 */
#include "machine/walzen.h"

#include "kernel/pruefung.h"

namespace glimmo {

namespace {

constexpr int32_t streifen_laenge = 24;

// The field holding a row's strip index (F is walzen_felder, const or not).
template <class F>
auto* reihen_feld(F& f, int walze, int reihe) {
    // Reel 2 has no fourth row, so its last entry is null; callers dereference the result
    // unchecked and must keep to reihen_der_walze.
    decltype(&f.pos_1) felder[3][4] = {{&f.pos_1, &f.zufall_1a, &f.zufall_1b, &f.zufall_1c},
                          {&f.pos_2, &f.zufall_2a, &f.zufall_2b, nullptr},
                          {&f.pos_3, &f.zufall_3a, &f.zufall_3b, &f.zufall_3c}};
    return felder[walze - 1][reihe - 1];
}

const streifen& streifen_von(const walzen_felder& f, int walze) {
    return walze == 1 ? f.walze_1 : walze == 2 ? f.walze_2 : f.walze_3;
}

}  // namespace

size_t auf_streifen(int32_t index) {
    const int32_t m = index % streifen_laenge;
    // The remainder keeps the sign of the index: -1 gives -1 and becomes 23, while 24 gives 0.
    return static_cast<size_t>(m < 0 ? m + streifen_laenge : m);
}

void setze_position(walzen_felder& f, int walze, int32_t pos) {
    GLIMMO_PRUEFE(walze >= 1 && walze <= 3, "no reel %d", walze);
    // The top row keeps pos as given and only the rows below are wrapped: pos 30 on reel 1 stores
    // 30, 7, 8, 9.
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
    // Reel 3, row 4, lit gives 1 + 3 = 4, the "_u_on" column.
    const size_t e = (walze == 2 ? 2 : reihe <= 2 ? 0 : 1) + (lit ? 3 : 0);
    // The symbol is not checked here, so a -1 from symbol_nr must be caught by the caller.
    return tabelle[static_cast<size_t>(symbol)][e];
}


void setze_streifen(walzen_felder& f) {
    for (size_t i = 0; i < 24; ++i) {
        f.walze_1[i] = walze_1_daten[i];
        f.walze_2[i] = walze_2_daten[i];
        f.walze_3[i] = walze_3_daten[i];
        f.muster[i] = i % 2 == 0 ? "gold" : "";
    }
}

}  // namespace glimmo
