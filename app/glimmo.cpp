// glimmo [--param NAME=VALUE]... [--assets DIR] [--ticks N] [--screenshot FILE]
// The game a person plays: the machine in a window, with sound, at 30 ticks a
// second. --ticks runs N ticks as fast as it can on a simulated clock and ends;
// --screenshot then writes the face to FILE (PNG, or BMP for a ".bmp" name).
// --help says every option, where the store is kept and the edition.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/optionen.h"
#include "machine/automat.h"
#include "machine/bedienung.h"
#include "machine/edition.h"
#include "machine/layout.h"
#include "platform/kopflos/kopflos.h"
#include "platform/sdl/bildvorrat.h"
#include "platform/sdl/fenster.h"
#include "platform/sdl/schrift.h"
#include "platform/sdl/speicher_sdl.h"
#include "platform/sdl/taktgeber.h"
#include "platform/sdl/ton_sdl.h"
#include "platform/sdl/wirt_sdl.h"
#include "platform/sdl/zeichner.h"
#include "platform/sdl/zeiger.h"
#include "platform/speicher_datei.h"

#ifdef GLIMMO_HTTP_CURL
#include "platform/http_curl.h"
#endif

namespace {

using namespace glimmo;

struct optionen {
    std::map<std::string, std::string, std::less<>> parameter;
    std::string assets;
    std::string bildschirmfoto;
    int64_t takte = -1;  // -1: play on the real clock until the player quits
    bool hilfe = false;
    bool version = false;
};

bool nimm_takte(optionen& o, const std::string& n, std::string& meldung) {
    auto [ende, fehler] = std::from_chars(n.data(), n.data() + n.size(), o.takte);
    if (fehler != std::errc{} || ende != n.data() + n.size() || o.takte < 0) {
        meldung = "--ticks needs a whole number, not " + n;
        return false;
    }
    return true;
}

constexpr option<optionen> optionen_tabelle[] = {
    {"--param", "", "NAME=VALUE", "NAME=VALUE",
     "hand in a start parameter, e.g. kundenid=4711 (the customer\n"
     "id a web edition loads and saves under)", nimm_parameter<optionen>},
    {"--assets", "", "DIR", "a folder",
     "take pictures (NAME.png) and sounds (NAME.wav, NAME.ogg) from\n"
     "DIR, each replacing the default look or sound of that name",
     [](optionen& o, const std::string& w, std::string&) { o.assets = w; return true; }},
    {"--ticks", "", "N", "a number",
     "run N ticks as fast as it can on a simulated clock (30 to a\n"
     "second of game time), draw the face once and end; the store\n"
     "is read and written as in play, and a web edition waits for\n"
     "each reply of its server with the game's clock standing still",
     nimm_takte},
    {"--screenshot", "", "FILE", "a file",
     "after the ticks (none without --ticks) write the face to\n"
     "FILE: PNG, or BMP for a name ending in .bmp",
     [](optionen& o, const std::string& w, std::string&) { o.bildschirmfoto = w; return true; }},
    {"--help", "-h", "", "", "print this help and end",
     [](optionen& o, const std::string&, std::string&) { return o.hilfe = true; }},
    {"--version", "", "", "", "print the machine's version and end",
     [](optionen& o, const std::string&, std::string&) { return o.version = true; }},
};

constexpr const char* aufruf = "usage: glimmo [OPTION]...\n";

bool lies_optionen(int argc, char** argv, optionen& o) {
    std::vector<std::string> frei;
    std::string meldung;
    const bool gelesen = glimmo::lies_optionen<optionen>(optionen_tabelle, argc, argv, o, frei, meldung);
    if (gelesen && !frei.empty()) meldung = "unexpected argument " + frei[0];
    if (!gelesen || !frei.empty()) {
        std::fprintf(stderr, "glimmo: %s\n%sglimmo --help lists the options\n", meldung.c_str(), aufruf);
        return false;
    }
    if (!o.bildschirmfoto.empty() && o.takte < 0) o.takte = 0;
    return true;
}

// The asset folder: as given, else "assets" next to the program.
std::string asset_ordner(const optionen& o) {
    if (!o.assets.empty()) return o.assets;
    char* basis = SDL_GetBasePath();
    std::string ordner = basis ? std::string(basis) + "assets" : std::string("assets");
    SDL_free(basis);
    return ordner;
}

// Where the store is kept, found as the game finds it (SDL makes the folder).
std::string store_ort() {
    if (edition != 2) return "not used by this edition: the state is loaded from and saved to the server";
    char* ordner = SDL_GetPrefPath("glimmo", "glimmo");
    if (!ordner) return std::string("none (") + SDL_GetError() + "): a store in memory, gone after the game";
    std::string pfad = speicher_pfad(ordner);
    SDL_free(ordner);
    return pfad;
}

std::string hilfe(const optionen& o) {
    std::string text = aufruf;
    text +=
        "Plays the machine in a window, with sound, at 30 ticks a second. Click the panel\n"
        "buttons; the gear at the top left opens the settings (volume, payout rate,\n"
        "fit or stretch, restart, quit). Credit and settings are kept in the store,\n"
        "written in the idle loop between games.\n\n"
        "Options:\n";
    text += optionen_hilfe<optionen>(optionen_tabelle);
    text += "\nStore: " + store_ort() + "\n";
    text += "Assets: " + asset_ordner(o) + " (files there replace the defaults; none are needed)\n";
    text += "Edition: " + std::to_string(edition);
    if (edition == 2) {
        text += ", the local-store edition (no server)\n";
    } else {
        ((text += ", a web edition; server ") += edition_link) += '\n';
    }
    text +=
        "Display: glimmo needs a real display (X11 or Wayland) and ends when there is none.\n"
        "With SDL_VIDEODRIVER set it uses that driver as it is, e.g. SDL_VIDEODRIVER=offscreen\n"
        "for --ticks and --screenshot without a display.\n";
    return text;
}

// SDL falls back to a driver that shows nothing when no display opens; unless
// the user chose a driver, that is no display. The message, or "" for a real one.
std::string kein_bildschirm() {
    const char* gewaehlt = SDL_getenv("SDL_VIDEODRIVER");
    if (gewaehlt && *gewaehlt) return {};
    const char* treiber = SDL_GetCurrentVideoDriver();
    const std::string name = treiber ? treiber : "";
    if (name != "offscreen" && name != "dummy" && !name.empty()) return {};
    return "no display: SDL found only its \"" + name +
           "\" video driver, which shows nothing.\n"
           "Start glimmo where X11 or Wayland runs (DISPLAY or WAYLAND_DISPLAY set), or choose a\n"
           "driver: SDL_VIDEODRIVER=offscreen glimmo --ticks N --screenshot FILE\n";
}

// Everything of one run, made in order and freed in reverse.
#ifdef GLIMMO_HTTP_CURL
using http_dienst_art = http_curl;  // the web editions talk to their server
#else
using http_dienst_art = kopflos::http_skript;  // the local-store edition sends nothing
#endif

struct spiel {
    explicit spiel(const optionen& o, SDL_Renderer* r, SDL_Window* f)
        : fenster(f), ton(asset_ordner(o)), host(o.parameter), vorrat(r, asset_ordner(o), text),
          maschine(plattform{ton, zufall, ablage.ablage(), http, host}),
          pult(maschine, vorrat, klick_handler_liste(), zeiger_steuerungen()), maler(r, vorrat, text),
          hinweis(r, text) {}

