// A file's whole content for the tests that look at what a program wrote.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace glimmo::test {

// The bytes of the file, "" when it cannot be read.
inline std::string lies_datei(const std::filesystem::path& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

}  // namespace glimmo::test
