// Start-up of the local-store edition, tick by tick: which step acts when, the
// display refresh from step 31, input during start-up, and the hand-over to the
// idle loop.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

#include "app/skript.h"
#include "machine/bedienung.h"
#include "machine/edition.h"
#include "machine/ziffern.h"

// A web edition's start-up waits for its server and is tested against one (server tests).
#if GLIMMO_IO == 2

namespace glimmo {
namespace {

constexpr int64_t ms = 1000;  // microseconds

// One line through the headless host; it must be taken.
std::string zeile(kopflos_lauf& l, const std::string& text) {
    std::ostringstream aus;
    std::string meldung;
    EXPECT_EQ(l.zeile(text, aus, meldung), kopflos_lauf::ende_ok) << text << ": " << meldung;
    return aus.str();
}

// A click as the host delivers it: through the handler list, by name.
void klick(automat& a, std::string_view name) {
    for (const klick_handler& h : klick_handler_liste())
        if (h.name == name) return h.fn(a);
    ADD_FAILURE() << "no click handler " << name;
}

// How many digit pictures of both displays are shown.
size_t ziffern_gezeigt(const automat& a) {
    size_t n = 0;
    auto zaehle = [&](const auto& anzeige) {
        for (const auto& reihe : anzeige.bilder)
            for (const ziffern_stelle& s : reihe)
                for (bild_nr b : s) n += b != kein_bild && a.bilder().gezeigt(b);
    };
    zaehle(a.ziffern.sonderspiele_anzeige);
    zaehle(a.ziffern.coins_anzeige);
    return n;
}

// A stored state as the idle loop writes it: credit 2.50, 4 special games.
void gespeichert(kopflos::speicher_ram& s) {
    s.werte = {{"coins", 250 + zaehler_maske},     {"spiele", 9.0},
               {"kundenid", speicher_wert{}},      {"vol", 40.0},
               {"auszahlquote", 80.0},             {"sonderspiele", 4 + zaehler_maske},
               {"jumbo_sonderspiele", 0.0},        {"mjs_sonderspiele", 0.0},
               {"depot", zaehler_maske},           {"pot_line_1", 1.0},
               {"pot_line_2", 0.0},                {"pot_line_3", 0.0}};
}

class einschalten : public ::testing::Test {
protected:
    kopflos_lauf l;
    automat& a = l.maschine();
};

// --- timing -----------------------------------------------------------------------------------

class einschalten_dauer : public einschalten, public ::testing::WithParamInterface<bool> {};

TEST_P(einschalten_dauer, jeder_schritt_einmal_dann_32_und_33) {
    if (GetParam()) gespeichert(l.geraete().speicher_);
    zeile(l, "trace on");
    std::string erwartet;
    for (int n = 1; n <= 35; ++n) erwartet += "trace=" + std::to_string(n) + "\n";
    erwartet += "trace=33\n";  // the automatic start is off: the idle loop goes round
    // The step numbers alone: each trace line's owner and role dropped.
    std::istringstream spur(zeile(l, "tick 36"));
    std::string nummern;
    for (std::string z; std::getline(spur, z);) nummern += z.substr(0, z.find(' ')) + "\n";
    EXPECT_EQ(nummern, erwartet);
    EXPECT_EQ(a.eingetreten(), 36);
    if (GetParam()) {
        EXPECT_EQ(a.coins.lesen(), 250) << "the stored state was read";
    }
}

INSTANTIATE_TEST_SUITE_P(einschalten, einschalten_dauer, ::testing::Bool(),
                         [](const auto& info) {
                             return std::string(info.param ? "mit" : "ohne") + "_speicherstand";
                         });

// The step that acts first shows its work at its own tick and not one tick earlier.
struct wirkung {
    const char* was;
    int32_t takt;
    bool (*da)(const automat&);
};

void PrintTo(const wirkung& w, std::ostream* os) { *os << w.was; }

const wirkung wirkungen[] = {
    {"tonbank", 1, [](const automat& a) { return a.toene().gemacht(); }},
    {"gesicht", 2, [](const automat& a) { return a.face.serie_aus != kein_bild; }},
    {"speicherstand_gelesen", 2,
     [](const automat& a) { return a.coins.lesen() == 250 && a.pot_line_1 == 1; }},
    {"klick_handler", 3, [](const automat& a) { return a.handler_angehaengt; }},
    {"walzenfenster", 3, [](const automat& a) { return a.face.walzen_display != kein_bild; }},
    {"ziffern_verborgen", 4,
     [](const automat& a) { return a.ziffern.punkt != kein_bild && ziffern_gezeigt(a) == 0; }},
    {"einstellungsfenster", 6,
     [](const automat& a) { return a.einstellungen.fenster != kein_bild; }},
    {"ladefenster_schliessen", 25,
     [](const automat& a) { return a.fenster_laden_schliessen == 1; }},
};

class einschalten_wirkung : public einschalten, public ::testing::WithParamInterface<wirkung> {};

TEST_P(einschalten_wirkung, erst_in_ihrem_schritt) {
    gespeichert(l.geraete().speicher_);
    const wirkung& w = GetParam();
    for (int32_t t = 1; t < w.takt; ++t) a.takt();
    EXPECT_FALSE(w.da(a)) << "before step " << w.takt;
    ASSERT_EQ(a.takt(), w.takt);
    EXPECT_TRUE(w.da(a)) << "after step " << w.takt;
}

INSTANTIATE_TEST_SUITE_P(einschalten, einschalten_wirkung, ::testing::ValuesIn(wirkungen),
                         [](const auto& info) { return std::string(info.param.was); });

TEST_F(einschalten, web_schritte_nehmen_nur_ihren_takt) {
    for (int32_t t = 1; t <= 31; ++t) {
        a.takt();
        EXPECT_EQ(int32_t{a.tmp}, 0) << "no closing wait in this edition, step " << t;
    }
    EXPECT_TRUE(l.geraete().http.anfragen.empty()) << "no load request";
    EXPECT_EQ(a.face.fenster_laden, kein_bild) << "no loading window to close";
    EXPECT_EQ(a.face.fenster_fehler, kein_bild);
}

// The clock stands still during start-up here; only step 31 starts the refresh.
TEST_F(einschalten, anzeige_ab_schritt_31_alle_120_ms) {
    for (int32_t t = 1; t <= 30; ++t) a.takt();
    a.uhr(10'000 * ms);
    EXPECT_EQ(ziffern_gezeigt(a), 0u) << "no refresh before step 31";
    ASSERT_EQ(a.takt(), 31);
    a.uhr(10'119 * ms);
    EXPECT_EQ(ziffern_gezeigt(a), 0u) << "the first refresh is due 120 ms after step 31";
    a.uhr(10'120 * ms);
    EXPECT_EQ(ziffern_gezeigt(a), 5u) << "credit 1000 and a red 0";
    a.coins.setzen(12345);
    a.uhr(10'239 * ms);
    EXPECT_EQ(ziffern_gezeigt(a), 5u);
    a.uhr(10'240 * ms);
    EXPECT_EQ(ziffern_gezeigt(a), 6u) << "and again every 120 ms";
}

// --- input during start-up --------------------------------------------------------------------

// The settings button pressed after tick `takt` (0: before step 1).
struct menu_fall {
    int32_t takt;
    bool wirkt;
};

void PrintTo(const menu_fall& f, std::ostream* os) { *os << "after tick " << f.takt; }

class einstellungen_beim_start : public einschalten,
                                 public ::testing::WithParamInterface<menu_fall> {};

TEST_P(einstellungen_beim_start, oeffnet_sobald_schritt_6_das_fenster_gemacht_hat) {
    const menu_fall& f = GetParam();
    for (int32_t t = 1; t <= f.takt; ++t) a.takt();
    const size_t toene = l.geraete().ton.ereignisse.size();
    klick(a, "rssClick_menu");
    EXPECT_EQ(int32_t{a.windows_einstellungen}, f.wirkt ? 1 : 0);
    EXPECT_EQ(l.geraete().ton.ereignisse.size(), toene + (f.wirkt ? 1 : 0)) << "its sound";

    const einstellungsfenster& w = a.einstellungen;
    while (a.schritt() < 12) a.takt();
    EXPECT_FALSE(a.bilder().gezeigt(w.fenster_bg)) << "still opening after step 12";
    a.takt();  // made at step 6, its frames 2 to 7 open it: open from step 13
    ASSERT_NE(a.clip_von(w.fenster), nullptr);
    EXPECT_EQ(a.bilder().gezeigt(w.fenster_bg), f.wirkt);
    for (int i = 0; i < 20; ++i) a.takt();
    EXPECT_EQ(a.bilder().gezeigt(w.fenster_bg), f.wirkt) << "and it stays as it is";
    if (!f.wirkt) {
        EXPECT_LE(a.clip_von(w.fenster)->frame(), 2) << "held closed";
    }
}

INSTANTIATE_TEST_SUITE_P(einschalten, einstellungen_beim_start,
                         ::testing::Values(menu_fall{0, false}, menu_fall{2, false},
                                           menu_fall{3, true}, menu_fall{4, true},
                                           menu_fall{5, true}),
                         [](const auto& info) {
                             return "nach_takt_" + std::to_string(info.param.takt);
                         });

// The automatic-start button pressed after tick `takt`; 0: never.
struct automatik_fall {
    int32_t takt;
    int32_t nach_35;  // the step entered after step 35
};

void PrintTo(const automatik_fall& f, std::ostream* os) { *os << "after tick " << f.takt; }

class automatik_beim_start : public einschalten,
                             public ::testing::WithParamInterface<automatik_fall> {};

TEST_P(automatik_beim_start, erstes_spiel_bei_schritt_35) {
    const automatik_fall& f = GetParam();
    for (int32_t t = 1; t <= 35; ++t) {
        ASSERT_EQ(a.takt(), t);
        if (t == f.takt) klick(a, "rssAutomatik");
    }
    EXPECT_EQ(a.takt(), f.nach_35);
}

INSTANTIATE_TEST_SUITE_P(einschalten, automatik_beim_start,
                         ::testing::Values(automatik_fall{0, 33}, automatik_fall{2, 33},
                                           automatik_fall{4, 36}, automatik_fall{31, 36},
                                           automatik_fall{34, 36}),
                         [](const auto& info) {
                             return "nach_takt_" + std::to_string(info.param.takt);
                         });

}  // namespace
}  // namespace glimmo

#endif  // GLIMMO_IO == 2
