// glimmo-headless [--store FILE] [--param NAME=VALUE]... [SCRIPT]
// glimmo-headless --steps
// Runs the machine without a window from a script (or standard input). A web
// build sends its requests to the edition's server over libcurl. --steps lists
// every step with its owner, role and source file, and runs nothing.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "app/optionen.h"
#include "app/skript.h"
#include "machine/edition.h"
#ifdef GLIMMO_HTTP_CURL
#include "platform/http_curl.h"
#endif

namespace {

using namespace glimmo;

// lies_optionen fills this through the callbacks of the table below. main moves `parameter` out
// when it builds the run, so nothing may read it after that.
struct aufruf {
    std::map<std::string, std::string, std::less<>> parameter;
    std::string store;
    bool hilfe = false;
    bool version = false;
    bool schritte = false;
};

// The lambdas capture nothing, so they convert to the plain function pointer `nimm`. The flag
// options return the value they assign, and that true also tells lies_optionen that the option was
// taken.
constexpr option<aufruf> optionen[] = {
    {"--store", "", "FILE", "a file",
     "keep the local store in FILE: read at the start, replaced whenever\n"
     "the machine writes it; without it, an empty store in memory",
     [](aufruf& a, const std::string& w, std::string&) { a.store = w; return true; }},
    {"--param", "", "NAME=VALUE", "NAME=VALUE",
     "hand in a start parameter, e.g. kundenid=4711 (the customer id)", nimm_parameter<aufruf>},
    {"--help", "-h", "", "", "print this help and end",
     [](aufruf& a, const std::string&, std::string&) { return a.hilfe = true; }},
    {"--version", "", "", "", "print the machine's version and end",
     [](aufruf& a, const std::string&, std::string&) { return a.version = true; }},
    {"--steps", "", "", "",
     "list every step from 1 to 1480 as N OWNER ROLE PATH[:LINE] (the phase that\n"
     "owns it, its role there, the source that runs it) and end; runs no script",
     [](aufruf& a, const std::string&, std::string&) { return a.schritte = true; }},
};

constexpr const char* kurzaufruf = "usage: glimmo-headless [OPTION]... [SCRIPT]\n";

// Takes the parsed call because the store line shows the path in use. The whole command line is
// read before this runs, so `--help --store x` and `--store x --help` print the same.
std::string hilfe(const aufruf& a) {
    std::string text = kurzaufruf;
    text +=
        "Runs the machine without a window from SCRIPT (standard input without one, or for \"-\"),\n"
        "on a simulated clock of 30 ticks a second, and prints what it is asked as name=value lines.\n"
        "Exit 0 at the end of the script or when the machine quits (a quit=1 line), 2 on a line it\n"
        "cannot take (its number on standard error), 3 when `until` runs out or the machine halts.\n\n"
        "Options:\n";
    text += optionen_hilfe<aufruf>(optionen);
    text += "\nStore: ";
    if (edition != 2) {
        text += "not used by this edition: the state is loaded from and saved to the server\n";
    } else if (a.store.empty()) {
        text += "in memory (no --store given)\n";
    } else {
        // The error_code overload reports a failure here instead of throwing; the path is then
        // shown as it was typed.
        std::error_code fehler;
        const auto pfad = std::filesystem::absolute(a.store, fehler);
        text += (fehler ? a.store : pfad.string()) + "\n";
    }
    text += "Edition: " + std::to_string(edition);
    if (edition == 2) {
        text += ", the local-store edition (no server)\n";
    } else {
        text += ", a web edition; server " + std::string(edition_link) + "\n";
    }
    text += "\n" + kopflos_lauf::befehle_hilfe();
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    aufruf a;
    std::vector<std::string> frei;
    std::string meldung;
    if (!lies_optionen<aufruf>(optionen, argc, argv, a, frei, meldung)) {
        std::cerr << "glimmo-headless: " << meldung << '\n'
                  << kurzaufruf << "glimmo-headless --help lists the options and commands\n";
        return 2;
    }
    // Help goes before version and version before the step list, whatever their order on the
    // command line. The words left in `frei` are not counted until none of the three is asked for.
    if (a.hilfe) {
        std::cout << hilfe(a);
        return 0;
    }
    if (a.version) {
        std::cout << "glimmo-headless " << version_text << '\n';
        return 0;
    }
    if (a.schritte) {
        schritte_auflisten(std::cout);
        // The stream keeps a failed write in its state, so a list that could not be written ends
        // with 1.
        return std::cout ? 0 : 1;
    }
    if (frei.size() > 1) {
        std::cerr << "glimmo-headless: only one script\n";
        return 2;
    }
    const std::string skript_datei = frei.empty() ? std::string() : frei[0];
    netz_anschluss netz;
#ifdef GLIMMO_HTTP_CURL
    http_curl curl;
    netz = {&curl, [&curl](int32_t ms) { return curl.warte(ms); }};
#endif
    kopflos_lauf lauf(std::move(a.parameter), a.store, std::move(netz));
    // lies_optionen lets "-" through as an ordinary word because it is only one letter long.
    if (skript_datei.empty() || skript_datei == "-") return lauf.fuehre_aus(std::cin, std::cout, std::cerr);
    std::ifstream datei(skript_datei);
    if (!datei) {
        std::cerr << "glimmo-headless: cannot read " << skript_datei << '\n';
        return 2;
    }
    return lauf.fuehre_aus(datei, std::cout, std::cerr);
}
