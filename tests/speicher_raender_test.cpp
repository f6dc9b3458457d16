// The store file at its edges, on real files in a temporary folder: links
// planted where it writes, a store path that is a link, a store that cannot be
// read, a folder it cannot write, a second program on the same store, many
// writers killed at random, and files an editor saved with CR LF or a BOM.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/skript.h"
#include "machine/edition.h"
#include "platform/speicher_datei.h"
#include "tests/datei.h"

namespace glimmo {
namespace {

namespace fs = std::filesystem;

using test::lies_datei;

void schreibe_datei(const fs::path& pfad, const std::string& text) {
    std::ofstream(pfad, std::ios::binary) << text;
}

// Every name in a folder.
std::set<std::string> namen(const fs::path& ordner) {
    std::set<std::string> n;
    for (const auto& e : fs::directory_iterator(ordner)) n.insert(e.path().filename().string());
    return n;
}

class speicher_rand : public ::testing::Test {
protected:
    void SetUp() override {
        ordner = fs::temp_directory_path() /
                 ("glimmo-rand-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(ordner);
        fs::create_directories(ordner);
        pfad = speicher_pfad(ordner.string());
    }
    void TearDown() override {
        ::chmod(ordner.c_str(), 0755);
        fs::remove_all(ordner);
    }

    // A store whose notices are kept in `meldungen`.
    std::unique_ptr<speicher_datei> oeffne(const std::string& p) {
        return std::make_unique<speicher_datei>(p, [this](const std::string& z) { meldungen.push_back(z); });
    }

    // Runs `pruefe` as a user whom file modes bind: as "nobody" in a child process
    // when the test runs as root (root passes every mode), else right here.
    void ohne_root(const std::function<void()>& pruefe) {
        if (::geteuid() != 0) {
            pruefe();
            return;
        }
        ::chown(ordner.c_str(), 65534, 65534);
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(77);
            pruefe();
            ::_exit(::testing::Test::HasFailure() ? 1 : 0);
        }
        int status = 0;
        ::waitpid(kind, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_NE(WEXITSTATUS(status), 77) << "no user to drop to";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the checks as another user failed (see above)";
    }

    fs::path ordner;
    std::string pfad;
    std::vector<std::string> meldungen;
};

const std::string stand_a = "coins=32415\nspiele=4\n";

// A link at each name the store may write through; the save never writes where
// a link leads, says so once, and the store stays as it was. Once one temporary
// name is free again, it saves there and says it saves again.
TEST_F(speicher_rand, gepflanzte_links_werden_nie_verfolgt) {
    schreibe_datei(pfad, stand_a);
    std::vector<fs::path> opfer;
    auto pflanze = [&](const std::string& name, bool opfer_da) {
        const fs::path ziel = ordner / ("opfer-" + std::to_string(opfer.size()));
        if (opfer_da) schreibe_datei(ziel, "nicht anfassen\n");
        fs::create_symlink(ziel, name);
        opfer.push_back(ziel);
    };
    for (int k = 0; k < temporaere_namen; ++k) pflanze(temporaerer_name(pfad, k), k % 2 == 0);
    pflanze(pfad + ".neu", true);    // the fixed name of earlier builds
    pflanze(pfad + ".lock", false);  // the lock: a link there is not made a file

    auto s = oeffne(pfad);
    EXPECT_EQ(std::get<double>(s->lies("coins")), 32415);
    s->schreibe("coins", 33415.0);
    s->sichere();
    s->sichere();
    EXPECT_EQ(s->zustand(), speicher_datei::lage::fehlschlag);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], "glimmo: cannot save the store " + pfad +
                                " (every temporary name is taken); playing on, the next flush tries again");
    EXPECT_EQ(lies_datei(pfad), stand_a);

