// Counts every allocation through the global operator new in the game host's
// test program (defined in sdl_neue_bloecke.cpp).
#pragma once

#include <atomic>
#include <cstdint>

extern std::atomic<int64_t> neue_bloecke;
