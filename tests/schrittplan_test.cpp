// The registration of steps: one action a step, each with its owner, role and
// source, and the step list that glimmo-headless prints from it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

#include "kernel/schrittfolge.h"
#include "machine/automat.h"

namespace glimmo {
namespace {

// Checks that a step plan takes one action for a step and keeps who entered it, first on small
// plans over an empty type, then on the program's own table. The refusal cases start from a plan
// whose step 7 is taken and look at both the exception's text and the entry that must survive. The
// list tests run the glimmo-headless executable through the shell and read its output back from a
// temporary file. One of them holds each line against die_schritt_tabelle() in this process, so
// the executable and the source tree must both be in place.
struct probe {};
// The tests compare only the addresses of these two actions, so they must stay two separate
// functions.
void eins(probe&) {}
void zwei(probe&) {}

using probe_plan = schrittplan<probe>;

// --- refusals -------------------------------------------------------------------------------

struct verweigert_fall {
    const char* name;
    std::function<void(probe_plan&)> eintragen;  // after step 7 is taken by "erste"
    // Only a part of the exception's text. Where it names this file it stops at the colon, so the
    // cases hold when lines here move.
    const char* meldung_enthaelt;
};

void PrintTo(const verweigert_fall& f, std::ostream* os) { *os << f.name; }

// The run 5 to 9 has the taken step 7 in its middle, and 0 and 1481 lie one beyond either end of
// 1-1480. Step 8 is free, so there only the missing action can be the reason for the refusal.
const verweigert_fall verweigert_faelle[] = {
    {"dieselbe_phase_zweimal",
     [](probe_plan& p) { probe_plan::phase(p, "erste").schritt(7, zwei, "b"); },
     "step 7 has an action already: erste a (tests/schrittplan_test.cpp:"},
    {"eine_andere_phase",
     [](probe_plan& p) { probe_plan::phase(p, "zweite").schritt(7, eins, "b"); },
     ", again from zweite b (tests/schrittplan_test.cpp:"},
    {"ein_lauf_ueber_den_schritt",
     [](probe_plan& p) { probe_plan::phase(p, "zweite").schritte(5, 9, zwei, "lauf"); },
     "step 7 has an action already"},
    {"schritt_0", [](probe_plan& p) { probe_plan::phase(p, "zweite").schritt(0, zwei, "b"); },
     "zweite enters step 0, outside 1-1480"},
    {"hinter_dem_letzten",
     [](probe_plan& p) { probe_plan::phase(p, "zweite").schritt(1481, zwei, "b"); },
     "zweite enters step 1481, outside 1-1480"},
    {"ohne_aktion",
     [](probe_plan& p) { probe_plan::phase(p, "zweite").schritt(8, nullptr, "b"); },
     "zweite enters step 8 without an action"},
};

class schrittplan_verweigert : public ::testing::TestWithParam<verweigert_fall> {};

TEST_P(schrittplan_verweigert, mit_beiden_herkuenften_und_laesst_den_ersten) {
    probe_plan plan;
    probe_plan::phase(plan, "erste").schritt(7, eins, "a");
    try {
        GetParam().eintragen(plan);
        // FAIL() returns from the test, so the checks after the catch run only once an entry has
        // been refused.
        FAIL() << "the entry was taken";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().meldung_enthaelt), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(plan.aktionen()[7], eins);
    EXPECT_EQ(plan.herkunft()[7].eigner, "erste");
    EXPECT_EQ(plan.herkunft()[7].rolle, "a");
}

// The case's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(schrittplan, schrittplan_verweigert,
                         ::testing::ValuesIn(verweigert_faelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(schrittplan, haelt_eigner_rolle_k_und_ort_fest) {
    probe_plan plan;
    probe_plan::phase p(plan, "erste");
    // Takes the line of the schritt() call directly below; nothing may come between the two, and
    // the call must stay on one line.
    const int zeile = __LINE__ + 1;
    p.schritt(3, eins, "stufe", 2);
    p.schritte(4, 6, zwei, "lauf");
    const schritt_herkunft& h = plan.herkunft()[3];
    EXPECT_EQ(h.eigner, "erste");
    EXPECT_EQ(h.rolle, "stufe");
    EXPECT_EQ(h.k, 2);
    EXPECT_EQ(h.datei, "tests/schrittplan_test.cpp") << "the path from the project root";
    EXPECT_EQ(h.zeile, static_cast<uint32_t>(zeile));
    // Both ends of a run belong to it, and an entry made without a k holds -1. Step 7, just behind
    // the run, stays empty.
    for (size_t n = 4; n <= 6; ++n) {
        EXPECT_EQ(plan.aktionen()[n], zwei);
        EXPECT_EQ(plan.herkunft()[n].k, -1);
    }
    EXPECT_EQ(plan.aktionen()[7], nullptr);
    EXPECT_TRUE(plan.herkunft()[7].eigner.empty());
}

// --- the step list of glimmo-headless ------------------------------------------------------

std::filesystem::path projekt_wurzel() {
    // Goes up twice, from the file to tests and from there to the root. The result is absolute
    // only if the compiler was given an absolute path.
    return std::filesystem::path(__FILE__).parent_path().parent_path();
}

std::string schrittliste() {
    // The process id keeps test processes that run at the same time from writing to one file.
    const std::string aus = ::testing::TempDir() + "glimmo_schritte_" + std::to_string(::getpid());
    const std::string befehl = std::string("'") + GLIMMO_HEADLESS_EXE + "' --steps > '" + aus + "'";
    const int status = std::system(befehl.c_str());
    // WEXITSTATUS has a meaning only after a normal exit, hence the order. A failure here does not
    // stop the function; the caller still gets whatever text was written.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << befehl;
    std::ifstream f(aus);
    std::string text{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    std::remove(aus.c_str());
    return text;
}

size_t zeilen_in(const std::filesystem::path& datei) {
    std::ifstream f(datei);
    size_t n = 0;
    // A last line without a line break counts too, and a file that cannot be opened gives 0, so no
    // line number fits it.
    for (std::string z; std::getline(f, z);) ++n;
    return n;
}

TEST(schrittliste, jeder_schritt_einmal_mit_einer_datei_die_es_gibt) {
    std::istringstream liste(schrittliste());
    const schritt_tabelle& t = die_schritt_tabelle();
    int32_t erwartet = 1;
    for (std::string zeile; std::getline(liste, zeile); ++erwartet) {
        SCOPED_TRACE(zeile);
        std::istringstream w(zeile);
        int32_t n = 0;
        std::string eigner, rolle, ort, rest;
        ASSERT_TRUE(w >> n >> eigner >> rolle >> ort);
        EXPECT_FALSE(w >> rest) << "four fields";
        // Must stop the test on a mismatch, because n becomes the table index right below.
        ASSERT_EQ(n, erwartet);
        if (t[static_cast<size_t>(n)] == nullptr) {
            EXPECT_EQ(zeile, std::to_string(n) + " - warteschritt -");
            continue;
        }
        EXPECT_NE(eigner, "-");
        // The place is "file:line" or the file alone; without a colon, substr(0, npos) yields the
        // whole of it.
        const size_t doppelpunkt = ort.find(':');
        const std::filesystem::path datei = projekt_wurzel() / ort.substr(0, doppelpunkt);
        // The leading slash is ruled out because joining an absolute path to the root would drop
        // the root and could still find a file.
        EXPECT_TRUE(ort[0] != '/' && std::filesystem::is_regular_file(datei));
        if (doppelpunkt != std::string::npos) {
            const size_t z = std::stoul(ort.substr(doppelpunkt + 1));
            EXPECT_TRUE(z >= 1 && z <= zeilen_in(datei));
        }
    }
    // The counter ends one past the last line read, so a list cut short shows up here.
    EXPECT_EQ(erwartet - 1, schritt_anzahl);
}

// Steps whose code lies far from any number: a section's role, the feature's counter step.
TEST(schrittliste, nennt_rolle_und_k_der_sektion) {
    // The leading line break lets the patterns below, which start with one, match the first line
    // too. It also pins the step number to the start of a line.
    std::string liste = "\n";
    liste += schrittliste();
    for (const char* zeile :
         {"\n412 jumbo_ausspielung_rechts auftakt_blink[1] ladders/sektion.cpp\n",
          "\n195 cent_ausspielung_rechts risiko_zyklus.stufe[1] ladders/sektion.cpp\n",
          "\n850 cent_ausspielung_links ziehung_blink[7] ladders/sektion.cpp\n",
          "\n1100 jumbo_ausspielung_links licht[6] ladders/sektion.cpp\n"})
        EXPECT_NE(liste.find(zeile), std::string::npos) << zeile;
    EXPECT_NE(liste.find("\n723 mjs_ausspielung risiko_zyklus.zaehler "
                         "top_feature/mjs_ausspielung.cpp:"),
              std::string::npos);
}

}  // namespace
}  // namespace glimmo