    fs::remove(temporaerer_name(pfad, 2));
    s->sichere();
    EXPECT_EQ(s->zustand(), speicher_datei::lage::sichert);
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[1], "glimmo: the store " + pfad + " is saved again");
    EXPECT_EQ(lies_datei(pfad), "coins=33415\nspiele=4\n");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(pfad)));

    std::set<std::string> erwartet = {"glimmo.store"};
    for (size_t i = 0; i < opfer.size(); ++i) {
        const bool war_da = i < static_cast<size_t>(temporaere_namen) ? i % 2 == 0 : i == opfer.size() - 2;
        if (war_da) EXPECT_EQ(lies_datei(opfer[i]), "nicht anfassen\n") << opfer[i];
        else EXPECT_FALSE(fs::exists(opfer[i])) << opfer[i] << " was made through a link";
        if (war_da) erwartet.insert(opfer[i].filename().string());
    }
    s.reset();
    for (int k = 0; k < temporaere_namen; ++k)
        if (k != 2) erwartet.insert(fs::path(temporaerer_name(pfad, k)).filename().string());
    erwartet.insert("glimmo.store.neu");
    erwartet.insert("glimmo.store.lock");
    EXPECT_EQ(namen(ordner), erwartet) << "no temporary file of its own is left";
}

// A store path that is a link is written through: the link stays, its target
// gets the state, and the next start reads it back through the link.
TEST_F(speicher_rand, ein_link_als_speicher_wird_durchschrieben) {
    struct fall {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;  // link, what it points to
        const char* ziel;                                         // the file that gets the state
        bool ziel_da;
    };
    const fall faelle[] = {
        {"absolut", {{"glimmo.store", "ABS/daten/stand.txt"}}, "daten/stand.txt", true},
        {"relativ", {{"glimmo.store", "daten/stand.txt"}}, "daten/stand.txt", true},
        {"ziel_fehlt_noch", {{"glimmo.store", "daten/neu.txt"}}, "daten/neu.txt", false},
        {"kette", {{"glimmo.store", "zwischen"}, {"zwischen", "daten/stand.txt"}}, "daten/stand.txt", true},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.name);
        fs::remove_all(ordner);
        fs::create_directories(ordner / "daten");
        if (f.ziel_da) schreibe_datei(ordner / f.ziel, stand_a);
        for (const auto& [link, wohin] : f.links) {
            std::string w = wohin;
            if (w.starts_with("ABS/")) w = (ordner / w.substr(4)).string();
            fs::create_symlink(w, ordner / link);
        }
        {
            auto s = oeffne(pfad);
            EXPECT_EQ(s->ziel(), (ordner / f.ziel).string());
            EXPECT_EQ(s->lies("spiele"), f.ziel_da ? speicher_wert{4.0} : speicher_wert{});
            s->schreibe("spiele", 5.0);
            s->sichere();
            EXPECT_TRUE(s->haelt_den_stand());
        }
        for (const auto& [link, wohin] : f.links) EXPECT_TRUE(fs::is_symlink(ordner / link)) << link;
        EXPECT_EQ(lies_datei(ordner / f.ziel), f.ziel_da ? "coins=32415\nspiele=5\n" : "spiele=5\n");
        EXPECT_EQ(oeffne(pfad)->lies("spiele"), speicher_wert{5.0});
        std::set<std::string> in_daten = namen(ordner / "daten");
        in_daten.erase(fs::path(f.ziel).filename().string() + ".lock");
        EXPECT_EQ(in_daten, std::set<std::string>{fs::path(f.ziel).filename().string()});
    }
    EXPECT_TRUE(meldungen.empty());
}

