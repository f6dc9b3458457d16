// The command-line options of the programs as one table each: every row names
// its option, its argument, what it means and how it is taken, so that reading
// the options, the messages of a missing argument and the help all come from
// the same rows.
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace glimmo {

template <class E>
struct option {
    std::string_view name;      // "--store"
    std::string_view kurz;      // "-h", or "" for none
    std::string_view argument;  // "FILE"; "" for an option without one
    std::string_view fehlt;     // what a missing argument is: "a file" ("--store needs a file")
    std::string_view bedeutung;
    // Takes the option (with its argument); false with a message when it cannot.
    bool (*nimm)(E& e, const std::string& wert, std::string& meldung);
};

// Takes "--param NAME=VALUE" into the start parameters `e.parameter`.
template <class E>
bool nimm_parameter(E& e, const std::string& p, std::string& meldung) {
    const size_t gleich = p.find('=');
    if (gleich == std::string::npos || gleich == 0) {
        meldung = "--param needs NAME=VALUE";
        return false;
    }
    e.parameter[p.substr(0, gleich)] = p.substr(gleich + 1);
    return true;
}

// Reads the options into `e`; words that are not options go to `frei`. False
// with a message on an unknown option, a missing or a wrong argument.
template <class E>
bool lies_optionen(std::span<const option<E>> tabelle, int argc, char** argv, E& e,
                   std::vector<std::string>& frei, std::string& meldung) {
    for (int i = 1; i < argc; ++i) {
        const std::string wort = argv[i];
        const option<E>* o = nullptr;
        for (const option<E>& kandidat : tabelle)
            if (wort == kandidat.name || (!kandidat.kurz.empty() && wort == kandidat.kurz)) o = &kandidat;
        if (!o) {
            if (wort.size() > 1 && wort[0] == '-') {
                meldung = "unknown option " + wort;
                return false;
            }
            frei.push_back(wort);
            continue;
        }
        std::string wert;
        if (!o->argument.empty()) {
            if (i + 1 >= argc) {
                meldung = std::string(o->name) + " needs " + std::string(o->fehlt);
                return false;
            }
            wert = argv[++i];
        }
        if (!o->nimm(e, wert, meldung)) return false;
    }
    return true;
}

// The options as help lines: "  --store FILE   meaning", the meanings in one column.
template <class E>
std::string optionen_hilfe(std::span<const option<E>> tabelle) {
    std::vector<std::string> links;
    size_t breite = 0;
    for (const option<E>& o : tabelle) {
        std::string l(o.name);
        if (!o.kurz.empty()) (l += ", ") += o.kurz;
        if (!o.argument.empty()) (l += ' ') += o.argument;
        breite = std::max(breite, l.size());
        links.push_back(std::move(l));
    }
    std::string text;
    for (size_t i = 0; i < tabelle.size(); ++i) {
        text += "  ";
        text += links[i];
        text.append(breite - links[i].size() + 3, ' ');
        // A meaning of several lines goes on in its column.
        for (const char c : tabelle[i].bedeutung) {
            text += c;
            if (c == '\n') text.append(breite + 5, ' ');
        }
        text += '\n';
    }
    return text;
}

}  // namespace glimmo
