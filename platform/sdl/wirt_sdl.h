// The game host's services to the machine: start parameters, the scaling of
// the face, quitting, and a random source seeded from the clock.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>

#include "kernel/schnittstellen.h"

namespace glimmo::sdl {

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

}  // namespace glimmo::sdl
