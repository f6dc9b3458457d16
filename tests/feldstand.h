// The whole state of a machine as plain values, for checks that compare it as a
// whole: every field by its name, reals bit for bit, counters as held.
#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "machine/feldliste.h"

namespace glimmo {

// One field's value: integers as they are, reals and counters as their bits, a
// strip as its list of texts.
using feldwert = std::variant<int32_t, uint64_t, std::string, std::optional<std::string>,
                              std::vector<std::string>>;

// Every field of feldliste(), in its order.
struct feldstand {
    std::vector<feldwert> werte;
    bool operator==(const feldstand&) const = default;
};

// The state of `a` now.
inline feldstand stand_von(const automat& a) {
    struct leser {
        const automat& a;
        feldwert operator()(ganz automat::*f) const { return int32_t{a.*f}; }
        feldwert operator()(double automat::*f) const { return std::bit_cast<uint64_t>(a.*f); }
        feldwert operator()(maskiert automat::*f) const {
            return std::bit_cast<uint64_t>((a.*f).gehalten());
        }
        feldwert operator()(std::string automat::*f) const { return a.*f; }
        feldwert operator()(std::optional<std::string> automat::*f) const { return a.*f; }
        feldwert operator()(streifen automat::*f) const {
            return std::vector<std::string>((a.*f).begin(), (a.*f).end());
        }
    };
    feldstand s;
    s.werte.reserve(feldliste().size());
    for (const feld_eintrag& e : feldliste()) s.werte.push_back(std::visit(leser{a}, e.feld));
    return s;
}

// The names of the fields in which two states differ, leaving out `ausser`.
inline std::vector<std::string_view> verschiedene_felder(const feldstand& x, const feldstand& y,
                                                         std::initializer_list<std::string_view> ausser = {}) {
    std::vector<std::string_view> namen;
    for (size_t i = 0; i < feldliste().size() && i < x.werte.size() && i < y.werte.size(); ++i) {
        const std::string_view name = feldliste()[i].name;
        bool ausgenommen = false;
        for (std::string_view n : ausser) ausgenommen = ausgenommen || n == name;
        if (!ausgenommen && x.werte[i] != y.werte[i]) namen.push_back(name);
    }
    return namen;
}

// The names joined by spaces, for a failure message.
inline std::string namen_text(const std::vector<std::string_view>& namen) {
    std::string t;
    for (std::string_view n : namen) (t += n) += ' ';
    return t;
}

}  // namespace glimmo
