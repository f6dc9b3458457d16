// Writes the store target's fuzz dictionary: the fixed tokens of a file, then
// each key of the local store as it begins a line of the store file, taken
// from the field table so that a new stored field reaches the fuzzer at once.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string_view>

#include "machine/lokaler_speicher.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: glimmo_fuzz_woerterbuch FIXED_TOKENS OUTPUT\n";
        return 2;
    }
    std::ifstream fest(argv[1]);
    std::ofstream aus(argv[2]);
    if (!fest || !aus) {
        std::cerr << "cannot read " << argv[1] << " or write " << argv[2] << '\n';
        return 1;
    }
    aus << fest.rdbuf();
    aus << "# The store's keys, from the field table.\n";
    for (std::string_view k : glimmo::speicher_schluessel) aus << '"' << k << "=\"\n";
    return aus ? 0 : 1;
}