// A store that is there but cannot be read is never written over in that run;
// the run plays on without saving and says so once, with the path and the reason.
TEST_F(speicher_rand, ein_unlesbarer_speicher_bleibt_unangetastet) {
    struct fall {
        const char* name;
        std::function<void(const std::string&)> lege_an;
        const char* grund;
        bool ohne_root;
    };
    const fall faelle[] = {
        {"ordner_als_pfad", [](const std::string& p) { fs::create_directory(p); }, "Is a directory", false},
        {"link_schleife",
         [](const std::string& p) {
             fs::create_symlink(p + ".b", p);
             fs::create_symlink(p, p + ".b");
         },
         "Too many levels of symbolic links", false},
        {"kein_leserecht",
         [](const std::string& p) {
             schreibe_datei(p, stand_a);
             ::chmod(p.c_str(), 0);
         },
         "Permission denied", true},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.name);
        fs::remove_all(ordner);
        fs::create_directories(ordner);
        ::chmod(ordner.c_str(), 0777);
        f.lege_an(pfad);
        auto pruefe = [&] {
            std::vector<std::string> gesagt;
            speicher_datei s(pfad, [&](const std::string& z) { gesagt.push_back(z); });
            EXPECT_EQ(s.zustand(), speicher_datei::lage::unlesbar);
            EXPECT_FALSE(s.haelt_den_stand());
            EXPECT_TRUE(s.schluessel().empty()) << "the machine starts on its defaults";
            for (int i = 0; i < 3; ++i) {
                s.schreibe("coins", 32415.0 + i);
                s.sichere();
            }
            ASSERT_EQ(gesagt.size(), 1u);
            EXPECT_EQ(gesagt[0], "glimmo: the store " + pfad + " cannot be read (" + f.grund +
                                     "); this run plays on without saving");
        };
        if (f.ohne_root) ohne_root(pruefe);
        else pruefe();
        const fs::file_status st = fs::symlink_status(pfad);
        if (std::string_view(f.name) == "ordner_als_pfad") {
            EXPECT_TRUE(fs::is_directory(st));
        } else if (std::string_view(f.name) == "link_schleife") {
            EXPECT_TRUE(fs::is_symlink(st));
        }
        if (f.ohne_root) {
            ::chmod(pfad.c_str(), 0644);
            EXPECT_EQ(lies_datei(pfad), stand_a) << "never overwritten";
        }
        for (const std::string& n : namen(ordner))
            EXPECT_EQ(n.find(".neu"), std::string::npos) << n << " left behind";
    }
}

// A folder that cannot be written: each failed save keeps the old file, the
// failure is said once, and once more when saving works again.
TEST_F(speicher_rand, ein_schreibgeschuetzter_ordner_wird_einmal_gemeldet) {
    schreibe_datei(pfad, stand_a);
    ::chmod(pfad.c_str(), 0666);
    ::chmod(ordner.c_str(), 0555);
    ohne_root([&] {
        std::vector<std::string> gesagt;
        speicher_datei s(pfad, [&](const std::string& z) { gesagt.push_back(z); });
        EXPECT_EQ(std::get<double>(s.lies("spiele")), 4);
        for (int i = 5; i < 9; ++i) {
            s.schreibe("spiele", double(i));
            s.sichere();
        }
        EXPECT_EQ(s.zustand(), speicher_datei::lage::fehlschlag);
        EXPECT_EQ(s.grund(), "Permission denied");
        EXPECT_EQ(gesagt, std::vector<std::string>{"glimmo: cannot save the store " + pfad +
                                                   " (Permission denied); playing on, the next flush tries again"});
        EXPECT_EQ(lies_datei(pfad), stand_a);
        ASSERT_EQ(::chmod(ordner.c_str(), 0755), 0);
        s.sichere();
        EXPECT_EQ(s.zustand(), speicher_datei::lage::sichert);
        ASSERT_EQ(gesagt.size(), 2u);
        EXPECT_EQ(gesagt[1], "glimmo: the store " + pfad + " is saved again");
        EXPECT_EQ(lies_datei(pfad), "coins=32415\nspiele=8\n");
    });
    EXPECT_EQ(lies_datei(pfad), "coins=32415\nspiele=8\n");
}

