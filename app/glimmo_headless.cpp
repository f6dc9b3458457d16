// glimmo-headless [--store FILE] [--param NAME=VALUE]... [SCRIPT]
// glimmo-headless --steps
// Runs the machine without a window from a script (or standard input). A web
// build sends its requests to the edition's server over libcurl. --steps lists
// every step with its owner, role and source file, and runs nothing.
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "app/skript.h"
#ifdef GLIMMO_HTTP_CURL
#include "platform/http_curl.h"
#endif

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--steps") {
        glimmo::schritte_auflisten(std::cout);
        return std::cout ? 0 : 1;
    }
    std::map<std::string, std::string, std::less<>> parameter;
    std::string skript_datei;
    std::string store;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--param" && i + 1 < argc) {
            const std::string p = argv[++i];
            const size_t gleich = p.find('=');
            if (gleich == std::string::npos || gleich == 0) {
                std::cerr << "glimmo-headless: --param needs NAME=VALUE\n";
                return 2;
            }
            parameter[p.substr(0, gleich)] = p.substr(gleich + 1);
        } else if (arg == "--store" && i + 1 < argc) {
            store = argv[++i];
        } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
            std::cerr << "glimmo-headless: unknown option " << arg << '\n'
                      << "usage: glimmo-headless [--store FILE] [--param NAME=VALUE]... [SCRIPT]\n";
            return 2;
        } else if (skript_datei.empty()) {
            skript_datei = arg;
        } else {
            std::cerr << "glimmo-headless: only one script\n";
            return 2;
        }
    }
    glimmo::netz_anschluss netz;
#ifdef GLIMMO_HTTP_CURL
    glimmo::http_curl curl;
    netz = {&curl, [&curl](int32_t ms) { return curl.warte(ms); }};
#endif
    glimmo::kopflos_lauf lauf(std::move(parameter), store, std::move(netz));
    if (skript_datei.empty() || skript_datei == "-") return lauf.fuehre_aus(std::cin, std::cout, std::cerr);
    std::ifstream datei(skript_datei);
    if (!datei) {
        std::cerr << "glimmo-headless: cannot read " << skript_datei << '\n';
        return 2;
    }
    return lauf.fuehre_aus(datei, std::cout, std::cerr);
}