    // One tick: the main step and the clips, then the timers now due.
    void takt(int64_t uhr_us) {
        maschine.takt();
        maschine.uhr(uhr_us);
    }

    // The web exchange, between ticks: every finished request goes to the machine.
    // The local-store edition never opens one.
    void netz_pumpen() {
        http_antwort antwort;
        while (http.abholen(antwort)) maschine.http_fertig(antwort);
    }

    // Whether a web request is under way (the exchange then wants pumping often).
    bool netz_laeuft() const {
#ifdef GLIMMO_HTTP_CURL
        return http.offen() > 0;
#else
        return !http.offen.empty() || !http.fertig.empty();
#endif
    }

    // A pointer event at window point (x, y).
    void zeiger(uint32_t art, float x, float y) {
        int b = 0, h = 0;
        SDL_GetWindowSize(fenster, &b, &h);
        const auto p = sdl::fenster_zu_gesicht(sdl::lage_im_fenster(b, h, host.fuellen()), x, y);
        if (!p) return;
        if (art == SDL_MOUSEBUTTONDOWN) pult.druecken(maschine, *p);
        else if (art == SDL_MOUSEBUTTONUP) pult.loslassen(maschine, *p);
        else pult.bewegen(maschine, *p);
    }

    SDL_Window* fenster;
    sdl::ton_sdl ton;
    sdl::zufall_uhr zufall;
    sdl::speicher_sdl ablage{edition > 1};  // the web editions' state is on their server
    http_dienst_art http;
    sdl::wirt_sdl host;
    sdl::schrift text;
    sdl::bildvorrat vorrat;
    automat maschine;
    sdl::steuerpult pult;
    sdl::zeichner maler;
    sdl::hinweis_zeile hinweis;
};

// Handles the waiting events; false once the window is closed.
bool ereignisse(spiel& s) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: return false;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT)
                s.zeiger(e.type, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            break;
        case SDL_MOUSEMOTION:
            s.zeiger(e.type, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            break;
        case SDL_WINDOWEVENT:  // uncovered or resized: the next tick draws again
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                s.maler.vergiss();
            break;
        default: break;
        }
    }
    return true;
}