// The store path turns into a folder while the machine plays: the rename fails,
// it is said once; the folder gone, the next flush saves and says so.
TEST_F(speicher_rand, ein_ordner_am_speicherpfad_waehrend_des_spiels) {
    auto s = oeffne(pfad);
    s->schreibe("coins", 32415.0);
    s->sichere();
    ASSERT_TRUE(meldungen.empty());
    fs::remove(pfad);
    fs::create_directory(pfad);
    for (double c : {32425.0, 32435.0, 32445.0}) {
        s->schreibe("coins", c);
        s->sichere();
    }
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], "glimmo: cannot save the store " + pfad +
                                " (Is a directory); playing on, the next flush tries again");
    EXPECT_EQ(namen(ordner), (std::set<std::string>{"glimmo.store", "glimmo.store.lock"}));
    fs::remove(pfad);
    s->sichere();
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(lies_datei(pfad), "coins=32445\n");
}

// One program saves a store at a time. A second one reads it, says it is in
// use and saves nothing; the first one's state stays whole.
TEST_F(speicher_rand, ein_zweites_programm_spielt_ohne_zu_sichern) {
    auto erster = oeffne(pfad);
    erster->schreibe("coins", 32415.0);
    erster->sichere();
    std::vector<std::string> gesagt;
    {
        speicher_datei zweiter(pfad, [&](const std::string& z) { gesagt.push_back(z); });
        EXPECT_EQ(zweiter.zustand(), speicher_datei::lage::belegt);
        EXPECT_EQ(zweiter.lies("coins"), speicher_wert{32415.0}) << "it starts from the store";
        zweiter.schreibe("coins", 1.0);
        zweiter.sichere();
        EXPECT_EQ(gesagt, std::vector<std::string>{"glimmo: the store " + pfad +
                                                   " is in use by another program; this run plays on "
                                                   "without saving"});
        EXPECT_EQ(lies_datei(pfad), "coins=32415\n");
        erster->schreibe("coins", 32515.0);
        erster->sichere();
        EXPECT_EQ(lies_datei(pfad), "coins=32515\n");
    }
    erster.reset();
    auto dritter = oeffne(pfad);
    EXPECT_TRUE(dritter->haelt_den_stand()) << "the lock ends with its program";
    dritter->schreibe("coins", 32615.0);
    dritter->sichere();
    EXPECT_EQ(lies_datei(pfad), "coins=32615\n");
    EXPECT_TRUE(meldungen.empty());
}

// The program that takes the lock removes the temporary files killed programs
// left beside its store, a link there as a link; a program without the lock
// removes nothing, and no other name in the folder is touched.
TEST_F(speicher_rand, wer_die_sperre_nimmt_raeumt_die_reste_getoeteter_programme) {
    schreibe_datei(pfad, stand_a);
    auto erster = oeffne(pfad);  // holds the lock while the leftovers appear
    ASSERT_TRUE(erster->haelt_den_stand());
    const std::vector<std::string> reste = {pfad + ".neu-4242-0", pfad + ".neu-1-7",
                                            pfad + ".neu-4194304-12", temporaerer_name(pfad, 3)};
    for (const std::string& r : reste) schreibe_datei(r, "coins=1\n");
    const fs::path opfer = ordner / "opfer";
    schreibe_datei(opfer, "nicht anfassen\n");
    const std::string link = pfad + ".neu-4243-2";
    fs::create_symlink(opfer, link);
    // Names of no temporary file of this store, and a folder at one such name.
    for (const std::string& name : {pfad + ".neu", pfad + ".neu-4242-", pfad + ".neu--1", pfad + ".neu-x-0",
                                    pfad + ".neu-4242-0.alt", pfad + "2.neu-5-0", (ordner / "anderer.store.neu-5-0").string(),
                                    (ordner / "aglimmo.store.neu-5-0").string()})
        schreibe_datei(name, "bleibt\n");
    schreibe_datei(ordner / "anderer.store", "coins=7\n");
    fs::create_directory(pfad + ".neu-4244-0");
    const std::set<std::string> vorher = namen(ordner);

    auto zweiter = oeffne(pfad);
    EXPECT_EQ(zweiter->zustand(), speicher_datei::lage::belegt);
    EXPECT_EQ(namen(ordner), vorher) << "a program without the lock removes nothing";
    zweiter.reset();
    erster.reset();

    auto dritter = oeffne(pfad);
    EXPECT_TRUE(dritter->haelt_den_stand());
    std::set<std::string> erwartet = vorher;
    for (const std::string& r : reste) erwartet.erase(fs::path(r).filename().string());
    erwartet.erase(fs::path(link).filename().string());
    EXPECT_EQ(namen(ordner), erwartet);
    EXPECT_EQ(lies_datei(opfer), "nicht anfassen\n") << "the link's target stays";
    EXPECT_EQ(lies_datei(pfad), stand_a);
    EXPECT_EQ(lies_datei(ordner / "anderer.store"), "coins=7\n");
    EXPECT_EQ(lies_datei(pfad + ".neu-x-0"), "bleibt\n");
    EXPECT_TRUE(fs::is_directory(pfad + ".neu-4244-0"));
    EXPECT_TRUE(meldungen.size() == 1 && meldungen[0].find("in use") != std::string::npos) << meldungen.size();

    // Only once, when it takes the lock: a leftover appearing later stays.
    schreibe_datei(pfad + ".neu-4242-0", "coins=1\n");
    dritter->schreibe("coins", 32425.0);
    dritter->sichere();
    EXPECT_TRUE(fs::exists(pfad + ".neu-4242-0"));
    EXPECT_EQ(lies_datei(pfad), "coins=32425\nspiele=4\n");
}

