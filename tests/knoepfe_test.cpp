// The panel buttons: what a press does by enable and phase, the preset
// counting, the reel-restart mode, the risk decision and the button clips.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "machine/automat.h"
#include "machine/bedienung.h"
#include "machine/gesicht.h"
#include "machine/knoepfe.h"
#include "platform/kopflos/kopflos.h"
#include "tests/anlauf.h"

namespace glimmo {
namespace {

// The queued source of the headless host, counting the draws the machine makes.
class zaehlender_zufall final : public zufall_quelle {
public:
    // Counts the request before passing it on, so a handler that draws once shows as exactly one
    // in zuege, whatever value the queue serves.
    double naechste() override {
        ++zuege;
        return folge.naechste();
    }
    kopflos::zufall_folge folge;
    int zuege = 0;
};

// A machine built up to its idle loop and held there: the steps stand still,
// the clips go on, and a press acts as a click between two ticks.
class panel : public ::testing::Test {
protected:
    // Declaration order matters: g and zufall have to exist before a, whose platform is built from
    // them, and they are destroyed after it. The machine draws from the counting source here
    // instead of g.zufall, while its sounds still land in g.ton.
    kopflos::geraete g;
    zaehlender_zufall zufall;
    automat a{plattform{g.ton, zufall, g.speicher_, g.http, g.host}};

    // bis_leerlauf has to come before halte(), as it needs the steps to advance. Later calls of
    // a.takt() then move the clips without leaving the idle loop, so fields a test sets by hand
    // are not overwritten by a following step.
    void SetUp() override {
        ASSERT_TRUE(bis_leerlauf(g, a));
        a.halte();
        zufall.zuege = 0;  // the start-up's draws (reel positions) do not count
    }

    // Presses through the handler list rather than by calling the function, so the registered name
    // is tested too. A name missing from the list fails the test; otherwise a case that expects no
    // effect would pass without a press.
    void druecke(std::string_view name) {
        for (const klick_handler& h : klick_handler_liste())
            if (h.name == name) return h.fn(a);
        ADD_FAILURE() << "no handler " << name;
    }

    // r = round-half-up(u * 100): u = r / 100 serves r exactly (0.999 for 100).
    void ziehe_r(int r) { zufall.folge.einreihen(r == 100 ? 0.999 : r / 100.0); }

