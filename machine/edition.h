// The deployment switch and the web editions' server addresses, fixed at build.
#pragma once

#include <cstdint>
#include <string_view>

#ifndef GLIMMO_IO
#define GLIMMO_IO 2
#endif
#ifndef GLIMMO_LINK_0
#define GLIMMO_LINK_0 "http://localhost:8080/glimmo/glimmo3.php"
#endif
#ifndef GLIMMO_LINK_1
#define GLIMMO_LINK_1 "http://localhost:8081/glimmo/glimmo3.php"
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
