// The deployment switch and the web editions' server addresses, fixed at build.
#pragma once

#include <cstdint>
#include <string_view>

// The build passes the edition and both addresses (CMakeLists.txt holds their defaults).
#if !defined(GLIMMO_IO) || !defined(GLIMMO_LINK_0) || !defined(GLIMMO_LINK_1)
#error "GLIMMO_IO, GLIMMO_LINK_0 and GLIMMO_LINK_1 come from the build (CMakeLists.txt)"
#endif

namespace glimmo {

// 0 and 1: the web editions; 2: the local-store edition.
inline constexpr int32_t edition = GLIMMO_IO;
static_assert(edition >= 0 && edition <= 2, "GLIMMO_IO is 0, 1 or 2");

// The address of the game-data server script, "" in the local-store edition.
inline constexpr std::string_view edition_link =
    edition == 0 ? GLIMMO_LINK_0 : edition == 1 ? GLIMMO_LINK_1 : "";
// Every web edition's address names the same script on its server.
inline constexpr std::string_view skript_pfad = "/glimmo/glimmo3.php";
static_assert(edition == 2 || edition_link.ends_with(skript_pfad),
              "a web edition's server address ends in /glimmo/glimmo3.php");

inline constexpr std::string_view version_text = "V2.05";

}  // namespace glimmo
