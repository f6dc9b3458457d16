// Two real glimmo-headless programs on one store file, both playing games on
// the automatic start, killed at random instants a few dozen times. Between
// the kills, and while they play, the store is read: it must always be one
// whole state, and the played games never go back.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "machine/edition.h"
#include "machine/lokaler_speicher.h"
#include "platform/speicher_datei.h"
#include "tests/datei.h"

namespace glimmo {
namespace {

namespace fs = std::filesystem;

using test::lies_datei;

// Starts glimmo-headless on the store with the script; its standard error goes to `fehler`.
pid_t starte(const std::string& store, const std::string& skript, const std::string& fehler) {
    const pid_t kind = ::fork();
    if (kind != 0) return kind;
    const int aus = ::open("/dev/null", O_WRONLY);
    const int err = ::open(fehler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (aus < 0 || err < 0 || ::dup2(aus, 1) < 0 || ::dup2(err, 2) < 0) ::_exit(127);
    ::execl(GLIMMO_HEADLESS_EXE, GLIMMO_HEADLESS_EXE, "--store", store.c_str(), skript.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
}

enum class befund { fehlt, ganz, leer, zerrissen };

// What a reader finds in the store: the twelve keys of one flush, or not.
befund pruefe(const fs::path& pfad, double* spiele = nullptr) {
    if (!fs::exists(pfad)) return befund::fehlt;
    const std::string text = lies_datei(pfad);
    if (text.empty()) return befund::leer;
    const auto werte = speicher_datei::aus_text(text);
    if (text.back() != '\n' || werte.size() != speicher_schluessel.size()) return befund::zerrissen;
    for (size_t i = 0; i < werte.size(); ++i)
        if (werte[i].first != speicher_schluessel[i]) return befund::zerrissen;
    if (spiele) *spiele = std::get<double>(werte[1].second);
    return befund::ganz;
}

TEST(speicher_programme, zwei_programme_zufaellig_getoetet_lassen_immer_einen_ganzen_stand) {
    if (edition != 2) GTEST_SKIP() << "the local store belongs to the local-store edition";
    const fs::path ordner = fs::temp_directory_path() / ("glimmo-zwei-" + std::to_string(::getpid()));
    fs::remove_all(ordner);
    fs::create_directories(ordner);
    const std::string store = speicher_pfad(ordner.string());
    const std::string skript = (ordner / "spiel.skript").string();
    std::ofstream(skript) << "until 33\npress rssAutomatik\ntick 100000000\n";

    constexpr int paare = 40;
    std::mt19937 zufall(2026);
    int kills = 0, ganz = 0, leer = 0, zerrissen = 0, fehlt = 0;
    int lesungen = 0, lesungen_leer = 0, lesungen_zerrissen = 0, belegt_gesagt = 0;
    double spiele_vorher = 0;
    for (int paar = 0; paar < paare; ++paar) {
        const std::string fehler[2] = {(ordner / "a.err").string(), (ordner / "b.err").string()};
        pid_t p[2];
        p[0] = starte(store, skript, fehler[0]);
        if (zufall() % 2) std::this_thread::sleep_for(std::chrono::milliseconds(zufall() % 20));
        p[1] = starte(store, skript, fehler[1]);
        ASSERT_GT(p[0], 0);
        ASSERT_GT(p[1], 0);
        // The first pair plays until its first save, however slow the build.
        for (int i = 0; i < 2000 && !fs::exists(store); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // A reader polls the store while both play.
        const auto bis = std::chrono::steady_clock::now() + std::chrono::milliseconds(30 + zufall() % 220);
        while (std::chrono::steady_clock::now() < bis) {
            const befund b = pruefe(store);
            if (b == befund::fehlt) continue;
            ++lesungen;
            lesungen_leer += b == befund::leer;
            lesungen_zerrissen += b == befund::zerrissen;
        }
        const int erster = static_cast<int>(zufall() % 2);
        ::kill(p[erster], SIGKILL);
        if (zufall() % 2) std::this_thread::sleep_for(std::chrono::milliseconds(zufall() % 15));
        ::kill(p[1 - erster], SIGKILL);
        for (pid_t k : p) {
            int status = 0;
            ::waitpid(k, &status, 0);
            EXPECT_TRUE(WIFSIGNALED(status)) << "pair " << paar << ": the program ended by itself";
        }
        kills += 2;
        double spiele = -1;
        switch (pruefe(store, &spiele)) {
            case befund::ganz: ++ganz; break;
            case befund::leer: ++leer; break;
            case befund::zerrissen: ++zerrissen; break;
            case befund::fehlt: ++fehlt; break;
        }
        if (spiele >= 0) {
            EXPECT_GE(spiele, spiele_vorher) << "pair " << paar << ": the played games went back";
            spiele_vorher = spiele;
        }
        int gesagt = 0;
        for (const std::string& f : fehler)
            gesagt += lies_datei(f).find("is in use by another program") != std::string::npos;
        EXPECT_LE(gesagt, 1) << "pair " << paar << ": only the second program is refused";
        belegt_gesagt += gesagt;
    }
    std::printf("pairs %d, kills %d, stores found whole %d, empty %d, torn %d, missing %d; "
                "reads while playing %d (empty %d, torn %d); second program said in use %d times; "
                "games played at the end %.0f\n",
                paare, kills, ganz, leer, zerrissen, fehlt, lesungen, lesungen_leer, lesungen_zerrissen,
                belegt_gesagt, spiele_vorher);
    EXPECT_EQ(leer + zerrissen + fehlt, 0);
    EXPECT_EQ(lesungen_leer + lesungen_zerrissen, 0);
    EXPECT_GT(spiele_vorher, 0) << "the games played reached the store";
    EXPECT_GE(belegt_gesagt, paare / 2) << "the second program said that the store is in use";

    // The kills left temporary files; one program that takes the lock removes
    // them all, and ending by itself it leaves none of its own.
    const std::string temporaer = fs::path(store).filename().string() + ".neu-";
    auto temporaere = [&] {
        int n = 0;
        for (const auto& e : fs::directory_iterator(ordner)) n += e.path().filename().string().starts_with(temporaer);
        return n;
    };
    std::printf("temporary files the kills left: %d\n", temporaere());
    std::ofstream(skript) << "until 33\npress rssAutomatik\ntick 3000\n";
    const pid_t sauber = starte(store, skript, (ordner / "c.err").string());
    int status = 0;
    ::waitpid(sauber, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    double spiele = 0;
    EXPECT_EQ(pruefe(store, &spiele), befund::ganz);
    EXPECT_GT(spiele, spiele_vorher);
    EXPECT_EQ(temporaere(), 0);
    fs::remove_all(ordner);
}

}  // namespace
}  // namespace glimmo
