// The game host as a program: its help, its version, a missing or wrong
// argument, and the start without a display. Every run has its own data
// folder, so no run touches the user's store.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "machine/edition.h"
#include "tests/datei.h"

namespace glimmo {
namespace {

struct ergebnis {
    int code;
    std::string aus, fehler;
};

using test::lies_datei;

class GlimmoProgramm : public ::testing::Test {
protected:
    void SetUp() override {
        ordner = std::filesystem::temp_directory_path() /
                 ("glimmo_programm_" + std::to_string(static_cast<long>(::getpid())));
        std::filesystem::remove_all(ordner);
        std::filesystem::create_directories(ordner);
    }
    void TearDown() override { std::filesystem::remove_all(ordner); }

    // Runs glimmo with `optionen`, the data folder in the test's folder; with
    // `ohne_bildschirm` no video driver is chosen and no display is named.
    ergebnis glimmo(const std::string& optionen, bool ohne_bildschirm = false) {
        const auto aus = ordner / "aus", fehler = ordner / "fehler";
        std::string befehl = ohne_bildschirm ? "env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY "
                                             : "env SDL_VIDEODRIVER=offscreen ";
        befehl += "XDG_DATA_HOME='" + ordner.string() + "' SDL_AUDIODRIVER=dummy ";
        befehl += std::string("'") + GLIMMO_EXE + "' " + optionen + " > '" + aus.string() + "' 2> '" +
                  fehler.string() + "'";
        const int status = std::system(befehl.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, lies_datei(aus), lies_datei(fehler)};
    }

    std::filesystem::path ordner;
};

TEST_F(GlimmoProgramm, HilfeNenntOptionenStoreUndEdition) {
    for (const char* aufruf : {"--help", "-h", "--ticks 5 --help"}) {
        SCOPED_TRACE(aufruf);
        const ergebnis e = glimmo(aufruf);
        EXPECT_EQ(e.code, 0);
        EXPECT_EQ(e.fehler, "");
        EXPECT_TRUE(e.aus.starts_with("usage: glimmo [OPTION]...\n")) << e.aus;
        for (const char* option : {"--param NAME=VALUE", "--assets DIR", "--ticks N", "--screenshot FILE",
                                   "--help, -h", "--version"})
            EXPECT_NE(e.aus.find(option), std::string::npos) << option;
        // The store where this run would keep it: in the data folder it was given.
        const std::string store =
            edition == 2 ? "Store: " + (ordner / "glimmo" / "glimmo" / "glimmo.store").string() + "\n"
                         : std::string("Store: not used by this edition");
        EXPECT_NE(e.aus.find(store), std::string::npos) << e.aus;
        std::string art = "Edition: " + std::to_string(edition);
        if (edition != 2) ((art += ", a web edition; server ") += edition_link) += '\n';
        EXPECT_NE(e.aus.find(art), std::string::npos) << e.aus;
    }
    EXPECT_NE(glimmo("--assets /anderswo --help").aus.find("Assets: /anderswo "), std::string::npos);
}

TEST_F(GlimmoProgramm, VersionIstDieDerMaschine) {
    const ergebnis e = glimmo("--version");
    EXPECT_EQ(e.code, 0);
    EXPECT_EQ(e.aus, "glimmo V2.05\n");
}

// A word it cannot take: exit 2 before anything opens, and what is wrong.
TEST_F(GlimmoProgramm, FalscheAufrufeEnden2) {
    struct fall {
        const char* optionen;
        const char* meldung;
    };
    const fall faelle[] = {
        {"--ticks", "glimmo: --ticks needs a number\n"},
        {"--ticks x", "glimmo: --ticks needs a whole number, not x\n"},
        {"--ticks -3", "glimmo: --ticks needs a whole number, not -3\n"},
        {"--screenshot", "glimmo: --screenshot needs a file\n"},
        {"--assets", "glimmo: --assets needs a folder\n"},
        {"--param", "glimmo: --param needs NAME=VALUE\n"},
        {"--param kundenid", "glimmo: --param needs NAME=VALUE\n"},
        {"--bogus", "glimmo: unknown option --bogus\n"},
        {"spiel", "glimmo: unexpected argument spiel\n"},
    };
    for (const fall& f : faelle) {
        const ergebnis e = glimmo(f.optionen);
        EXPECT_EQ(e.code, 2) << f.optionen;
        EXPECT_EQ(e.aus, "") << f.optionen;
        EXPECT_EQ(e.fehler, std::string(f.meldung) + "usage: glimmo [OPTION]...\nglimmo --help lists the options\n")
            << f.optionen;
    }
}

// Without a display SDL would fall back to a driver that shows nothing: the
// game says so and ends at once, and writes no store. A chosen driver runs.
TEST_F(GlimmoProgramm, OhneBildschirmEndetEsMitMeldung) {
    const ergebnis ohne = glimmo("--ticks 1500", true);
    EXPECT_EQ(ohne.code, 1);
    EXPECT_NE(ohne.fehler.find("glimmo: no display: "), std::string::npos) << ohne.fehler;
    EXPECT_NE(ohne.fehler.find("SDL_VIDEODRIVER=offscreen"), std::string::npos) << ohne.fehler;
    EXPECT_FALSE(std::filesystem::exists(ordner / "glimmo" / "glimmo" / "glimmo.store"));

    const ergebnis gewaehlt = glimmo("--ticks 3");
    EXPECT_EQ(gewaehlt.code, 0) << gewaehlt.fehler;
}

}  // namespace
}  // namespace glimmo