// Without the lock (builds before it, a folder where no lock file can be made)
// several programs may write one store. Each writes whole files of its own, so
// whenever they are killed, the store is one whole state, and a reader polling
// it never sees it empty or torn.
TEST_F(speicher_rand, viele_schreiber_ohne_sperre_lassen_immer_einen_ganzen_stand) {
    auto stand = [](int schreiber, int n) {
        std::string t;
        const std::string wert = std::to_string(schreiber * 1000000 + n);
        for (int k = 0; k < 12; ++k) {
            t += 'k';
            t += std::to_string(k);
            t += '=';
            t += wert;
            t += '\n';
        }
        return t;
    };
    std::string grund;
    ASSERT_TRUE(datei_ersetzen(pfad, stand(0, 0), grund)) << grund;
    std::mt19937 zufall(11);
    int lesungen = 0, leer = 0, zerrissen = 0;
    for (int runde = 0; runde < 6; ++runde) {
        std::vector<pid_t> kinder;
        for (int w = 1; w <= 4; ++w) {
            const pid_t kind = ::fork();
            ASSERT_GE(kind, 0);
            if (kind == 0) {
                std::string g;
                for (int n = 1;; ++n) datei_ersetzen(pfad, stand(w, n), g);
            }
            kinder.push_back(kind);
        }
        const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(20 + zufall() % 60);
        while (std::chrono::steady_clock::now() < ende) {
            const std::string t = lies_datei(pfad);
            ++lesungen;
            if (t.empty()) ++leer;
            else if (speicher_datei::aus_text(t).size() != 12 || t.back() != '\n') ++zerrissen;
        }
        for (pid_t k : kinder) ::kill(k, SIGKILL);
        for (pid_t k : kinder) ::waitpid(k, nullptr, 0);
        const auto werte = speicher_datei::aus_text(lies_datei(pfad));
        ASSERT_EQ(werte.size(), 12u) << "round " << runde;
        for (const auto& [k, w] : werte) EXPECT_EQ(w, werte[0].second) << k << ": one flush only";
    }
    EXPECT_GT(lesungen, 0);
    EXPECT_EQ(leer, 0);
    EXPECT_EQ(zerrissen, 0);
}

