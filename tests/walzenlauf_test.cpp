// The reel run, steps 36 to 85: game start, stake, the three stops with their
// bounce, stop and restart presses, the jumbo re-spin and the sun count.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "base_game/walzenlauf.h"
#include "base_game/walzenregeln.h"
#include "machine/automat.h"
#include "machine/gesicht.h"
#include "machine/knoepfe.h"
#include "machine/walzenfenster.h"
#include "platform/kopflos/kopflos.h"
#include "tests/anlauf.h"

namespace glimmo {
namespace {

using schritte = std::vector<int32_t>;

// The steps von..bis, in order.
schritte bereich(int32_t von, int32_t bis) {
    // Both ends belong to the row, so bereich(50, 52) is 50, 51, 52; with bis below von the result
    // is empty.
    schritte s;
    for (int32_t n = von; n <= bis; ++n) s.push_back(n);
    return s;
}
// Joins two stretches of a trace, so that an expected jump can be written as it runs: bereich(51,
// 54) + bereich(66, 85) means that 66 follows directly on 54.
schritte operator+(schritte a, const schritte& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// What a step left behind, taken right after its tick.
struct moment {
    // The values are copied out because later ticks change the machine. farbe has a value even
    // when no background is on, so it means something only where dreht is true for the same reel.
    double coins = 0, spiele = 0;
    int32_t pos[3] = {};
    double button_start = 0, button_stop = 0;
    walzenfarbe farbe[3] = {};  // the background on, per reel
    bool dreht[3] = {};         // a background of the reel is on
    float y[3] = {};            // the win-row picture of each reel
    float y_twin[3] = {};       // its lit twin
    std::vector<klang> klaenge; // sounds played once in this step
};

// Drives the machine tick by tick through takt(), which logs each step in spur and a snapshot of
// it in bei. A test queues its draws with stopps, starts with beginne, runs to a step with bis and
// then checks the log. Ticks made on the machine directly, as in SetUp, are not logged.
struct Walzenlauf : ::testing::Test {
    kopflos::geraete g;
    automat a{g.plattform_()};
    schritte spur;                 // steps entered since the game start
    // A step entered again overwrites its moment, so after a restart bei[36] tells of the second
    // start. Reading a step that was not entered adds an empty moment to the map instead of
    // failing.
    std::map<int32_t, moment> bei; // the last visit of each step
    size_t ton_gelesen = 0;

    // Start-up and one idle pass with the automatic start off.
    void SetUp() override {
        ASSERT_TRUE(bis_schritt(g, a, 35, 300));
        // Sounds played during start-up count as read, so that they do not land in the first
        // logged step.
        ton_gelesen = g.ton.ereignisse.size();
    }

    // The stop positions the reels will draw, in the order they stop.
    void stopps(std::initializer_list<int32_t> positionen) {
        // Dividing by 24 undoes the scaling of the draw: position 3 is queued as 0.125, and 0.125
        // * 24 is 3 again. The reels stop in the order 1, 3, 2, so stopps({3, 1, 0}) puts reel 3
        // at 1 and reel 2 at 0.
        for (int32_t p : positionen) g.zufall.einreihen(p / 24.0);
    }

    int32_t takt() {
        const int32_t n = a.takt();
        spur.push_back(n);
        moment m;
        m.coins = a.coins.lesen();
        m.spiele = a.spiele;
        m.pos[0] = a.pos_1;
        m.pos[1] = a.pos_2;
        m.pos[2] = a.pos_3;
        m.button_start = a.button_start;
        m.button_stop = a.button_stop;
        // Member pointers rather than object numbers, resolved at each tick, because a reel's
        // pictures are replaced when it stops.
        const gesicht_feld reihe[3] = {&gesicht::w_pos_2, &gesicht::w_pos_6, &gesicht::w_pos_9};
        const gesicht_feld twin[3] = {&gesicht::w_pos_2_on, &gesicht::w_pos_6_on,
                                      &gesicht::w_pos_9_on};
        for (int w = 0; w < 3; ++w) {
            // Index and colour are the same number here. Were several backgrounds of a reel lit at
            // once, the one with the highest index would be noted.
            for (size_t f = 0; f < 4; ++f)
                if (lampe_an(a, walzen_hintergrund[w][f])) {
                    m.dreht[w] = true;
                    m.farbe[w] = static_cast<walzenfarbe>(f);
                }
            m.y[w] = a.bilder().objekt(a.face.*reihe[w]).y;
            m.y_twin[w] = a.bilder().objekt(a.face.*twin[w]).y;
        }
        // ton_gelesen moves on past every event, including those of other kinds, so a sound is
        // booked to exactly one step.
        for (; ton_gelesen < g.ton.ereignisse.size(); ++ton_gelesen) {
            const kopflos::ton_ereignis& e = g.ton.ereignisse[ton_gelesen];
            if (e.was == kopflos::ton_ereignis::art::einmal) m.klaenge.push_back(e.k);
        }
        bei[n] = m;
        return n;
    }

    // The game starts at the next tick.
    void beginne() {
        // The jump only chooses the step that the next tick enters; the tick itself carries out
        // step 36 and is the first entry of the trace.
        a.springe(36);
        ASSERT_EQ(takt(), 36);
    }
    // Ticks until `ziel` is entered.
    void bis(int32_t ziel) {
        // At least one tick is made before the comparison, so calling bis(81) while standing at 81
        // runs on to the next visit. The limit turns a step that is not reached into a failure
        // instead of an endless loop. FAIL leaves this helper only, and the test goes on.
        for (int i = 0; i < 400; ++i)
            if (takt() == ziel) return;
        FAIL() << "step " << ziel << " not entered";
    }
    // The steps entered after the last visit of `schritt` (up to the end of the trace).
    schritte nach(int32_t schritt) const {
        // The index is compared first and lowered afterwards, so the body sees size - 1 down to 0
        // and an empty trace is left at once. Searching from the end matters after a restart:
        // nach(36) then gives the steps of the second run.
        for (size_t i = spur.size(); i-- > 0;)
            if (spur[i] == schritt)
                return schritte(spur.begin() + static_cast<std::ptrdiff_t>(i) + 1, spur.end());
        return {};
    }
    // The steps entered from the first visit of `schritt` on.
    schritte ab(int32_t schritt) const {
        // Searches from the front, unlike nach, so the result can hold a whole first run together
        // with the restart or re-spin that follows it.
        for (size_t i = 0; i < spur.size(); ++i)
            if (spur[i] == schritt)
                return schritte(spur.begin() + static_cast<std::ptrdiff_t>(i), spur.end());
        return {};
    }
};

// --- a plain game --------------------------------------------------------------------

TEST_F(Walzenlauf, EinBezahltesSpielInSeinenSchritten) {
    stopps({3, 1, 0});  // reel 1 at 3, reel 3 at 1, reel 2 at 0: no win
    const double spiele = a.spiele;
    beginne();
    bis(1262);
    EXPECT_EQ(spur, bereich(36, 85) + schritte{1262}) << "no special games: on to the pot lines";

    // The stake of 20 is taken in two parts of 10, at steps 43 and 46. The values at 42 and 45
    // make sure that neither part is taken early.
    EXPECT_EQ(bei[42].coins, 1000);
    EXPECT_EQ(bei[43].coins, 990);
    EXPECT_EQ(bei[45].coins, 990);
    EXPECT_EQ(bei[46].coins, 980);
    EXPECT_EQ(bei[43].spiele, spiele + 1);

    // The reels stop at 50, 66 and 81, in that order, each with its sound.
    for (const auto& [schritt, m] : bei) {
        const bool stopp = schritt == 50 || schritt == 66 || schritt == 81;
        // Compared at every logged step, so a sound that is missing, doubled or played at a wrong
        // step fails.
        EXPECT_EQ(m.klaenge, stopp ? std::vector<klang>{klang::walzen_stop1} : std::vector<klang>{})
            << "step " << schritt;
    }
    EXPECT_EQ(bei[50].pos[0], 3);
    EXPECT_EQ(bei[66].pos[2], 1);
    EXPECT_EQ(bei[81].pos[1], 0);
    EXPECT_EQ(bei[80].pos[1], bei[36].pos[1]) << "reel 2 keeps its old position until it stops";

    // Each reel spins on its plain background from the game start until its stop.
    const int32_t stopp[3] = {50, 81, 66};
    for (int w = 0; w < 3; ++w)
        for (const auto& [schritt, m] : bei) {
            // Step 1262 was logged as well but lies behind the reel run, where this rule about the
            // backgrounds is not being tested.
            if (schritt > 85) continue;
            EXPECT_EQ(m.dreht[w], schritt < stopp[w]) << "reel " << w + 1 << " step " << schritt;
            if (m.dreht[w]) {
                EXPECT_EQ(m.farbe[w], walzenfarbe::schlicht);
            }
        }

    // Reel 1's stop makes both buttons live. From reel 3's stop on, Start is dark, as the chance
    // to restart is over, while Stop can still act on reel 2.
    EXPECT_EQ(bei[50].button_start, 1);
    EXPECT_EQ(bei[50].button_stop, 1);
    EXPECT_EQ(bei[66].button_start, 0);
    EXPECT_EQ(bei[66].button_stop, 1);
    EXPECT_EQ(bei[85].button_stop, 1) << "no poll acted: Stop stays live";
    EXPECT_EQ(a.gewinn_blink, 1);
    EXPECT_EQ(a.licht_sonder, 0);
    EXPECT_EQ(a.start_game, 1);
}

// A reel's draw u stops it at u * 24 rounded halves up, of 24 positions: a draw
// that rounds to 24 is position 0 again.
struct walzen_ziehung {
    const char* name;
    double u;
    int32_t pos;
};

void PrintTo(const walzen_ziehung& z, std::ostream* os) { *os << z.name; }

const walzen_ziehung walzen_ziehungen[] = {
    {"null", 0.0, 0},
    {"unter_einer_halben_stelle", 0.4 / 24, 0},
    {"ueber_einer_halben_stelle", 0.6 / 24, 1},
    {"bleibt_23", 23.4 / 24, 23},
    {"rundet_auf_24_also_0", 0.99, 0},  // 23.76
    {"groesster_zug_unter_1", std::nextafter(1.0, 0.0), 0},
};

class Walzenziehung : public Walzenlauf, public ::testing::WithParamInterface<walzen_ziehung> {};

TEST_P(Walzenziehung, RundetUndFaeltDie24AufNull) {
    const walzen_ziehung& z = GetParam();
    // One draw for each stop, all alike, so the rounding is checked at the three steps that draw.
    for (int walze = 0; walze < 3; ++walze) g.zufall.einreihen(z.u);
    beginne();
    bis(85);
    EXPECT_EQ(bei[50].pos[0], z.pos) << "reel 1";
    EXPECT_EQ(bei[66].pos[2], z.pos) << "reel 3";
    EXPECT_EQ(bei[81].pos[1], z.pos) << "reel 2";
}

INSTANTIATE_TEST_SUITE_P(Walzenlauf, Walzenziehung, ::testing::ValuesIn(walzen_ziehungen),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Walzenlauf, JedeWalzeFedertNachIhremStopp) {
    stopps({3, 1, 0});
    beginne();
    bis(85);
    struct fall {
        int walze;
        int32_t stopp;
    };
    for (const fall& f : {fall{1, 50}, fall{3, 66}, fall{2, 81}}) {
        const size_t w = static_cast<size_t>(f.walze - 1);
        // Three steps after its stop a reel is at rest, and that height is the zero for the
        // others. For reel 1 the offsets 2, -1, 1, 0 belong to steps 50, 51, 52, 53.
        const float ruhe = bei[f.stopp + 3].y[w];
        std::vector<float> versatz, versatz_twin;
        for (int32_t n = f.stopp; n <= f.stopp + 3; ++n) {
            versatz.push_back(bei[n].y[w] - ruhe);
            // Measured against the symbol's own rest, not the twin's, so that a twin lying beside
            // its symbol would also fail.
            versatz_twin.push_back(bei[n].y_twin[w] - ruhe);
        }
        EXPECT_EQ(versatz, (std::vector<float>{2, -1, 1, 0})) << "reel " << f.walze;
        EXPECT_EQ(versatz_twin, versatz) << "the lit twin moves with its symbol";
    }
}

TEST_F(Walzenlauf, FreispielNimmtKeinenEinsatzUndZaehltDoch) {
    for (double frei : {0.0, 1.0}) {
        // A fresh machine for each value, so that both start from the same balance and neither
        // carries the other's game with it.
        kopflos::geraete g2;
        automat b{g2.plattform_()};
        ASSERT_TRUE(bis_schritt(g2, b, 35, 300));
        b.freispiel = frei;
        const double spiele = b.spiele;
        b.springe(36);
        // Step 47 lies behind both parts of the stake, so the balance read afterwards is final for
        // this game.
        while (b.takt() != 47) {
        }
        EXPECT_EQ(b.coins.lesen(), frei == 1 ? 1000 : 980) << frei;
        EXPECT_EQ(b.spiele, spiele + 1) << frei;
        EXPECT_EQ(b.freispiel, frei) << "step 36 keeps the flag outside an mjs series";
    }
}

// --- game start ----------------------------------------------------------------------------

TEST_F(Walzenlauf, SpielbeginnSetztDieFelderDesLetztenSpielsZurueck) {
    // Each field gets a value that differs from the one expected after the start; a field that
    // step 36 forgets would otherwise pass by chance. The same goes for the lamps lit further
    // down.
    for (ganz* f : {&a.risiko_nehmen, &a.jumbo_neustart, &a.abstopen, &a.risikoleiter_abstoppen,
                    &a.schlaufe_risiko_automatik, &a.knopf_ausspielung, &a.risiko_manuell,
                    &a.walze_neustart_anzahl})
        *f = 1;
    for (double* f : {&a.risiko_level, &a.button_stop, &a.risiko_links, &a.risiko_rechts,
                      &a.risiko_vorgabe, &a.jackpot, &a.ausspielung_knopf,
                      &a.ausspielung_knopf_again, &a.button_start, &a.button_risiko})
        *f = 1;
    a.gewinn_blink = 1;
    a.start_game = 2;
    a.blinken = "40";
    a.auszahlquote = 150;
    a.pot_line_1 = a.pot_line_2 = a.pot_line_3 = -1;
    for (gesicht_feld m : {&gesicht::logo_glimmo_on, &gesicht::lady_links_on,
                           &gesicht::lady_rechts_on, &gesicht::a00_on, &gesicht::a00_rechts_on,
                           &gesicht::knopf_start_links_on, &gesicht::knopf_start_rechts_on,
                           &gesicht::pot_2_5_on})
        lampe(a, m, true);
    // A single tick, so what is checked below is the work of step 36 alone.
    beginne();

    EXPECT_EQ(a.gewinn_blink, 0);
    EXPECT_EQ(a.start_game, 1);
    for (ganz f : {a.risiko_nehmen, a.jumbo_neustart, a.abstopen, a.risikoleiter_abstoppen,
                   a.schlaufe_risiko_automatik, a.knopf_ausspielung, a.risiko_manuell})
        EXPECT_EQ(f, 0);
    for (double f : {a.risiko_level, a.button_stop, a.risiko_links, a.risiko_rechts,
                     a.risiko_vorgabe, a.jackpot, a.ausspielung_knopf, a.ausspielung_knopf_again})
        EXPECT_EQ(f, 0);
    EXPECT_EQ(a.auszahlquote, 100);
    EXPECT_EQ(a.pot_line_1, 0);
    EXPECT_EQ(a.pot_line_2, 0);
    EXPECT_EQ(a.pot_line_3, 0);
    // Left as they stand.
    EXPECT_EQ(a.button_start, 1);
    EXPECT_EQ(a.button_risiko, 1);
    EXPECT_EQ(a.blinken, "40");
    EXPECT_EQ(a.walze_neustart_anzahl, 1);
    EXPECT_EQ(a.walze_neustart, 0);

    // The symbols are hidden while the reels spin; they come back when each reel stops.
    for (gesicht_feld m : symbolbilder) EXPECT_FALSE(a.bilder().gezeigt(a.face.*m));
    for (gesicht_feld m : {&gesicht::logo_glimmo_on, &gesicht::lady_links_on,
                           &gesicht::lady_rechts_on, &gesicht::a00_on, &gesicht::a00_rechts_on,
                           &gesicht::knopf_start_links_on, &gesicht::knopf_start_rechts_on})
        EXPECT_FALSE(lampe_an(a, m));
    for (gesicht_feld m : potlampen) EXPECT_FALSE(lampe_an(a, m)) << "pot lamps from lines of 0";
    for (gesicht_feld m : leiterlampen) EXPECT_TRUE(lampe_an(a, m)) << "no preset: all lit";
}

TEST_F(Walzenlauf, MitVorwahlBleibenDieLeiterlampenWieSieSind) {
    a.risiko_automatik_rechts = 2;
    // One lamp lit among dark ones: switching the whole ladder on or off would change at least one
    // of them, so only a step that leaves the lamps alone can pass.
    lampen(a, leiterlampen, false);
    lampe(a, &gesicht::a80_cent_on, true);
    beginne();
    for (gesicht_feld m : leiterlampen) EXPECT_EQ(lampe_an(a, m), m == &gesicht::a80_cent_on);
}

struct serien_fall {
    double sonderspiele, jumbo, mjs;
    walzenfarbe farbe;
    const char* serienlampe;  // the overlay seen on top, or "" for the base only
};

void PrintTo(const serien_fall& f, std::ostream* os) {
    *os << f.sonderspiele << " special games, jumbo " << f.jumbo << ", mjs " << f.mjs;
}

class Serienfarbe : public Walzenlauf, public ::testing::WithParamInterface<serien_fall> {};

TEST_P(Serienfarbe, AlleDreiWalzenDrehenInDerFarbeDerSerie) {
    const serien_fall& f = GetParam();
    a.sonderspiele.setzen(f.sonderspiele);
    a.jumbo_sonderspiele = f.jumbo;
    a.mjs_sonderspiele = f.mjs;
    beginne();
    for (int w = 0; w < 3; ++w) {
        EXPECT_TRUE(bei[36].dreht[w]);
        EXPECT_EQ(bei[36].farbe[w], f.farbe) << "reel " << w + 1;
    }
    // Listed from the top down. An overlay hides those below it, so the first lit one is what the
    // player sees, and a red one still lit beneath a green one does no harm.
    const std::pair<const char*, gesicht_feld> oben[] = {
        {"serie_blue", &gesicht::serie_blue},
        {"serie_green", &gesicht::serie_green},
        {"serie_red", &gesicht::serie_red}};
    std::string gesehen;
    for (const auto& [name, m] : oben)
        if (gesehen.empty() && lampe_an(a, m)) gesehen = name;
    EXPECT_EQ(gesehen, f.serienlampe);
}

INSTANTIATE_TEST_SUITE_P(
    Walzenlauf, Serienfarbe,
    ::testing::Values(serien_fall{0, 0, 0, walzenfarbe::schlicht, ""},
                      serien_fall{4, 0, 0, walzenfarbe::rot, "serie_red"},
                      serien_fall{4, 1, 0, walzenfarbe::gruen, "serie_green"},
                      serien_fall{4, 1, 1, walzenfarbe::blau, "serie_blue"},
                      // an mjs series turns jumbo at the game start
                      serien_fall{150, 0, 1, walzenfarbe::blau, "serie_blue"}));

// --- stop and restart -----------------------------------------------------------------------

struct stopp_fall {
    const char* name;
    double sonderspiele;
    int32_t druck_nach;  // Stop pressed right after this step
    // A press is not acted on at once but at the next step that polls for it. A press after 50 is
    // seen at 54 and one after 58 at 59, both jumping to 66; a press after 64 finds no poll left
    // and changes nothing.
    schritte danach;     // the steps entered after it, up to the sun count
};

void PrintTo(const stopp_fall& f, std::ostream* os) { *os << f.name; }

class Stoppknopf : public Walzenlauf, public ::testing::WithParamInterface<stopp_fall> {};

TEST_P(Stoppknopf, StopptDieNaechsteWalzeBeimNaechstenAbfrageschritt) {
    const stopp_fall& f = GetParam();
    a.sonderspiele.setzen(f.sonderspiele);
    stopps({3, 1, 0});
    beginne();
    bis(f.druck_nach);
    rssStop(a);
    bis(85);
    EXPECT_EQ(nach(f.druck_nach), f.danach);
    // Whatever way the trace took, reel 2 has to stop at 81 with its sound: the jumps shorten the
    // spin but do not leave out the stop.
    EXPECT_EQ(bei[81].klaenge, std::vector<klang>{klang::walzen_stop1}) << "reel 2 stopped";
}

INSTANTIATE_TEST_SUITE_P(
    Walzenlauf, Stoppknopf,
    ::testing::Values(
        stopp_fall{"im_nachlauf_von_walze_1", 0, 50, bereich(51, 54) + bereich(66, 85)},
        stopp_fall{"bei_den_abfragen", 0, 58, schritte{59} + bereich(66, 85)},
        stopp_fall{"nach_der_letzten_abfrage_ohne_wirkung", 0, 64, bereich(65, 85)},
        stopp_fall{"walze_2_ohne_sonderspiele_sofort", 0, 68,
                   schritte{69, 70} + bereich(81, 85)},
        stopp_fall{"walze_2_mit_sonderspielen_ueber_75", 3, 68,
                   schritte{69, 70} + bereich(75, 85)},
        stopp_fall{"nach_schritt_74_ohne_wirkung", 0, 74, bereich(75, 85)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Walzenlauf, StartVorDenAbfragenStartetDieWalzenNeu) {
    // The first 3 is used up by the run that is broken off. The restarted run draws for all three
    // reels again and needs the other three values.
    stopps({3, 3, 1, 0});  // reel 1, then the restarted run
    const double spiele = a.spiele;
    beginne();
    bis(50);
    rssStart(a);  // Start is live: the manual restart
    EXPECT_EQ(a.walze_neustart_anzahl, 1);
    // The trace already holds the 36 of the first start; this runs on to the second one, which the
    // poll at step 54 brings about.
    bis(36);
    EXPECT_EQ(nach(50), (schritte{51, 52, 53, 54, 36}));
    EXPECT_EQ(bei[54].button_start, 0);
    EXPECT_EQ(a.walze_neustart, 1);
    EXPECT_EQ(a.walze_neustart_anzahl, 2);
    EXPECT_EQ(bei[36].klaenge, std::vector<klang>{klang::walzen_neustart});
    EXPECT_EQ(a.ausspielung_knopf, 0) << "the start press's draw request is dropped";

    // With the mode on, a missing guard against a second restart would show as a jump from 65 back
    // to 36. The press below moves the mode to 2, which would restart on this position as well.
    a.restart_automatik = 1;  // mode 1 would restart on reel 1 at 3 in a first run
    bis(50);
    EXPECT_EQ(bei[50].button_start, 0) << "a restarted run lights no start button";
    EXPECT_EQ(bei[50].button_stop, 1);
    rssStart(a);  // not live: only cycles the mode
    EXPECT_EQ(a.restart_automatik, 2);
    bis(85);
    EXPECT_EQ(nach(36), bereich(37, 85)) << "never restarted again";
    EXPECT_EQ(a.coins.lesen(), 980) << "the restarted run takes no stake";
    EXPECT_EQ(a.spiele, spiele + 1) << "and is not counted";
    EXPECT_EQ(a.pos_1, 3);
    EXPECT_EQ(a.pos_3, 1);
    EXPECT_EQ(a.pos_2, 0);
}

TEST_F(Walzenlauf, NeustartUndStoppAnDerselbenAbfrageStoppenDieWalze) {
    stopps({3, 1, 0});
    beginne();
    bis(52);
    rssStart(a);
    rssStop(a);
    bis(85);
    // Stop decides the way: from 54 the run goes on to 66 and not back to 36. The restart counts
    // as spent all the same, so that it cannot come into effect later in this game.
    EXPECT_EQ(nach(52), (schritte{53, 54} + bereich(66, 85)));
    EXPECT_EQ(bei[54].button_start, 0);
    EXPECT_EQ(bei[54].button_stop, 0);
    EXPECT_EQ(a.walze_neustart_anzahl, 2) << "the restart request is used up";
    EXPECT_EQ(a.walze_neustart, 1);
    EXPECT_EQ(bei[66].button_stop, 1);
}

struct automatik_fall {
    double modus;
    int32_t walze_1;  // reel 1's stop: its win rows show
    bool neustart;
};

void PrintTo(const automatik_fall& f, std::ostream* os) {
    *os << "mode " << f.modus << ", reel 1 at " << f.walze_1;
}

class Neustartautomatik : public Walzenlauf,
                          public ::testing::WithParamInterface<automatik_fall> {};

// Mode 0 does not restart. Mode 1 restarts when neither win row of reel 1 shows a pot, and mode 2
// unless both do. Reel 1 at 0 has pot and 30 in these rows, so it restarts in mode 2 but not in
// mode 1.
TEST_P(Neustartautomatik, NachDenSonnenInDenGewinnreihenVonWalze1) {
    const automatik_fall& f = GetParam();
    a.restart_automatik = f.modus;
    // Four draws, enough for a restart. Without one, reel 3 takes the second value, which does not
    // matter here, as the trace ends at its stop.
    stopps({f.walze_1, 3, 1, 0});
    beginne();
    bis(66);
    // The decision falls at step 65, after reel 1 has run its polls, so the full stretch from 50
    // to 65 comes before the jump.
    EXPECT_EQ(ab(50), f.neustart ? bereich(50, 65) + bereich(36, 66) : bereich(50, 66));
    EXPECT_EQ(a.walze_neustart, f.neustart ? 1 : 0);
    if (f.neustart) {
        EXPECT_EQ(bei[65].button_start, 0);
        EXPECT_EQ(bei[36].klaenge, std::vector<klang>{klang::walzen_neustart});
        EXPECT_EQ(a.coins.lesen(), 980) << "one stake only";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Walzenlauf, Neustartautomatik,
    ::testing::Values(automatik_fall{0, 3, false},   // 20, 40
                      automatik_fall{0, 23, false},  // pot, pot
                      automatik_fall{1, 3, true},
                      automatik_fall{1, 0, false},   // pot, 30
                      automatik_fall{1, 9, false},   // 30, pot
                      automatik_fall{1, 23, false},
                      automatik_fall{2, 3, true},
                      automatik_fall{2, 0, true},
                      automatik_fall{2, 9, true},
                      automatik_fall{2, 23, false}));

// --- jumbo re-spin ----------------------------------------------------------------------------

struct jumbo_fall {
    const char* name;
    int32_t walze_1, walze_3;
    // One entry for each stop of reel 2 that is expected, so two entries stand for a re-spin; the
    // last one is where the reel ends up.
    std::vector<int32_t> walze_2;  // reel 2's draws
    schritte ab_75;                // the steps entered from 75 on
    int32_t jumbo_neustart;
    std::vector<float> federn;     // reel 2's win row against rest, steps 75 to 78 and 82 to 84
};

void PrintTo(const jumbo_fall& f, std::ostream* os) { *os << f.name; }

class Jumbospiel : public Walzenlauf, public ::testing::WithParamInterface<jumbo_fall> {};

TEST_P(Jumbospiel, Walze2DrehtHoechstensEinmalNach) {
    const jumbo_fall& f = GetParam();
    a.sonderspiele.setzen(5);
    a.jumbo_sonderspiele = 1;
    // The queue follows the order of the stops: reel 1, reel 3, then reel 2 with its draws.
    // Putting reel 2 earlier would hand its values to other reels.
    stopps({f.walze_1, f.walze_3});
    for (int32_t p : f.walze_2) stopps({p});
    beginne();
    bis(85);
    EXPECT_EQ(ab(75), f.ab_75);
    EXPECT_EQ(a.jumbo_neustart, f.jumbo_neustart);
    EXPECT_EQ(a.pos_2, f.walze_2.back());
    for (int w = 0; w < 3; ++w) EXPECT_EQ(bei[36].farbe[w], walzenfarbe::gruen);

    int stopps_walze_2 = 0;
    for (int32_t n : spur)
        if (n == 75 || n == 81)
            for (klang k : bei[n].klaenge) stopps_walze_2 += k == klang::walzen_stop1;
    EXPECT_EQ(stopps_walze_2, static_cast<int>(f.walze_2.size()));
    if (!f.federn.empty()) {
        std::vector<float> federn;
        // Step 84 ends the second bounce and serves as rest. Where the reel spins again, steps 75
        // to 78 come from the second pass. The gold field case skips 82 to 84 and therefore has an
        // empty list.
        for (int32_t n : {75, 76, 77, 78, 82, 83, 84}) federn.push_back(bei[n].y[1] - bei[84].y[1]);
        EXPECT_EQ(federn, f.federn);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Walzenlauf, Jumbospiel,
    ::testing::Values(
        // 20 on a gold field: it stands, bounces once and goes straight to the sun count
        jumbo_fall{"goldfeld_steht", 3, 4, {1}, bereich(75, 81) + schritte{85}, 2, {}},
        // a line of 40 off the gold fields: it stands and bounces twice
        jumbo_fall{"linie_steht", 3, 12, {4}, bereich(75, 85), 0, {2, -1, 1, 0, -1, 1, 0}},
        // 80 without a line: one re-spin, and its stop stands without a win; the
        // re-spin passes 75-78 without a stop or a bounce
        jumbo_fall{"ohne_gewinn_einmal_nachgedreht", 3, 1, {0, 0},
                   bereich(75, 81) + bereich(69, 85), 1, {0, 0, 0, 0, -1, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Walzenlauf, DasNachdrehenZeigtDenHintergrundDerSerie) {
    a.sonderspiele.setzen(5);
    a.jumbo_sonderspiele = 1;
    // The two zeros are for reel 2: the first for the stop at 75, the second for the stop that
    // ends the re-spin at 81.
    stopps({3, 1, 0, 0});
    beginne();
    bis(81);
    EXPECT_EQ(bei[78].dreht[1], false) << "reel 2 stood after its first stop";
    // Step 81 is visited twice. The tick to 69 shows that the first visit sent the reel round
    // again, and the checks on bei[81] just below still tell of that first visit.
    EXPECT_EQ(takt(), 69);
    EXPECT_EQ(bei[81].klaenge, std::vector<klang>{klang::walzen_neustart});
    EXPECT_TRUE(bei[81].dreht[1]);
    EXPECT_EQ(bei[81].farbe[1], walzenfarbe::gruen);
    // Only reel 2 goes back to a background; the symbols of reels 1 and 3 stay visible beside it.
    for (const symbol_platz& p : symbolband)
        EXPECT_EQ(a.bilder().gezeigt(a.face.*p.feld), p.walze != 2) << p.name;
    bis(81);
    EXPECT_FALSE(bei[81].dreht[1]);
    EXPECT_EQ(bei[81].klaenge, std::vector<klang>{klang::walzen_stop1});
}

TEST_F(Walzenlauf, DerStoppknopfKuerztDasNachdrehenAb) {
    a.sonderspiele.setzen(5);
    a.jumbo_sonderspiele = 1;
    stopps({3, 1, 0, 0});
    beginne();
    bis(81);
    // Step 70 has been passed once already, so this goes on through 69 into the re-spin. The press
    // is then seen at 71, and the run jumps to 75.
    bis(70);  // the re-spin, Stop still live
    rssStop(a);
    bis(85);
    EXPECT_EQ(nach(70), schritte{71} + bereich(75, 85));

    // A stop acted on before the re-spin leaves Stop dark for it.
    kopflos::geraete g2;
    automat b{g2.plattform_()};
    ASSERT_TRUE(bis_schritt(g2, b, 35, 300));
    b.sonderspiele.setzen(5);
    b.jumbo_sonderspiele = 1;
    for (int32_t p : {3, 1, 0, 0}) g2.zufall.einreihen(p / 24.0);
    b.springe(36);
    while (b.takt() != 70) {
    }
    // Pressed in the first spin of reel 2, so the poll at 71 uses it up and darkens Stop before
    // the re-spin begins.
    rssStop(b);
    EXPECT_EQ(b.takt(), 71);
    EXPECT_EQ(b.takt(), 75);
    EXPECT_EQ(b.button_stop, 0);
    while (b.takt() != 81) {
    }
    EXPECT_EQ(b.takt(), 69);
    rssStop(b);  // not live; the first press is still in abstopen, but Stop is dark
    EXPECT_EQ(b.button_stop, 0);
    // The re-spin runs its full length from 70 to 81; with Stop dark, the remembered press must
    // not shorten it at 71.
    for (int32_t n = 70; n <= 81; ++n) EXPECT_EQ(b.takt(), n);
}

TEST_F(Walzenlauf, EinMjsSpielIstFreiJumboUndBlau) {
    a.sonderspiele.setzen(150);
    a.mjs_sonderspiele = 1;
    const double spiele = a.spiele;
    // The machine is given neither freispiel nor jumbo_sonderspiele; step 36 sets both from the
    // mjs series. Reel 2 needs a second draw for the re-spin that jumbo brings.
    stopps({3, 1, 0, 0});
    beginne();
    EXPECT_EQ(a.freispiel, 1);
    EXPECT_EQ(a.jumbo_sonderspiele, 1);
    bis(81);
    takt();
    EXPECT_EQ(bei[46].coins, 1000);
    EXPECT_EQ(bei[43].spiele, spiele + 1);
    for (int w = 0; w < 3; ++w) EXPECT_EQ(bei[36].farbe[w], walzenfarbe::blau);
    EXPECT_EQ(bei[81].farbe[1], walzenfarbe::blau) << "the re-spin";
}

// --- sun count -------------------------------------------------------------------------------

struct sonnen_fall {
    const char* name;
    double sonderspiele;
    // In the order of the stops, reel 3 before reel 2, so the values of a case go into the queue
    // as they are written.
    int32_t walze_1, walze_3, walze_2;
    int32_t weiter;
    int32_t sonnen;
    int32_t route;  // 0: no sun win
};

void PrintTo(const sonnen_fall& f, std::ostream* os) { *os << f.name; }

class Sonnenzaehlung : public Walzenlauf, public ::testing::WithParamInterface<sonnen_fall> {};

TEST_P(Sonnenzaehlung, ZaehltUndGibtDasSpielWeiter) {
    const sonnen_fall& f = GetParam();
    a.sonderspiele.setzen(f.sonderspiele);
    // Values that differ both from a cleared state and from what a sun win writes, so that the
    // test can tell fields left alone from fields set anew.
    a.blinken = "30";  // left by the previous game
    a.pot_line_1 = 2;
    a.pot_line_2 = 4;
    a.pot_line_3 = 1;
    stopps({f.walze_1, f.walze_3, f.walze_2});
    beginne();
    bis(85);
    EXPECT_EQ(a.gewinn_blink, 1);
    EXPECT_EQ(a.licht_sonder, 0);
    EXPECT_EQ(a.sonnen, f.sonnen);
    // Reels 1 and 3 each give rows 2 and 3, and reel 2 gives its middle row: five positions, which
    // is why five is the highest count of suns.
    EXPECT_EQ((std::vector<std::string>{a.w1, a.w2, a.w3, a.w4, a.w5}),
              (std::vector<std::string>{reihen_symbol(a, 1, 2), reihen_symbol(a, 1, 3),
                                        reihen_symbol(a, 3, 2), reihen_symbol(a, 3, 3),
                                        reihen_symbol(a, 2, 2)}))
        << "the win positions of the stopped reels";
    if (f.route != 0) {
        EXPECT_EQ(a.blinken, "pot");
        EXPECT_EQ(a.risikoleiter, f.route);
        EXPECT_EQ(a.risiko_vorgabe, 0);
        EXPECT_EQ(a.ausspielung_knopf_again, 1);
        for (ganz p : {a.pot_line_1, a.pot_line_2, a.pot_line_3}) EXPECT_EQ(p, -1);
    } else {
        EXPECT_EQ(a.blinken, "30") << "the sun count does not clear the blink symbol";
        EXPECT_EQ(a.ausspielung_knopf_again, 0);
        EXPECT_EQ(a.pot_line_2, 4);
    }
    EXPECT_EQ(takt(), f.weiter);
}

// Reel 2 at 11 has a pot in its middle row. Reels 1 and 3 at 0 add one each, which makes three in
// a line and a win. Reel 1 at 23 adds two while reel 3 at 1 adds none, which is also three, but no
// win. With both at 23 the count is 2 + 2 + 1 = 5.
INSTANTIATE_TEST_SUITE_P(
    Walzenlauf, Sonnenzaehlung,
    ::testing::Values(sonnen_fall{"ohne_gewinn_zu_den_pot_linien", 0, 3, 1, 0, 1262, 0, 0},
                      sonnen_fall{"drei_in_linie", 0, 0, 0, 11, 1262, 3, 4},
                      sonnen_fall{"drei_ohne_sonnengewinn", 0, 23, 1, 11, 1262, 3, 0},
                      sonnen_fall{"mit_sonderspielen_zur_auswertung", 3, 3, 1, 0, 86, 0, 0},
                      sonnen_fall{"vier_mit_sonderspielen", 3, 23, 0, 11, 86, 4, 3},
                      sonnen_fall{"fuenf", 0, 23, 23, 11, 1262, 5, 10}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace glimmo
