// The game host's services to the machine: start parameters, the scaling of
// the face, quitting, a random source seeded from the clock, and the small
// notice that the player's state is not being kept.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>

#include "kernel/schnittstellen.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace glimmo::sdl {

class schrift;

class wirt_sdl final : public wirt {
public:
    explicit wirt_sdl(std::map<std::string, std::string, std::less<>> parameter)
        : parameter_(std::move(parameter)) {}

    std::optional<std::string> startparameter(std::string_view name) const override;
    void vollbild(bool fuellen) override { fuellen_ = fuellen; }
    void beenden() override { beendet_ = true; }

    // true: stretch the face over the window; false: show it whole ("show all").
    bool fuellen() const { return fuellen_; }
    // Whether the machine asked to quit.
    bool beendet() const { return beendet_; }

private:
    std::map<std::string, std::string, std::less<>> parameter_;
    bool fuellen_ = false;
    bool beendet_ = false;
};

// A uniform random source in [0, 1), seeded from the clock.
class zufall_uhr final : public zufall_quelle {
public:
    zufall_uhr();
    double naechste() override;

private:
    std::mt19937_64 mt_;
};

// One short line at the lower left of the window, over the face, where a player
// sees it without being stopped by it; the machine plays on underneath.
class hinweis_zeile {
public:
    // The text the game host shows while the store does not keep the state.
    static constexpr std::string_view nicht_gespeichert = "Spielstand wird nicht gespeichert";

    hinweis_zeile(SDL_Renderer* r, schrift& s) : r_(r), schrift_(s) {}
    ~hinweis_zeile();
    hinweis_zeile(const hinweis_zeile&) = delete;
    hinweis_zeile& operator=(const hinweis_zeile&) = delete;

    // Sets the line ("" for none); true when it changed, so the window is drawn anew.
    bool setze(std::string_view text);
    const std::string& text() const { return text_; }
    // Draws the line into the window, after the face and before it is shown.
    void zeichne() const;

private:
    SDL_Renderer* r_;
    schrift& schrift_;
    std::string text_;
    SDL_Texture* textur_ = nullptr;
    int breite_ = 0, hoehe_ = 0;
};

}  // namespace glimmo::sdl