    // Counts sound events of every kind, whereas gespielt_seit keeps only the one-shot ones. A
    // test that needs "this sound and nothing else" therefore checks both.
    size_t toene() const { return g.ton.ereignisse.size(); }
    // The event list is not cleared between presses; the caller notes toene() beforehand and
    // passes it as the index of the first event that counts.
    std::vector<klang> gespielt_seit(size_t von) const {
        std::vector<klang> k;
        for (size_t i = von; i < g.ton.ereignisse.size(); ++i)
            if (g.ton.ereignisse[i].was == kopflos::ton_ereignis::art::einmal)
                k.push_back(g.ton.ereignisse[i].k);
        return k;
    }
};

// --- what a press does, by button, enable and phase ------------------------------------

enum class knopf { risiko_r, risiko_l, start, stop };

constexpr std::string_view handler_von(knopf k) {
    switch (k) {
        case knopf::risiko_r: return "rssRisiko_R";
        case knopf::risiko_l: return "rssRisiko_L";
        case knopf::start: return "rssStart";
        case knopf::stop: return "rssStop";
    }
    return "";
}

// Everything a panel press can set.
struct wirkung {
    int32_t rechts = 0, links = 0, mitte = 0;
    double restart_automatik = 0;
    int32_t neustart_anzahl = 0;
    double ausspielung_knopf = 0;
    int32_t nehmen = 0, abstopen = 0, manuell = 0;
    int32_t gewonnen = 0, abstoppen = 0;
    int zuege = 0;
    // Compares every member. A field added here takes part at once, but it also needs its place in
    // knopf_freigabe::lies(), which fills the struct by position.
    bool operator==(const wirkung&) const = default;
};

void PrintTo(const wirkung& w, std::ostream* os) {
    *os << "{preset " << w.rechts << "/" << w.links << "/" << w.mitte << ", restart_automatik "
        << w.restart_automatik << ", walze_neustart_anzahl " << w.neustart_anzahl
        << ", ausspielung_knopf " << w.ausspielung_knopf << ", risiko_nehmen " << w.nehmen
        << ", abstopen " << w.abstopen << ", risiko_manuell " << w.manuell
        << ", risiko_gewonnen " << w.gewonnen << ", risikoleiter_abstoppen " << w.abstoppen
        << ", draws " << w.zuege << "}";
}

// One press under one combination of enable and phase. The name becomes part of the test's name,
// so it has to be unique in the table and made of letters, digits and underscores.
struct freigabe_fall {
    const char* name;
    knopf k;
    double freigabe;  // the pressed button's enable; the other two get the opposite
    // By the case names, 0 is the idle loop, 1 the reel run and 2 the evaluation.
    double start_game;
    wirkung erwartet;
};

void PrintTo(const freigabe_fall& f, std::ostream* os) { *os << f.name; }

// A live risk press decides on r 50 (won at payout rate 100).
constexpr wirkung risiko_entschieden{.manuell = 1, .gewonnen = 1, .abstoppen = 1, .zuege = 1};
// A live Start press records itself for the game and leaves restart_automatik alone; the same
// button cycles that mode when its enable is off.
constexpr wirkung start_live{.neustart_anzahl = 1, .ausspielung_knopf = 1};
// A live Stop press sets its three flags without a draw: it takes no risk decision and leaves
// risikoleiter_abstoppen at 0.
constexpr wirkung stop_live{.nehmen = 1, .abstopen = 1, .manuell = 1};
constexpr wirkung nichts{};

// The pattern behind the rows: a live button acts on the game in each phase listed for it. With
// the enable off, the risk and Start buttons change a preset or mode in phases 0 and 1 and do
// nothing in phase 2, while Stop does nothing in any of the three.
const freigabe_fall freigabe_faelle[] = {
    {"risiko_r_live_leerlauf", knopf::risiko_r, 1, 0, risiko_entschieden},
    {"risiko_r_live_walzenlauf", knopf::risiko_r, 1, 1, risiko_entschieden},
    {"risiko_r_live_auswertung", knopf::risiko_r, 1, 2, risiko_entschieden},
    {"risiko_r_aus_leerlauf", knopf::risiko_r, 0, 0, {.rechts = 1}},
    {"risiko_r_aus_walzenlauf", knopf::risiko_r, 0, 1, {.rechts = 1}},
    {"risiko_r_aus_auswertung", knopf::risiko_r, 0, 2, nichts},
    {"risiko_l_live_leerlauf", knopf::risiko_l, 1, 0, risiko_entschieden},
    {"risiko_l_live_auswertung", knopf::risiko_l, 1, 2, risiko_entschieden},
    {"risiko_l_aus_leerlauf", knopf::risiko_l, 0, 0, {.links = 1}},
    {"risiko_l_aus_walzenlauf", knopf::risiko_l, 0, 1, {.links = 1}},
    {"risiko_l_aus_auswertung", knopf::risiko_l, 0, 2, nichts},
    {"start_live_walzenlauf", knopf::start, 1, 1, start_live},
    {"start_live_auswertung", knopf::start, 1, 2, start_live},
    {"start_aus_leerlauf", knopf::start, 0, 0, {.restart_automatik = 1}},
    {"start_aus_walzenlauf", knopf::start, 0, 1, {.restart_automatik = 1}},
    {"start_aus_auswertung", knopf::start, 0, 2, nichts},
    {"stop_live_walzenlauf", knopf::stop, 1, 1, stop_live},
    {"stop_live_auswertung", knopf::stop, 1, 2, stop_live},
    {"stop_aus_leerlauf", knopf::stop, 0, 0, nichts},
    {"stop_aus_walzenlauf", knopf::stop, 0, 1, nichts},
    {"stop_aus_auswertung", knopf::stop, 0, 2, nichts},
};

class knopf_freigabe : public panel, public ::testing::WithParamInterface<freigabe_fall> {
protected:
    // The order must match the members of wirkung, since the values are assigned by position.
    // Several neighbours share a type, so two swapped entries would still compile and be reported
    // under the wrong names.
    wirkung lies() const {
        return {a.risiko_automatik_rechts, a.risiko_automatik_links, a.risiko_automatik_mitte,
                a.restart_automatik,       a.walze_neustart_anzahl,  a.ausspielung_knopf,
                a.risiko_nehmen,           a.abstopen,               a.risiko_manuell,
                a.risiko_gewonnen,         a.risikoleiter_abstoppen, zufall.zuege};
    }
};

TEST_P(knopf_freigabe, eine_betaetigung_wirkt_nach_freigabe_und_phase) {
    const freigabe_fall& f = GetParam();
    double* freigaben[] = {&a.button_risiko, &a.button_start, &a.button_stop};
    // Both risk buttons share one enable, so everything but Start and Stop falls to button_risiko.
    double* eigene = f.k == knopf::start  ? &a.button_start
                     : f.k == knopf::stop ? &a.button_stop
                                          : &a.button_risiko;
    // The other two enables get the opposite value: for a live Stop, button_stop is 1 and the
    // others 0. A handler that asked the wrong enable would then show the wrong effect instead of
    // passing by chance.
    for (double* e : freigaben) *e = e == eigene ? f.freigabe : 1 - f.freigabe;
    a.start_game = f.start_game;
    // At rate 100, r 50 lies inside both risk windows (31 to 79 and 16 to 79), so the decision is
    // won however many special games are left.
    a.auszahlquote = 100;
    ziehe_r(50);
    // The expected effects are absolute values, not differences, so they hold only if every field,
    // the draw count included, starts at 0.
    ASSERT_EQ(lies(), wirkung{});
    const size_t vorher = toene();

    druecke(handler_von(f.k));

    EXPECT_EQ(lies(), f.erwartet);
    EXPECT_EQ(toene(), vorher) << "a panel press makes no sound";
}

INSTANTIATE_TEST_SUITE_P(knoepfe, knopf_freigabe, ::testing::ValuesIn(freigabe_faelle),
                         [](const auto& info) { return std::string(info.param.name); });

// A live risk press does not switch its own enable off, so the second press decides again and
// overwrites the first result. The queue serves 55 first and then 10; 10 lies below both windows,
// so the second decision loses. Neither press counts as a preset.
TEST_F(panel, zwei_live_risiko_druecke_entscheiden_zweimal_der_zweite_zaehlt) {
    a.button_risiko = 1;
    a.sonderspiele.setzen(9);
    ziehe_r(55);  // won at payout rate 100
    ziehe_r(10);  // lost
    druecke("rssRisiko_R");
    EXPECT_EQ(int32_t{a.risiko_gewonnen}, 1);
    druecke("rssRisiko_L");
    EXPECT_EQ(int32_t{a.risiko_gewonnen}, 2);
    EXPECT_EQ(zufall.zuege, 2);
    EXPECT_EQ(int32_t{a.risiko_automatik_rechts} + int32_t{a.risiko_automatik_links}, 0);
}

// --- automatic start and the settings button: no enable --------------------------------

struct automatik_fall {
    // The switch is not 1 - x: only 0 turns to 1, and the other values tried (1, 2, 0.5 and -1)
    // turn to 0.
    double vorher, nachher;
    double start_game, freigaben;
};

void PrintTo(const automatik_fall& f, std::ostream* os) {
    *os << f.vorher << " -> " << f.nachher << " (start_game " << f.start_game << ", enables "
        << f.freigaben << ")";
}

const automatik_fall automatik_faelle[] = {
    {0, 1, 0, 0}, {1, 0, 0, 0}, {0, 1, 1, 1}, {1, 0, 1, 1}, {0, 1, 2, 0},
    {1, 0, 2, 1}, {2, 0, 0, 0}, {0.5, 0, 2, 1}, {-1, 0, 1, 0},
};

class automatik_knopf : public panel, public ::testing::WithParamInterface<automatik_fall> {};

TEST_P(automatik_knopf, schaltet_in_jeder_phase_um) {
    const automatik_fall& f = GetParam();
    a.start_game = f.start_game;
    // All three enables get the same value, and the table pairs both values with both directions,
    // so a dependence on an enable would show.
    a.button_start = a.button_stop = a.button_risiko = f.freigaben;
    a.start_automatik = f.vorher;
    druecke("rssAutomatik");
    EXPECT_EQ(a.start_automatik, f.nachher);
    EXPECT_EQ(a.windows_einstellungen, 0);
}

INSTANTIATE_TEST_SUITE_P(knoepfe, automatik_knopf, ::testing::ValuesIn(automatik_faelle));

TEST_F(panel, einstellknopf_bei_jedem_druck_ton_fenster_und_automatik_aus) {
    a.start_game = 2;
    a.button_start = a.button_stop = a.button_risiko = 1;
    // Both fields are put back before each press, so every round has to set them anew; the second
    // and third presses show that the button does not toggle.
    for (int druck = 1; druck <= 3; ++druck) {
        a.start_automatik = 1;
        a.windows_einstellungen = 0;
        const size_t vorher = toene();
        druecke("rssClick_menu");
        EXPECT_EQ(gespielt_seit(vorher), std::vector<klang>{klang::settings_sound}) << druck;
        EXPECT_EQ(toene(), vorher + 1) << "one sound event and nothing else";
        EXPECT_EQ(a.windows_einstellungen, 1);
        EXPECT_EQ(a.start_automatik, 0);
    }
}

// Before step 3 no click reaches its handler; from step 3 on every one does.
TEST(knopf_anhaengen, erst_ab_schritt_3) {
    kopflos::geraete g;
    automat a(g.plattform_());
    // The order of the names matters: rssAutomatik comes first and rssClick_menu last, so the
    // settings button undoes the toggle and its sound is the last event. The checks after step 3
    // rely on both.
    const auto alle_druecken = [&] {
        for (std::string_view n : {"rssAutomatik", "rssStart", "rssRisiko_R", "rssRisiko_L",
                                   "rssStop", "rssClick_menu"})
            for (const klick_handler& h : klick_handler_liste())
                if (h.name == n) h.fn(a);
    };
    for (int schritt = 1; schritt <= 2; ++schritt) {
        ASSERT_EQ(a.takt(), schritt);
        // Set after the tick, so that the step just run cannot clear them. With all three enables
        // live, any handler that did get through would leave a mark in the fields checked below.
        a.button_risiko = a.button_start = a.button_stop = 1;
        g.zufall.einreihen(0.5);
        const size_t toene = g.ton.ereignisse.size();
        alle_druecken();
        EXPECT_EQ(a.start_automatik, 0) << "step " << schritt;
        EXPECT_EQ(a.windows_einstellungen, 0);
        EXPECT_EQ(a.risiko_gewonnen, 0);
        EXPECT_EQ(a.risikoleiter_abstoppen, 0);
        EXPECT_EQ(a.risiko_manuell, 0);
        EXPECT_EQ(a.walze_neustart_anzahl, 0);
        EXPECT_EQ(a.risiko_nehmen, 0);
        EXPECT_EQ(g.ton.ereignisse.size(), toene);
        // Getting 0.5 back shows that no press consumed it, and it also empties the queue for the
        // next pass.
        EXPECT_EQ(g.zufall.naechste(), 0.5) << "no draw";
    }
    // The enables are not set again: the live values from the pass at step 2 are expected to
    // outlast this tick.
    ASSERT_EQ(a.takt(), 3);
    g.zufall.einreihen(0.5);  // both risk buttons decide on r 50: won
    g.zufall.einreihen(0.5);
    alle_druecken();
    EXPECT_EQ(a.start_automatik, 0) << "toggled on, then off by the settings button";
    EXPECT_EQ(a.windows_einstellungen, 1);
    EXPECT_EQ(a.risiko_gewonnen, 1);
    EXPECT_EQ(a.risiko_manuell, 1);
    EXPECT_EQ(a.walze_neustart_anzahl, 1);
    EXPECT_EQ(a.risiko_nehmen, 1);
    EXPECT_EQ(g.ton.ereignisse.back().k, klang::settings_sound);
}

// --- the preset counting -----------------------------------------------------------------

struct vorwahl_fall {
    const char* handler;
    ganz zustand::*seite;
    ganz zustand::*andere;
};

void PrintTo(const vorwahl_fall& f, std::ostream* os) { *os << f.handler; }

const vorwahl_fall vorwahl_faelle[] = {
    {"rssRisiko_R", &zustand::risiko_automatik_rechts, &zustand::risiko_automatik_links},
    {"rssRisiko_L", &zustand::risiko_automatik_links, &zustand::risiko_automatik_rechts},
};

class vorwahl : public panel, public ::testing::WithParamInterface<vorwahl_fall> {};

TEST_P(vorwahl, mitte_ab_dem_neunten_druck_ohne_obergrenze) {
    const vorwahl_fall& f = GetParam();
    for (int32_t n = 1; n <= 40; ++n) {
        druecke(f.handler);
        ASSERT_EQ(a.*f.seite, n);
        // Worked through: press 8 leaves the middle at 0, press 9 makes it 1 and press 40 makes it
        // 32. The side counter goes on rising as well, so the middle is added to it and does not
        // replace it.
        ASSERT_EQ(a.risiko_automatik_mitte, n > 8 ? n - 8 : 0) << "after press " << n;
        ASSERT_EQ(a.*f.andere, 0);
    }
    // With the risk enable off, forty presses must not lead to a single risk decision.
    EXPECT_EQ(zufall.zuege, 0);
}

// The middle counter is raised by one, not derived from the side: from 8 and 5 a press gives 9 and
// 6, where side minus 8 would give 1.
TEST_P(vorwahl, zaehlt_von_einem_gesetzten_stand_weiter) {
    const vorwahl_fall& f = GetParam();
    a.*f.seite = 8;
    a.risiko_automatik_mitte = 5;
    druecke(f.handler);
    EXPECT_EQ(a.*f.seite, 9);
    EXPECT_EQ(a.risiko_automatik_mitte, 6);
}

INSTANTIATE_TEST_SUITE_P(knoepfe, vorwahl, ::testing::ValuesIn(vorwahl_faelle),
                         [](const auto& info) { return std::string(info.param.handler); });

// --- the reel-restart mode ---------------------------------------------------------------

class neustart_modus : public panel {
protected:
    // The mode whose indicator alone is shown, or -1.
    int angezeigt() const {
        int modus = -1;
        for (size_t m = 0; m < std::size(restart_anzeigen); ++m) {
            if (!a.bilder().gezeigt(a.face.*restart_anzeigen[m])) continue;
            if (modus != -1) return -1;
            modus = static_cast<int>(m);
        }
        return modus;
    }
};

TEST_F(neustart_modus, startdruecke_schalten_0_1_2_0_mit_ihrer_anzeige) {
    ASSERT_EQ(angezeigt(), 0) << "mode 0 shows at start";
    // Two full rounds, so the step from 2 back to 0 is tested and also the start of the next round
    // from there.
    for (double erwartet : {1, 2, 0, 1, 2, 0}) {
        druecke("rssStart");
        EXPECT_EQ(a.restart_automatik, erwartet);
        EXPECT_EQ(angezeigt(), static_cast<int>(erwartet));
    }
}

TEST_F(neustart_modus, live_oder_in_der_auswertung_bleibt_der_modus) {
    // Starts from mode 1 rather than 0, so that a reset to 0 would show as well as a step on to 2.
    druecke("rssStart");
    ASSERT_EQ(angezeigt(), 1);
    struct {
        double button_start, start_game;
    } const faelle[] = {{1, 0}, {1, 1}, {1, 2}, {0, 2}};
    for (const auto& f : faelle) {
        a.button_start = f.button_start;
        a.start_game = f.start_game;
        druecke("rssStart");
        EXPECT_EQ(a.restart_automatik, 1) << f.button_start << "/" << f.start_game;
        EXPECT_EQ(angezeigt(), 1) << f.button_start << "/" << f.start_game;
    }
}

// --- the risk decision -------------------------------------------------------------------

TEST_F(panel, auto_risiko_wirkt_nur_bei_live_risikoknoepfen) {
    // Only an enable of exactly 1 counts as live; 0.5, 2 and -1 are neither 0 nor 1 and must not
    // pass as true.
    for (double freigabe : {0.0, 0.5, 2.0, -1.0}) {
        a.button_risiko = freigabe;
        // Preset to a result, so the check catches a call that clears the old decision as well as
        // one that makes a new one.
        a.risiko_gewonnen = 1;
        a.risikoleiter_abstoppen = 0;
        a.sonderspiele.setzen(0);
        auto_risiko(a);
        EXPECT_EQ(a.risiko_gewonnen, 1) << freigabe;
        EXPECT_EQ(a.risikoleiter_abstoppen, 0) << freigabe;
    }
    EXPECT_EQ(zufall.zuege, 0);
}

TEST_F(panel, auto_risiko_zieht_genau_einmal_und_stoppt_jedes_lauflicht) {
    a.button_risiko = 1;
    // The loss matters as much as the win: risikoleiter_abstoppen has to become 1 either way, and
    // only risiko_gewonnen tells the two apart, 1 for won and 2 for lost.
    for (int r : {50, 0}) {  // one won, one lost
        a.risikoleiter_abstoppen = 0;
        a.risiko_gewonnen = 0;
        const int vorher = zufall.zuege;
        ziehe_r(r);
        auto_risiko(a);
        EXPECT_EQ(zufall.zuege, vorher + 1);
        EXPECT_EQ(a.risikoleiter_abstoppen, 1);
        EXPECT_EQ(a.risiko_gewonnen, r == 50 ? 1 : 2);
    }
}

struct grenzen_fall {
    int32_t quote;
    double sonderspiele;
    int erstes, letztes;  // the lowest and highest winning r; erstes > letztes: none wins
    int prozent_mal_2;    // the win chance in half per cent (0 and 100 weigh half)
};

void PrintTo(const grenzen_fall& f, std::ostream* os) {
    *os << "payout rate " << f.quote << ", " << f.sonderspiele << " special games";
}

// The rows fit q as a quarter of the payout rate, rounded halves up: 100 gives 25, 50 gives 13 and
// 2 gives 1. With rate 50 and five games, 42 < r < 68 leaves 43 to 67, which is 25 values of one
// per cent each, or 50 halves. Four games or fewer move only the lower bound, by 15.
const grenzen_fall grenzen_faelle[] = {
    // five or more left: 55 - q < r < 55 + q
    {100, 5, 31, 79, 98},
    {50, 5, 43, 67, 50},
    {2, 5, 55, 55, 2},
    {0, 5, 1, 0, 0},
    {100, 999, 31, 79, 98},
    // four or fewer: 40 - q < r < 55 + q
    {100, 4, 16, 79, 128},
    {50, 4, 28, 67, 80},
    {2, 4, 40, 55, 32},
    {0, 4, 41, 54, 28},
    {100, 0, 16, 79, 128},
};

class risiko_grenzen : public panel, public ::testing::WithParamInterface<grenzen_fall> {
protected:
    // The base set-up has to run first: it plays the start-up, which could overwrite these fields,
    // and sets the draw count to 0.
    void SetUp() override {
        panel::SetUp();
        a.button_risiko = 1;
        a.auszahlquote = GetParam().quote;
        a.sonderspiele.setzen(GetParam().sonderspiele);
    }
    // Clears both fields first, so an earlier r cannot supply the answer, and queues exactly one
    // value, so the queue is empty again after the call.
    bool gewonnen_bei(int r) {
        a.risiko_gewonnen = 0;
        a.risikoleiter_abstoppen = 0;
        ziehe_r(r);
        auto_risiko(a);
        EXPECT_EQ(a.risikoleiter_abstoppen, 1) << "r " << r;
        EXPECT_TRUE(a.risiko_gewonnen == 1 || a.risiko_gewonnen == 2) << "r " << r;
        return a.risiko_gewonnen == 1;
    }
};

TEST_P(risiko_grenzen, eine_grenze_selbst_verliert) {
    const grenzen_fall& f = GetParam();
    // This is the rate 0 row with five games: q is 0, so r would have to be both above and below
    // 55. The general checks below do not apply, since erstes and letztes are then only markers
    // for an empty range.
    if (f.erstes > f.letztes) {  // both bounds at 55: 55 itself loses
        EXPECT_FALSE(gewonnen_bei(55));
        return;
    }
    EXPECT_FALSE(gewonnen_bei(f.erstes - 1));
    EXPECT_TRUE(gewonnen_bei(f.erstes));
    EXPECT_TRUE(gewonnen_bei(f.letztes));
    EXPECT_FALSE(gewonnen_bei(f.letztes + 1));
}

TEST_P(risiko_grenzen, gewinnchance_ueber_alle_r) {
    const grenzen_fall& f = GetParam();
    int gewicht = 0;
    // Runs through every possible r, so a gap inside the window or a win far outside it would
    // show, which the four border points cannot reveal.
    for (int r = 0; r <= 100; ++r) {
        const bool gewonnen = gewonnen_bei(r);
        EXPECT_EQ(gewonnen, r >= f.erstes && r <= f.letztes) << "r " << r;
        // Rounding gives r 0 and r 100 only half an interval of u each (r 0 is u below 0.005),
        // while the values between get a full hundredth. Counting in halves keeps the sum a whole
        // number.
        if (gewonnen) gewicht += (r == 0 || r == 100) ? 1 : 2;
    }
    EXPECT_EQ(gewicht, f.prozent_mal_2);
    EXPECT_EQ(zufall.zuege, 101);
}

INSTANTIATE_TEST_SUITE_P(knoepfe, risiko_grenzen, ::testing::ValuesIn(grenzen_faelle));

// The draw is rounded halves up: 62.5 is 63, on the bound at payout rate 32
// (q 8); 37.5 is 38, inside the wide window at payout rate 12 (q 3).
TEST_F(panel, auto_risiko_rundet_r_halb_nach_oben) {
    // At q 8 the window is 47 < r < 63, so 63 loses and 62 wins. At q 3 with four games it is 37 <
    // r < 58, so 38 wins and 37 loses. The fractions 0.625 and 0.375 are exact in binary, so the
    // products really are halves.
    struct {
        double u;
        int32_t quote;
        double sonderspiele;
        int32_t gewonnen;
    } const faelle[] = {{0.625, 32, 9, 2}, {0.62, 32, 9, 1}, {0.375, 12, 4, 1}, {0.37, 12, 4, 2}};
    a.button_risiko = 1;
    for (const auto& f : faelle) {
        a.auszahlquote = f.quote;
        a.sonderspiele.setzen(f.sonderspiele);
        zufall.folge.einreihen(f.u);
        auto_risiko(a);
        EXPECT_EQ(a.risiko_gewonnen, f.gewonnen) << "u " << f.u;
    }
}

// --- the button clips --------------------------------------------------------------------

struct knopf_clip_fall {
    const char* name;
    bild_nr automat::*clip;
    double zustand::*feld;
    double wert;
    std::vector<int32_t> kreis;  // the frames the clip cycles through
};

void PrintTo(const knopf_clip_fall& f, std::ostream* os) { *os << f.name; }

// The frames of a row are in playing order, but the clip may be at any of them when the test
// starts to look. No frame may occur twice in a row, because the test finds its place by the first
// frame seen.
const knopf_clip_fall knopf_clip_faelle[] = {
    {"risiko_rechts_aus", &automat::button_risiko_rechts, &zustand::button_risiko, 0, {1, 4, 5, 6}},
    {"risiko_rechts_live", &automat::button_risiko_rechts, &zustand::button_risiko, 1,
     {1, 2, 3, 4, 5, 6}},
    {"risiko_links_aus", &automat::button_risiko_links, &zustand::button_risiko, 0, {1, 4, 5, 6}},
    {"risiko_links_live", &automat::button_risiko_links, &zustand::button_risiko, 1,
     {1, 2, 3, 4, 5, 6}},
    {"start_aus", &automat::button_start_3, &zustand::button_start, 0, {1, 2, 3}},
    {"start_live", &automat::button_start_3, &zustand::button_start, 1, {1, 2, 3, 4, 5, 6}},
    {"stop_aus", &automat::button_stop_5, &zustand::button_stop, 0, {1, 2, 3}},
    {"stop_live", &automat::button_stop_5, &zustand::button_stop, 1, {1, 2, 3, 4, 5, 6}},
    {"automatik_an", &automat::button_start_automatik_4, &zustand::start_automatik, 1, {2, 3, 4}},
    {"automatik_aus", &automat::button_start_automatik_4, &zustand::start_automatik, 0,
     {1, 2, 3, 4, 5, 6, 7, 8}},
};

class knopf_clip : public panel, public ::testing::WithParamInterface<knopf_clip_fall> {};

TEST_P(knopf_clip, folgt_seinem_feld) {
    const knopf_clip_fall& f = GetParam();
    const bild_nr nr = a.*f.clip;
    const clip* c = a.clip_von(nr);
    ASSERT_NE(c, nullptr);
    a.*f.feld = f.wert;
    // Ten ticks suffice for the longest way in: an automatic-start clip that has just passed frame
    // 4 needs 5, 6, 7, 8 and then 2, which is five ticks.
    for (int i = 0; i < 10; ++i) a.takt();  // into its loop
    std::vector<int32_t> gesehen;
    // Three full rounds, so the jump back to the start of the loop is seen more than once.
    for (size_t i = 0; i < 3 * f.kreis.size(); ++i) {
        a.takt();
        gesehen.push_back(c->frame());
        // The picture on display has to follow the clip on every tick, not just the clip's own
        // counter.
        ASSERT_EQ(a.bilder().objekt(nr).frame, c->frame());
    }
    const auto start = std::find(f.kreis.begin(), f.kreis.end(), gesehen.front());
    ASSERT_NE(start, f.kreis.end()) << "frame " << gesehen.front() << " is not in the loop";
    // Lines the expected frames up with the point where the clip was met. For the loop 1, 4, 5, 6
    // and a first frame of 5, ab is 2 and the expected run is 5, 6, 1, 4 and so on.
    const auto ab = static_cast<size_t>(start - f.kreis.begin());
    std::vector<int32_t> erwartet;
    for (size_t i = 0; i < gesehen.size(); ++i)
        erwartet.push_back(f.kreis[(ab + i) % f.kreis.size()]);
    EXPECT_EQ(gesehen, erwartet);
}

INSTANTIATE_TEST_SUITE_P(knoepfe, knopf_clip, ::testing::ValuesIn(knopf_clip_faelle),
                         [](const auto& info) { return std::string(info.param.name); });

// Switched on, the automatic-start clip enters its loop at the first of frames
// 4 and 8 it reaches; switched off, it plays the whole timeline on.
struct automatik_wechsel {
    int32_t bei_frame;  // the clip's frame when the field changes
    double start_automatik;
    std::vector<int32_t> danach;
};

void PrintTo(const automatik_wechsel& f, std::ostream* os) {
    *os << "start_automatik " << f.start_automatik << " at frame " << f.bei_frame;
}

// The rows show that the jump is settled when a frame is reached and carried out on the next tick.
// Switched on while already at 4, the clip runs on to 8 before it goes to 2; switched off at 4, it
// still makes the jump to 2 settled before, and then plays through to 8.
const automatik_wechsel automatik_wechsel_faelle[] = {
    {1, 1, {2, 3, 4, 2, 3, 4}},
    {3, 1, {4, 2, 3, 4}},
    {4, 1, {5, 6, 7, 8, 2, 3, 4, 2}},
    {5, 1, {6, 7, 8, 2, 3, 4}},
    {8, 1, {1, 2, 3, 4, 2}},
    {2, 0, {3, 4, 5, 6, 7, 8, 1, 2}},
    {4, 0, {2, 3, 4, 5, 6, 7, 8, 1}},
};

class automatik_clip : public panel, public ::testing::WithParamInterface<automatik_wechsel> {};

TEST_P(automatik_clip, tritt_bei_4_oder_8_in_die_schleife) {
    const automatik_wechsel& f = GetParam();
    const clip* c = a.clip_von(a.button_start_automatik_4);
    ASSERT_NE(c, nullptr);
    // Runs with the opposite value first, so that the later assignment is a real change at a known
    // frame.
    a.start_automatik = 1 - f.start_automatik;
    // The limit of 20 ticks covers two rounds of the eight frames and keeps the test from hanging.
    // Cases that switch off need a bei_frame from 2 to 4, because the loop running before the
    // change shows no others once entered.
    for (int i = 0; i < 20 && c->frame() != f.bei_frame; ++i) a.takt();
    ASSERT_EQ(c->frame(), f.bei_frame);
    a.start_automatik = f.start_automatik;
    std::vector<int32_t> gesehen;
    for (size_t i = 0; i < f.danach.size(); ++i) {
        // The first tick after the change is recorded too, since it shows whether a jump was
        // already settled.
        a.takt();
        gesehen.push_back(c->frame());
    }
    EXPECT_EQ(gesehen, f.danach);
}

INSTANTIATE_TEST_SUITE_P(knoepfe, automatik_clip, ::testing::ValuesIn(automatik_wechsel_faelle));

}  // namespace
}  // namespace glimmo
