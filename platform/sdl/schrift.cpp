#include "platform/sdl/schrift.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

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
    SDL_Surface* s = SDL_ConvertSurfaceFormat(roh, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(roh);
    if (!s) return {};
    gesetzt aus{leinwand(s->w, s->h), TTF_FontAscent(ft)};
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const auto* zeile = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const uint32_t p = zeile[x];
            const uint32_t alpha = ((p >> 24) * f.a) / 255;
            aus.bild.pixel()[static_cast<size_t>(y) * static_cast<size_t>(s->w) + static_cast<size_t>(x)] =
                (alpha << 24) | (p & 0x00ffffffu);
        }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return aus;
}

}  // namespace glimmo::sdl