// Plays on the real clock until the window closes or the machine quits; draws
// after the ticks of a pass only when the face has changed, and shows only what
// was drawn.
void spiele(spiel& s) {
    sdl::taktgeber uhr(SDL_GetTicks64());
    while (ereignisse(s) && !s.host.beendet()) {
        const uint64_t jetzt = SDL_GetTicks64();
        const int64_t n = uhr.faellig(jetzt);
        for (int64_t i = 0; i < n && !s.host.beendet(); ++i) s.takt(uhr.uhr_us(jetzt));
        s.netz_pumpen();
        // The local-store edition says, small, when the player's state is not being kept.
        const bool ungesichert = s.maschine.io > 1 && !s.ablage.haelt_den_stand();
        if (s.hinweis.setze(ungesichert ? sdl::hinweis_zeile::nicht_gespeichert : "")) s.maler.vergiss();
        // Only what changed on the face is drawn, so an idle machine costs next to nothing.
        if (n > 0 && s.maler.zeichne_falls_geaendert(s.maschine.bilder(), s.host.fuellen())) {
            s.hinweis.zeichne();
            s.maler.zeige();
        }
        // Asleep until the next tick: between ticks nothing changes on the face, and
        // events wait in SDL's queue for the next pass (clicks act on the next tick in
        // any case). While a web request runs, the exchange is pumped every 10 ms.
        const uint32_t warten = uhr.warte_ms(SDL_GetTicks64());
        SDL_Delay(s.netz_laeuft() ? std::min<uint32_t>(warten, 10) : warten);
    }
}

// Runs `takte` ticks on a simulated clock, draws once and writes the screenshot.
int laufe_schnell(spiel& s, int64_t takte, const std::string& foto) {
    for (int64_t i = 1; i <= takte && !s.host.beendet(); ++i) {
        s.takt(i * 1'000'000 / sdl::taktgeber::takte_pro_sekunde);
#ifdef GLIMMO_HTTP_CURL
        // The simulated clock outruns any server: a request is waited for on the wall
        // clock (at most its time-out) while the game's clock stands still.
        if (s.netz_laeuft()) s.http.warte(http_curl::optionen{}.zeitlimit_ms);
#endif
        s.netz_pumpen();
    }
    if (!s.maler.zeichne(s.maschine.bilder(), s.host.fuellen())) {
        std::fprintf(stderr, "glimmo: drawing failed: %s\n", SDL_GetError());
        return 1;
    }
    s.maler.zeige();
    if (!foto.empty() && !s.maler.bildschirmfoto(foto)) {
        std::fprintf(stderr, "glimmo: cannot write %s: %s\n", foto.c_str(), SDL_GetError());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    optionen o;
    if (!lies_optionen(argc, argv, o)) return 2;
    if (o.hilfe) {
        std::fputs(hilfe(o).c_str(), stdout);
        return 0;
    }
    if (o.version) {
        std::printf("glimmo %s\n", std::string(version_text).c_str());
        return 0;
    }

    sdl::fenster_hinweise();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "glimmo: no display could be opened: %s\n", SDL_GetError());
        return 1;
    }
    if (const std::string fehlt = kein_bildschirm(); !fehlt.empty()) {
        std::fprintf(stderr, "glimmo: %s", fehlt.c_str());
        SDL_Quit();
        return 1;
    }
    IMG_Init(IMG_INIT_PNG);
    SDL_Window* fenster = sdl::mache_fenster();
    SDL_Renderer* r = fenster ? SDL_CreateRenderer(fenster, -1, SDL_RENDERER_TARGETTEXTURE) : nullptr;
    if (!r) {
        std::fprintf(stderr, "glimmo: no window: %s\n", SDL_GetError());
        if (fenster) SDL_DestroyWindow(fenster);
        SDL_Quit();
        return 1;
    }
    int ende = 0;
    {
        auto s = std::make_unique<spiel>(o, r, fenster);
        s->ton.am_ende_offen_lassen();  // the end of the process closes it without a wait
        if (!s->maler.bereit()) {
            std::fprintf(stderr, "glimmo: no face texture: %s\n", SDL_GetError());
            ende = 1;
        } else if (o.takte >= 0) {
            ende = laufe_schnell(*s, o.takte, o.bildschirmfoto);
        } else {
            spiele(*s);
        }
    }
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(fenster);
    IMG_Quit();
    // Not SDL_Quit(): it would close the audio device left open above, and wait for it.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return ende;
}
