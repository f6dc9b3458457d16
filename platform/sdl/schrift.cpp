#include "platform/sdl/schrift.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

namespace glimmo::sdl {

namespace {

// The path of a font file of that name under /usr/share/fonts, or "".
std::string finde_font(std::string_view datei) {
    namespace fs = std::filesystem;
    const fs::path ueblich = fs::path("/usr/share/fonts/truetype/dejavu") / datei;
    std::error_code fehler;
    if (fs::is_regular_file(ueblich, fehler)) return ueblich.string();
    fs::recursive_directory_iterator it("/usr/share/fonts", fs::directory_options::skip_permission_denied,
                                        fehler);
    for (; !fehler && it != fs::recursive_directory_iterator(); it.increment(fehler))
        if (it->path().filename() == datei) return it->path().string();
    return {};
}

// Lays a line as SDL_ttf rendered it into `ziel` at (x, y), its coverage scaled
// by `alpha`; false when it cannot be read.
bool lege_zeile(SDL_Surface* roh, uint8_t alpha, leinwand& ziel, int x0, int y0) {
    SDL_Surface* s = SDL_ConvertSurfaceFormat(roh, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!s) return false;
    SDL_LockSurface(s);
    const int b = std::min(s->w, ziel.breite() - x0), h = std::min(s->h, ziel.hoehe() - y0);
    for (int y = 0; y < h; ++y) {
        const auto* zeile = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < b; ++x) {
            const uint32_t p = zeile[x];
            const uint32_t a = ((p >> 24) * alpha) / 255;
            ziel.pixel()[static_cast<size_t>(y0 + y) * static_cast<size_t>(ziel.breite()) + static_cast<size_t>(x0 + x)] =
                (a << 24) | (p & 0x00ffffffu);
        }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return true;
}

// The width of `t` in font `ft`; wider than any box when it cannot be measured.
int breite_von(TTF_Font* ft, const std::string& t) {
    int b = 0, h = 0;
    return TTF_SizeUTF8(ft, t.c_str(), &b, &h) == 0 ? b : std::numeric_limits<int>::max();
}

// The lines of `text` in font `ft`: one per '\n'-ended piece, each broken between
// words before it grows wider than `b` (a word wider than `b` keeps a line of its own).
std::vector<std::string> umbrochen(TTF_Font* ft, std::string_view text, int b) {
    std::vector<std::string> zeilen;
    while (true) {
        const size_t ende = text.find('\n');
        const std::string_view absatz = text.substr(0, ende);
        std::string zeile;
        for (size_t i = 0; i <= absatz.size();) {
            const size_t luecke = std::min(absatz.find(' ', i), absatz.size());
            const std::string_view wort = absatz.substr(i, luecke - i);
            std::string laenger = zeile.empty() ? std::string() : zeile + ' ';
            laenger += wort;
            if (!zeile.empty() && breite_von(ft, laenger) > b) {
                zeilen.push_back(std::move(zeile));
                zeile = std::string(wort);
            } else {
                zeile = std::move(laenger);
            }
            i = luecke + 1;
        }
        zeilen.push_back(std::move(zeile));
        if (ende == std::string_view::npos) break;
        text.remove_prefix(ende + 1);
        if (text.empty()) break;  // a last '\n' ends the last line
    }
    return zeilen;
}

// Whether the lines in font `ft` fit into `b` x `h`.
bool passen(TTF_Font* ft, const std::vector<std::string>& zeilen, int b, int h) {
    const int n = static_cast<int>(zeilen.size());
    if ((n - 1) * TTF_FontLineSkip(ft) + TTF_FontHeight(ft) > h) return false;
    return std::all_of(zeilen.begin(), zeilen.end(), [&](const std::string& z) { return breite_von(ft, z) <= b; });
}

}  // namespace

schrift::schrift() {
    pfad_ = finde_font("DejaVuSans.ttf");
    pfad_fett_ = finde_font("DejaVuSans-Bold.ttf");
    if (pfad_fett_.empty()) pfad_fett_ = pfad_;
    if (pfad_.empty()) pfad_ = pfad_fett_;
    if (pfad_.empty()) return;
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0) {
            pfad_.clear();
            return;
        }
        ttf_eigen_ = true;
    }
}