// An editor's CR LF line ends and byte-order mark: the file reads as the plain one.
TEST_F(speicher_rand, crlf_und_bom_lesen_sich_wie_die_schlichte_datei) {
    const std::string schlicht = "coins=31427.34\nspiele=12\nkundenid=\"k 1\"\nvol=55\ndepot=\n";
    auto crlf = [](const std::string& t) {
        std::string aus;
        for (char c : t) {
            if (c == '\n') aus += '\r';
            aus += c;
        }
        return aus;
    };
    auto mit_bom = [](const std::string& t) { return std::string("\xEF\xBB\xBF").append(t); };
    schreibe_datei(pfad, schlicht);
    const auto erwartet = speicher_datei::aus_text(schlicht);
    ASSERT_EQ(erwartet.size(), 5u);
    for (const auto& [name, text] : {std::pair{"crlf", crlf(schlicht)}, std::pair{"bom", mit_bom(schlicht)},
                                     std::pair{"bom_crlf", mit_bom(crlf(schlicht))}}) {
        schreibe_datei(pfad, text);
        auto s = oeffne(pfad);
        std::vector<std::pair<std::string, speicher_wert>> gelesen;
        for (const std::string& k : s->schluessel()) gelesen.emplace_back(k, s->lies(k));
        EXPECT_EQ(gelesen, erwartet) << name;
        s->sichere();
        EXPECT_EQ(lies_datei(pfad), schlicht) << name << ": saved as the plain file";
    }
    // A CR inside a value is no line end; a mark anywhere but at the start is no key.
    EXPECT_TRUE(speicher_datei::aus_text("vol=5\r5\r\n").empty());
    EXPECT_TRUE(speicher_datei::aus_text(mit_bom(mit_bom("vol=5\n"))).empty());
    EXPECT_TRUE(speicher_datei::aus_text("x\n" + mit_bom("vol=5\n")).empty());
}

#if GLIMMO_IO == 2
// The machine starts from such a file as from the plain one.
TEST_F(speicher_rand, die_maschine_liest_eine_datei_mit_bom_und_crlf) {
    schreibe_datei(pfad, "\xEF\xBB\xBF" "coins=31785\r\nspiele=12\r\nvol=55\r\nsonderspiele=31420\r\n");
    kopflos_lauf l({}, pfad);
    std::istringstream ein("until 33\nprint coins spiele vol sonderspiele\n");
    std::ostringstream aus, fehler;
    EXPECT_EQ(l.fuehre_aus(ein, aus, fehler), 0) << fehler.str();
    EXPECT_EQ(aus.str(), "coins=370\nspiele=12\nvol=55\nsonderspiele=5\n");
}
#endif  // GLIMMO_IO == 2

#if GLIMMO_IO == 2
// A credit and a depot with a fraction leave through the store with the places
// they came with: the stakes carry the held credit below 32768 (the mask plus
// 13.53), where the plain sum would be written as 32755.010000000002.
TEST_F(speicher_rand, brueche_kommen_aus_dem_speicher_zurueck_wie_sie_kamen) {
    auto lauf = [&](const std::string& skript) {
        kopflos_lauf l({}, pfad);
        std::istringstream ein(skript);
        std::ostringstream aus, fehler;
        EXPECT_EQ(l.fuehre_aus(ein, aus, fehler), 0) << fehler.str();
        return aus.str();
    };
    const std::string erster = lauf(
        "seed 5\nuntil 33\nset coins 1360.01\nset depot 0.3\npress rssAutomatik\nuntil 47\n"
        "print coins\npress rssAutomatik\nuntil 34\ntick\nprint coins depot\n");
    ASSERT_TRUE(erster.starts_with("coins=1340.01\n")) << erster;
    const std::string danach = erster.substr(erster.find('\n') + 1);
    const std::string datei = lies_datei(pfad);
    const size_t c = datei.find("coins=");
    ASSERT_NE(c, std::string::npos) << datei;
    const std::string coins_zeile = datei.substr(c, datei.find('\n', c) - c);
    EXPECT_TRUE(coins_zeile.ends_with(".01") && coins_zeile.size() <= std::string("coins=99999.01").size())
        << coins_zeile;
    EXPECT_NE(datei.find("\ndepot=31415.3\n"), std::string::npos) << datei;
    EXPECT_TRUE(danach.ends_with("depot=0.3\n")) << danach;
    EXPECT_EQ(lauf("until 33\nprint coins depot\n"), danach) << "read back as written";
}
#endif  // GLIMMO_IO == 2

}  // namespace
}  // namespace glimmo
