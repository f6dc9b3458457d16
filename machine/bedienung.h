// The controls a host can work: click handlers and pointer-dragged controls,
// by the names they have in the machine.
#pragma once

#include <span>
#include <string_view>

namespace glimmo {

class automat;

struct klick_handler {
    std::string_view name;  // "rssStart", "rssClick_menu", ...
    void (*fn)(automat&);
};

struct zeiger_steuerung {
    std::string_view name;  // a slider knob, say
    void (*druecken)(automat&, double x);
    void (*ziehen)(automat&, double x);
    void (*loslassen)(automat&, double x);
};

std::span<const klick_handler> klick_handler_liste();
std::span<const zeiger_steuerung> zeiger_steuerungen();

}  // namespace glimmo
