#include "platform/sdl/wirt_sdl.h"

#include <chrono>

namespace glimmo::sdl {

std::optional<std::string> wirt_sdl::startparameter(std::string_view name) const {
    auto it = parameter_.find(name);
    if (it == parameter_.end()) return std::nullopt;
    return it->second;
}

zufall_uhr::zufall_uhr()
    : mt_(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
          static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {}

double zufall_uhr::naechste() {
    return static_cast<double>(mt_() >> 11) * 0x1.0p-53;  // 53 random bits in [0, 1)
}

}  // namespace glimmo::sdl
