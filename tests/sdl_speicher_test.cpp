// The game host's local store: the store file in SDL's preference folder, kept
// from one start to the next; a store in memory when no folder can be had.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

#include "platform/sdl/speicher_sdl.h"

namespace glimmo::sdl {
namespace {

// Sets an environment variable for the test's time and puts it back after.
class umgebung {
public:
    umgebung(const char* name, const char* wert) : name_(name) {
        if (const char* alt = std::getenv(name)) alt_ = alt;
        if (wert) setenv(name, wert, 1);
        else unsetenv(name);
    }
    ~umgebung() {
        if (alt_) setenv(name_, alt_->c_str(), 1);
        else unsetenv(name_);
    }
    umgebung(const umgebung&) = delete;
    umgebung& operator=(const umgebung&) = delete;

private:
    const char* name_;
    std::optional<std::string> alt_;
};

TEST(SpeicherSdl, DateiImDatenordnerBleibtBisZumNaechstenStart) {
    const auto ordner = std::filesystem::temp_directory_path() /
                        ("glimmo_speicher_sdl_" + std::to_string(static_cast<long>(::getpid())));
    std::filesystem::remove_all(ordner);
    const umgebung daten("XDG_DATA_HOME", ordner.c_str());
    {
        speicher_sdl s;
        EXPECT_EQ(s.pfad(), (ordner / "glimmo" / "glimmo" / "glimmo.store").string());
        s.ablage().schreibe("coins", 32415.0);
        s.ablage().schreibe("kundenid", std::string("4711"));
        s.ablage().sichere();
        EXPECT_TRUE(std::filesystem::is_regular_file(s.pfad()));
    }
    speicher_sdl wieder;
    EXPECT_EQ(wieder.ablage().lies("coins"), speicher_wert(32415.0));
    EXPECT_EQ(wieder.ablage().lies("kundenid"), speicher_wert(std::string("4711")));
    std::filesystem::remove_all(ordner);
}

TEST(SpeicherSdl, OhneOrdnerImSpeicher) {
    const umgebung daten("XDG_DATA_HOME", nullptr);
    const umgebung heim("HOME", nullptr);
    speicher_sdl s;
    EXPECT_EQ(s.pfad(), "");
    s.ablage().schreibe("vol", 30.0);
    s.ablage().sichere();
    EXPECT_EQ(s.ablage().lies("vol"), speicher_wert(30.0));
}

}  // namespace
}  // namespace glimmo::sdl
