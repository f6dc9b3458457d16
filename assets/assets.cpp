/*
 * Turns run-time names into table indices, sounds by a linear scan and pictures through a hash
 * index built on the first lookup; an unknown name gives nullopt.
 */
#include "assets/assets.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace glimmo {

std::optional<klang> klang_von(std::string_view name) {
    for (size_t i = 0; i < klang_anzahl; ++i)
        if (klang_namen[i] == name) return static_cast<klang>(i);
    return std::nullopt;
}

std::optional<asset_id> bild_von(std::string_view name) {
    static const std::unordered_map<std::string_view, asset_id> index = [] {
        std::unordered_map<std::string_view, asset_id> m;
        // With a duplicate name emplace keeps the lower index, the same one bild_id finds.
        for (size_t i = 0; i < std::size(bild_tabelle); ++i)
            m.emplace(bild_tabelle[i].name, static_cast<asset_id>(i));
        return m;
    }();
    auto it = index.find(name);
    if (it == index.end()) return std::nullopt;
    return it->second;
}

}  // namespace glimmo
