// The store file: round trips through a real file, damaged files, and kills
// in the middle of a flood of flushes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <sstream>
#include <thread>

#include "app/skript.h"
#include "machine/edition.h"
#include "machine/lokaler_speicher.h"
#include "platform/speicher_datei.h"

namespace glimmo {
namespace {

namespace fs = std::filesystem;

// Each test gets its own folder, named after process id and test, so test programs running side by
// side do not share a store.
class store_datei : public ::testing::Test {
protected:
    void SetUp() override {
        ordner = fs::temp_directory_path() /
                 ("glimmo-store-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier run with the same process id would otherwise hand its store
        // to this test.
        fs::remove_all(ordner);
        // The name of a parameterised test contains a slash, so the path can need two new levels.
        fs::create_directories(ordner);
        pfad = speicher_pfad(ordner.string());
    }
    void TearDown() override { fs::remove_all(ordner); }

    // Runs a headless script on the store file; returns what it printed.
    std::string lauf(const std::string& skript) {
        // Every call builds a new run on the same path and destroys it on return, so two calls in
        // one test share state only through the file.
        kopflos_lauf l({}, pfad);
        std::istringstream ein(skript);
        std::ostringstream aus, fehler;
        EXPECT_EQ(l.fuehre_aus(ein, aus, fehler), 0) << fehler.str();
        return aus.str();
    }

    void schreibe_datei(const std::string& text) { std::ofstream(pfad, std::ios::binary) << text; }

    fs::path ordner;
    std::string pfad;
};

// Only the local-store edition reads and writes the store: these cases are registered there.
#if GLIMMO_IO == 2
TEST_F(store_datei, erster_lauf_schreibt_die_vorgaben_und_ein_neuer_lauf_liest_sie) {
    EXPECT_EQ(lauf("until 35\nprint coins vol\n"), "coins=1000\nvol=30\n");
    ASSERT_TRUE(fs::exists(pfad));
    const auto werte = speicher_datei(pfad);
    EXPECT_EQ(werte.schluessel(), std::vector<std::string>(speicher_schluessel.begin(),
                                                           speicher_schluessel.end()));
    // The file holds the credit with the mask added, the machine shows it without: a stored 31915
    // loads as 500.
    EXPECT_EQ(std::get<double>(werte.lies("coins")), 1000 + zaehler_maske);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(werte.lies("kundenid")));
}

TEST_F(store_datei, werte_ueberleben_einen_neustart_des_programms) {
    // The values are set after the load at step 33; running on to 35 gets them saved. The customer
    // text holds a '=' of its own, which must not split the line again.
    lauf("until 33\nset coins 370\nset spiele 12\nset sonderspiele 17\nset jumbo_sonderspiele 1\n"
         "set pot_line_1 2\nset pot_line_3 5\nset vol 55\nset auszahlquote 40\n"
         "set kundenid \"a&b=c d\"\nuntil 35\n");
    EXPECT_EQ(lauf("until 33\nprint coins spiele sonderspiele jumbo_sonderspiele pot_line_1 "
                   "pot_line_2 pot_line_3 vol auszahlquote kundenid\n"),
              "coins=370\nspiele=12\nsonderspiele=17\njumbo_sonderspiele=1\npot_line_1=2\n"
              "pot_line_2=0\npot_line_3=5\nvol=55\nauszahlquote=40\nkundenid=a&b=c d\n");
}

// A damaged file: whatever cannot be read counts as no value.
struct schaden {
    const char* name;
    const char* text;
    const char* erwartet;  // printed after start-up
};

void PrintTo(const schaden& s, std::ostream* os) { *os << s.name; }

class store_schaden : public store_datei, public ::testing::WithParamInterface<schaden> {};

TEST_P(store_schaden, laedt_die_vorgaben_fuer_diese_schluessel) {
    schreibe_datei(GetParam().text);
    EXPECT_EQ(lauf("until 33\nprint coins vol spiele\n"), GetParam().erwartet);
}

// A last line without its newline counts as cut off, even if its number looks readable: "vol=7"
// gives the default 30 and "coins=319" the default 1000. The last case has no upper limit: 1e12
// less the mask of 31415 is 999999968585.
INSTANTIATE_TEST_SUITE_P(
    store, store_schaden,
    ::testing::Values(
        schaden{"text_als_guthaben", "coins=abc\nvol=70\n", "coins=1000\nvol=30\nspiele=0\n"},
        schaden{"nan_als_guthaben", "coins=nan\nvol=70\n", "coins=1000\nvol=30\nspiele=0\n"},
        schaden{"unendlich_als_guthaben", "coins=inf\n", "coins=1000\nvol=30\nspiele=0\n"},
        schaden{"abgeschnittene_zeile", "coins=31915\nvol=7", "coins=500\nvol=30\nspiele=0\n"},
        schaden{"mitten_im_guthaben_abgeschnitten", "coins=319", "coins=1000\nvol=30\nspiele=0\n"},
        schaden{"nan_beim_volumen", "coins=31915\nvol=nan\nspiele=3\n", "coins=500\nvol=30\nspiele=3\n"},
        schaden{"text_beim_spielstand", "coins=31915\nspiele=\"x\"\n", "coins=500\nvol=30\nspiele=0\n"},
        schaden{"muell", "\x01\x02=\n==\n\n", "coins=1000\nvol=30\nspiele=0\n"},
        schaden{"riesige_werte_gelten", "coins=1e12\n", "coins=999999968585\nvol=30\nspiele=0\n"}),
    [](const auto& info) { return std::string(info.param.name); });
#endif  // GLIMMO_IO == 2

TEST_F(store_datei, ein_text_mit_zeilenumbruch_und_anfuehrung_kommt_zurueck) {
    {
        // The inner scope ends the writer before the file is opened again, so the text compared
        // below comes from disk.
        speicher_datei s(pfad);
        s.schreibe("kundenid", std::string("a\"b\\c\nd"));
        s.sichere();
    }
    EXPECT_EQ(std::get<std::string>(speicher_datei(pfad).lies("kundenid")), "a\"b\\c\nd");
}

// A child flushes changing values as fast as it can; it is killed at random
// instants. Every file left behind holds all twelve keys of one flush.
TEST_F(store_datei, ein_kill_waehrend_der_sicherungen_laesst_einen_vollstaendigen_stand) {
    // The fixed seed repeats the delays, but where in a flush the kill lands still depends on
    // scheduling.
    std::mt19937 zufall(7);
    for (int runde = 0; runde < 12; ++runde) {
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            // Opened after the fork, so the lock belongs to the child and ends with it. The
            // endless loop keeps the child out of the test code below.
            speicher_datei s(pfad);
            for (double n = 1;; ++n) {
                // All keys get the same number before the flush, so a file mixed from two flushes
                // shows unequal values.
                for (std::string_view k : speicher_schluessel) s.schreibe(k, n);
                s.sichere();
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + zufall() % 20000));
        ::kill(kind, SIGKILL);
        int status = 0;
        ::waitpid(kind, &status, 0);
        // The folder is kept between rounds, so the file can be missing only until some child has
        // completed a flush.
        if (!fs::exists(pfad)) continue;  // killed before the first flush
        // This reader is gone before the next fork; if it still held the lock, the next child
        // would save nothing.
        const speicher_datei gelesen(pfad);
        ASSERT_EQ(gelesen.schluessel().size(), 12u) << "round " << runde;
        const double n = std::get<double>(gelesen.lies("coins"));
        for (std::string_view k : speicher_schluessel)
            EXPECT_EQ(std::get<double>(gelesen.lies(k)), n) << k;
    }
}

}  // namespace
}  // namespace glimmo