schrift::~schrift() {
    for (auto& [schluessel, f] : offen_)
        if (f) TTF_CloseFont(f);
    if (ttf_eigen_) TTF_Quit();
}

TTF_Font* schrift::font(int groesse, bool fett) {
    auto [it, neu] = offen_.try_emplace({groesse, fett}, nullptr);
    if (neu) it->second = TTF_OpenFont((fett ? pfad_fett_ : pfad_).c_str(), groesse);
    return it->second;
}

gesetzt schrift::setze(std::string_view text, farbe f, int b, int h, bool fett) {
    if (!da() || text.empty() || b <= 0 || h <= 0) return {};
    if (text.find('\n') != std::string_view::npos) return setze_zeilen(text, f, b, h, h * 4 / 5, 6, fett);
    const std::string t(text);
    int groesse = std::max(6, h * 4 / 5);
    TTF_Font* ft = nullptr;
    for (; groesse >= 6; groesse -= std::max(1, groesse / 10)) {
        ft = font(groesse, fett);
        if (!ft) return {};
        int tb = 0, th = 0;
        if (TTF_SizeUTF8(ft, t.c_str(), &tb, &th) == 0 && tb <= b && TTF_FontAscent(ft) <= h) break;
    }
    if (!ft) return {};
    SDL_Surface* roh = TTF_RenderUTF8_Blended(ft, t.c_str(), SDL_Color{f.r, f.g, f.b, 255});
    if (!roh) return {};
    gesetzt aus{leinwand(roh->w, roh->h), TTF_FontAscent(ft)};
    const bool ok = lege_zeile(roh, f.a, aus.bild, 0, 0);
    SDL_FreeSurface(roh);
    if (!ok) return {};
    return aus;
}

gesetzt schrift::setze_zeilen(std::string_view text, farbe f, int b, int h, int groesse, int kleinste, bool fett) {
    if (!da() || text.empty() || b <= 0 || h <= 0) return {};
    kleinste = std::max(1, kleinste);
    int g = std::max(groesse, kleinste);
    TTF_Font* ft = nullptr;
    std::vector<std::string> zeilen;
    for (;;) {
        ft = font(g, fett);
        if (!ft) return {};
        zeilen = umbrochen(ft, text, b);
        if (g == kleinste || passen(ft, zeilen, b, h)) break;
        g = std::max(kleinste, g - std::max(1, g / 10));
    }
    // Even at the smallest size the text stays inside its box: the lines below
    // it are left out, a line wider than it is cut at its right edge.
    const int abstand = std::max(1, TTF_FontLineSkip(ft)), hoch = TTF_FontHeight(ft);
    const int n = std::clamp((h - hoch) / abstand + 1, 1, static_cast<int>(zeilen.size()));
    zeilen.resize(static_cast<size_t>(n));
    std::vector<SDL_Surface*> bilder(zeilen.size(), nullptr);
    int breite = 1;
    for (size_t i = 0; i < zeilen.size(); ++i) {
        if (zeilen[i].empty()) continue;
        bilder[i] = TTF_RenderUTF8_Blended(ft, zeilen[i].c_str(), SDL_Color{f.r, f.g, f.b, 255});
        if (bilder[i]) breite = std::clamp(bilder[i]->w, breite, b);
    }
    gesetzt aus{leinwand(breite, std::min(h, (n - 1) * abstand + hoch)), (n - 1) * abstand + TTF_FontAscent(ft)};
    bool ok = true;
    for (size_t i = 0; i < bilder.size(); ++i) {
        if (!bilder[i]) {
            ok = ok && zeilen[i].empty();
            continue;
        }
        const int x = std::max(0, (breite - bilder[i]->w) / 2), y = static_cast<int>(i) * abstand;
        ok = lege_zeile(bilder[i], f.a, aus.bild, x, y) && ok;
        SDL_FreeSurface(bilder[i]);
    }
    if (!ok) return {};
    return aus;
}

}  // namespace glimmo::sdl
