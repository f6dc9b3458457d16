#include "machine/ziffern.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <span>
#include <string_view>

#include "machine/automat.h"

namespace glimmo {

namespace {

using ziffern_assets = std::array<asset_id, 10>;

// The assets of the ten digits of a family, "stamm0" .. "stamm9".
template <size_t N>
consteval ziffern_assets assets_von(const char (&stamm)[N]) {
    ziffern_assets ids{};
    for (size_t d = 0; d < 10; ++d) {
        char name[N] = {};
        for (size_t i = 0; i + 1 < N; ++i) name[i] = stamm[i];
        name[N - 1] = static_cast<char>('0' + d);
        ids[d] = bild_id(std::string_view(name, N));
    }
    return ids;
}

// By row of the special-game display, in build order.
constexpr std::array<ziffern_assets, 3> sonderspiele_assets = {
    assets_von("s_red_"), assets_von("s_green_"), assets_von("s_blue_")};
constexpr ziffern_assets cent_assets = assets_von("y");
constexpr ziffern_assets einheit_assets = assets_von("g");

inline constexpr float sonderspiele_grenze = 999;

// Room for any finite double in fixed notation (the longest is a denormal, about
// 330 characters).
inline constexpr size_t text_platz = 400;

// The value as the displays deal it out: a whole value its plain digits, a sign
// or a fraction in the shortest fixed form; no characters for NaN or infinity.
std::string_view ziffern_text(double wert, std::span<char, text_platz> puffer) {
    if (!std::isfinite(wert)) return {};
    const auto [ende, fehler] =
        std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert, std::chars_format::fixed);
    if (fehler != std::errc{}) return {};
    return {puffer.data(), static_cast<size_t>(ende - puffer.data())};
}

// The digit at position p (1 = the last character), or -1 for none or a
// character that is not a digit.
int ziffer_an(std::string_view text, size_t p) {
    if (p > text.size()) return -1;
    const char c = text[text.size() - p];
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

// The row for the count and the series flags; the three conditions exclude each other.
ziffern_reihe reihe_fuer(double sonderspiele, double jumbo, double mjs) {
    if (jumbo == 0 && mjs == 0) return ziffern_reihe::rot;
    if (sonderspiele > 0 && jumbo > 0 && mjs == 0) return ziffern_reihe::gruen;
    if (sonderspiele > 0 && mjs == 1) return ziffern_reihe::blau;
    return ziffern_reihe::keine;
}

// Each position shows the picture of the digit due there in the chosen row and
// nothing else; only a position whose picture changed is touched.
template <size_t R, size_t S>
void zeige_text(szene& s, ziffernanzeige<R, S>& anzeige, size_t reihe, std::string_view text) {
    for (size_t p = 1; p <= S; ++p) {
        const int ziffer = ziffer_an(text, p);
        const bild_nr soll = reihe < R && ziffer >= 0
                                 ? anzeige.bilder[reihe][p - 1][static_cast<size_t>(ziffer)]
                                 : kein_bild;
        bild_nr& ist = anzeige.gezeigt[p - 1];
        if (soll == ist) continue;
        if (ist != kein_bild) s.zeige(ist, false);
        if (soll != kein_bild) s.zeige(soll, true);
        ist = soll;
    }
}

}  // namespace

void ziffern_aufbau(automat& a) {
    szene& s = a.bilder();
    auto mache = [&](asset_id asset, float x) {
        const bild_nr nr = a.generateMCByString(asset);  // on top of the draw order
        s.platziere(nr, x, ziffern_y);
        s.zeige(nr, false);
        return nr;
    };
    ziffernanzeigen& z = a.ziffern;
    z = ziffernanzeigen{};  // new pictures, all hidden
    for (size_t r = 0; r < sonderspiele_assets.size(); ++r)
        for (size_t p = 1; p <= 3; ++p)
            for (size_t d = 0; d < 10; ++d)
                z.sonderspiele_anzeige.bilder[r][p - 1][d] =
                    mache(sonderspiele_assets[r][d], sonderspiele_stelle_x(p));
    z.punkt = mache(bild_id("display_p"), punkt_x);
    for (size_t p = 1; p <= 11; ++p)
        for (size_t d = 0; d < 10; ++d)
            z.coins_anzeige.bilder[0][p - 1][d] =
                mache(p <= 2 ? cent_assets[d] : einheit_assets[d], coins_stelle_x(p));
}

void d_coin(automat& a) {
    if (a.sonderspiele.lesen() > sonderspiele_grenze) a.sonderspiele.setzen(sonderspiele_grenze);

    szene& s = a.bilder();
    ziffernanzeigen& z = a.ziffern;
    char puffer[text_platz];

    const double spiele = a.sonderspiele.lesen();
    const double coins = a.coins.lesen();
    const ziffern_reihe reihe = reihe_fuer(spiele, a.jumbo_sonderspiele, a.mjs_sonderspiele);
    const ziffernanzeigen::stand jetzt{std::bit_cast<uint64_t>(spiele), std::bit_cast<uint64_t>(coins),
                                       reihe, true};
    s.zeige(z.punkt, false);
    if (z.zuletzt.gueltig && jetzt.sonderspiele == z.zuletzt.sonderspiele &&
        jetzt.coins == z.zuletzt.coins && jetzt.reihe == z.zuletzt.reihe)
        return;  // the same values: the same pictures in view
    z.zuletzt = jetzt;
    zeige_text(s, z.sonderspiele_anzeige, static_cast<size_t>(reihe), ziffern_text(spiele, puffer));
    zeige_text(s, z.coins_anzeige, 0, ziffern_text(coins, puffer));
}

}  // namespace glimmo
