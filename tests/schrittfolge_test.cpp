// The step sequencer: its rules on a small table of its own, and the shape of
// the machine's step table.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

#include "machine/automat.h"
#include "kernel/schrittfolge.h"
#include "platform/kopflos/kopflos.h"

namespace glimmo {
namespace {

// What the actions of the small table run on.
struct probe {
    // Not owned; baue() points it at the fixture's sequencer, and it must be set before an action
    // runs, since actions request jumps and halts through it.
    schrittfolge<probe>* folge = nullptr;
    int32_t takt = 0;                                // ticks so far
    std::vector<std::pair<int32_t, int32_t>> lauf;  // (tick, step) of every action run
    int32_t wert = 0;
    // Stays at -1 until an action copies wert here, so an unread value differs from both 0 and 42.
    int32_t gesehen = -1;
};

using probe_aktion = schrittfolge<probe>::aktion;
// Small enough to write out, yet with room for the longest jump test, which puts an action at 20 +
// 17 = 37.
constexpr int32_t probe_letzte = 40;

// Records the tick beside the step, so tests can tell a late step from a wrong one.
void merke(probe& k) { k.lauf.emplace_back(k.takt, k.folge->aktuell()); }

class schrittfolge_regeln : public ::testing::Test {
protected:
    // Indexed by step number, hence one entry more than there are steps; a null entry is a waiting
    // step.
    std::array<probe_aktion, probe_letzte + 1> tabelle{};  // all waiting steps
    probe k;
    std::optional<schrittfolge<probe>> folge;

    // Tests fill the table first and then call this, before the first tick.
    void baue() {
        folge.emplace(tabelle);
        // Points into the optional, so it must be set again whenever emplace builds a new
        // sequencer.
        k.folge = &*folge;
    }
    int32_t takt() {
        // Counted before the sequencer runs, so an action in the first tick records tick 1.
        ++k.takt;
        return folge->takt(k);
    }
};

TEST_F(schrittfolge_regeln, ohne_sprung_folgt_die_naechste_nummer) {
    tabelle[2] = merke;
    baue();
    EXPECT_EQ(folge->aktuell(), 0) << "no step before the first tick";
    for (int32_t n = 1; n <= 5; ++n) {
        EXPECT_EQ(takt(), n);
        EXPECT_EQ(folge->aktuell(), n);
        EXPECT_EQ(folge->eingetreten(), n);
    }
    // Five steps were entered but only step 2 has an action, so waiting steps leave no trace in
    // the log.
    EXPECT_EQ(k.lauf, (std::vector<std::pair<int32_t, int32_t>>{{2, 2}}));
}

TEST_F(schrittfolge_regeln, die_letzte_sprunganforderung_gilt) {
    // The second request replaces the first: tick 3 enters 5, tick 4 goes on to 6, and the action
    // at 9 never runs.
    tabelle[2] = [](probe& k) {
        k.folge->springe(9);
        k.folge->springe(5);
    };
    tabelle[5] = merke;
    tabelle[9] = merke;
    baue();
    takt();
    takt();
    EXPECT_EQ(takt(), 5);
    EXPECT_EQ(takt(), 6);
    EXPECT_EQ(k.lauf, (std::vector<std::pair<int32_t, int32_t>>{{3, 5}}));
}

TEST_F(schrittfolge_regeln, aenderungen_nach_dem_sprung_gelten_am_ziel) {
    tabelle[2] = [](probe& k) {
        // A jump is only noted here and carried out by the next tick; were step 12 run at once, it
        // would see wert as 0.
        k.folge->springe(12);
        k.wert = 42;  // after the request: the action runs on to its end
    };
    tabelle[12] = [](probe& k) { k.gesehen = k.wert; };
    baue();
    takt();
    takt();
    EXPECT_EQ(k.wert, 42);
    EXPECT_EQ(takt(), 12);
    EXPECT_EQ(k.gesehen, 42);
}

TEST_F(schrittfolge_regeln, halt_haelt_ohne_schritt_und_ohne_aktion) {
    tabelle[3] = [](probe& k) {
        merke(k);
        k.folge->halte();
    };
    tabelle[4] = merke;
    baue();
    for (int i = 0; i < 3; ++i) takt();
    ASSERT_TRUE(folge->angehalten());
    // The 0 returned means that no step was entered, while aktuell() and eingetreten() keep
    // reporting 3.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(takt(), 0) << "nothing is entered while halted";
    EXPECT_EQ(folge->aktuell(), 3);
    EXPECT_EQ(folge->eingetreten(), 3);
    EXPECT_EQ(k.lauf, (std::vector<std::pair<int32_t, int32_t>>{{3, 3}}));
    // Only a jump request ends a halt.
    folge->springe(10);
    // The jump clears the halt for good: the tick after the target moves on to 11 without another
    // request.
    EXPECT_EQ(takt(), 10);
    EXPECT_EQ(takt(), 11);
}

// A run of k waiting steps between two actions is a wait of k ticks.
class warteschritte : public schrittfolge_regeln, public ::testing::WithParamInterface<int32_t> {};

// With 3 waiting steps the actions sit at steps 1 and 5 and run in ticks 1 and 5, so 5 - 1 - 1 = 3
// ticks lie between them. With 0 they are neighbours.
TEST_P(warteschritte, jeder_nimmt_genau_einen_takt) {
    const int32_t k_warten = GetParam();
    tabelle[1] = merke;
    tabelle[1 + k_warten + 1] = merke;
    baue();
    for (int32_t t = 1; t <= k_warten + 2; ++t) EXPECT_EQ(takt(), t);
    ASSERT_EQ(k.lauf.size(), 2u);
    EXPECT_EQ(k.lauf[1].first - k.lauf[0].first - 1, k_warten);
}

// The same run entered by a jump: the jump's target is the first waiting step.
TEST_P(warteschritte, auch_nach_einem_sprung) {
    // With 3 waiting steps, tick 2 enters 20, steps 20 to 22 wait, and the action at 23 runs in
    // tick 5. The jump itself costs no extra tick. The count may not exceed 20, or the index
    // leaves the table.
    const int32_t k_warten = GetParam();
    tabelle[1] = [](probe& k) {
        merke(k);
        k.folge->springe(20);
    };
    tabelle[20 + k_warten] = merke;
    baue();
    for (int32_t t = 1; t <= k_warten + 2; ++t) takt();
    ASSERT_EQ(k.lauf.size(), 2u);
    EXPECT_EQ(k.lauf[1].first - k.lauf[0].first - 1, k_warten);
}

INSTANTIATE_TEST_SUITE_P(schrittfolge, warteschritte, ::testing::Values(0, 1, 3, 17));

#ifndef NDEBUG
using schrittfolge_regelnDeathTest = schrittfolge_regeln;

// Each death check runs its statement in a child process, so the sequencer here stays at step 1
// for the next one. The values 0 and 41 lie just outside the valid range on either side.
TEST_F(schrittfolge_regelnDeathTest, ein_sprung_ausserhalb_wird_sofort_gemeldet) {
    baue();
    takt();
    EXPECT_DEATH(folge->springe(0), "jump to 0 outside 1\\.\\.40");
    EXPECT_DEATH(folge->springe(probe_letzte + 1), "jump to 41 outside 1\\.\\.40");
    EXPECT_DEATH(folge->springe(-5), "outside");
}

TEST_F(schrittfolge_regelnDeathTest, kein_schritt_nach_dem_letzten) {
    baue();
    // Forty ticks without a jump end on step 40; the next tick finds no following number and must
    // abort rather than wrap round.
    for (int32_t n = 1; n <= probe_letzte; ++n) takt();
    EXPECT_DEATH(takt(), "ran past its last step 40");
}
#endif

// The machine's sequence: while it halts, the clips go on and no step runs.
TEST(schrittfolge_automat, angehalten_laufen_die_clips_weiter) {
    // Declared before the machine, which is built on its platform, so it is destroyed after it.
    kopflos::geraete g;
    automat a(g.plattform_());
    ASSERT_EQ(a.takt(), 1);
    // Taken after step 1 has run, so sounds from a second run of it would raise the count.
    const size_t ereignisse = g.ton.ereignisse.size();
    const clip* start = a.clip_von(a.button_start_3);
    ASSERT_NE(start, nullptr);
    a.button_start = 1;  // Start live: its clip plays on without looping back
    // Read before the halt as the base for the count below: three halted ticks must move the clip
    // by exactly three frames.
    const int32_t frame = start->frame();
    a.halte();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(a.takt(), 0);
    EXPECT_EQ(a.schritt(), 1);
    EXPECT_EQ(a.eingetreten(), 1);
    EXPECT_EQ(g.ton.ereignisse.size(), ereignisse) << "step 1 did not run again";
    EXPECT_EQ(start->frame(), frame + 3) << "the clips went on";
}

// --- the machine's step table ------------------------------------------------------

struct bereich {
    // Both ends belong to the range, so {5, 5} is one waiting step.
    int32_t von, bis;
};

// The expected layout of one stretch of steps. Its actions and waiting steps together must fill
// von to bis, both included.
struct phase {
    int32_t von, bis;
    const char* name;
    int32_t aktionen;
    std::vector<bereich> warten;
    // Only phases with this flag set are compared with the real table; the sums below count every
    // phase regardless.
    bool gebaut;
};

void PrintTo(const phase& p, std::ostream* os) { *os << p.von << '-' << p.bis << ' ' << p.name; }

// The phases of the step table with their waiting steps. A later change that
// fills a range turns its flag on.
const std::vector<phase> phasen = {
    {1, 31, "einschalten", 14, {{5, 5}, {7, 8}, {10, 13}, {17, 19}, {21, 22}, {26, 30}}, true},
    {32, 32, "lampen_aus", 1, {}, true},
    {33, 35, "leerlauf", 3, {}, true},
    {36, 85, "walzenlauf", 37, {{37, 42}, {44, 45}, {47, 49}, {79, 80}}, true},
    {86, 86, "gewinnauswertung", 1, {}, true},
    {87, 105, "spielende_ohne_gewinn", 18, {{104, 104}}, true},
    {106, 252, "cent_ausspielung_rechts", 139, {{193, 193}, {227, 230}, {240, 240}, {251, 252}},
     true},
    {253, 410, "sonderspiel_ausspielung_rechts", 145,
     {{355, 356}, {383, 389}, {397, 399}, {410, 410}}, true},
    {411, 564, "jumbo_ausspielung_rechts", 137,
     {{492, 493}, {515, 522}, {533, 533}, {546, 549}, {560, 560}, {564, 564}}, true},
    {565, 764, "mjs_ausspielung", 190,
     {{688, 688}, {721, 722}, {725, 725}, {736, 736}, {738, 739}, {749, 750}, {761, 761}}, true},
    {765, 912, "cent_ausspielung_links", 139, {{852, 852}, {886, 889}, {899, 899}, {910, 912}},
     true},
    {913, 1070, "sonderspiel_ausspielung_links", 145,
     {{1015, 1016}, {1043, 1049}, {1057, 1059}, {1070, 1070}}, true},
    {1071, 1224, "jumbo_ausspielung_links", 137,
     {{1152, 1153}, {1175, 1182}, {1193, 1193}, {1206, 1209}, {1220, 1220}, {1224, 1224}}, true},
    {1225, 1240, "sonderspiel_pauschalgewinn", 16, {}, true},
    {1241, 1241, "ohne_phase", 0, {{1241, 1241}}, true},
    {1242, 1261, "sonnen_ausspielung", 3, {{1244, 1260}}, true},
    {1262, 1304, "pot_linien_fuellung", 30,
     {{1263, 1271}, {1273, 1273}, {1283, 1283}, {1291, 1291}, {1293, 1293}}, true},
    {1305, 1311, "ohne_phase", 0, {{1305, 1311}}, true},
    {1312, 1401, "jackpot_ausspielung", 89, {{1401, 1401}}, true},
    {1402, 1480, "startknopf_ausspielung", 78, {{1480, 1480}}, true},
};

bool wartet_laut_phase(const phase& p, int32_t n) {
    for (const bereich& b : p.warten)
        if (n >= b.von && n <= b.bis) return true;
    return false;
}

// The + 1 counts both ends. For steps 1 to 31 this gives 1 + 2 + 4 + 3 + 2 + 5 = 17, which with 14
// actions makes 31.
int32_t anzahl_warten(const phase& p) {
    int32_t n = 0;
    for (const bereich& b : p.warten) n += b.bis - b.von + 1;
    return n;
}

// Checks the list against itself and against the overall size, so a wrong range in it is found
// before it misleads the comparison with the real table.
TEST(schritt_tabelle, phasen_ergeben_die_summen) {
    int32_t naechster = 1, aktionen = 0, warten = 0;
    for (const phase& p : phasen) {
        SCOPED_TRACE(p.name);
        // Each phase must start right after the end of the one before, so the list has to stay
        // sorted by step.
        EXPECT_EQ(p.von, naechster) << "the phases cover the steps without gap or overlap";
        EXPECT_EQ(p.aktionen + anzahl_warten(p), p.bis - p.von + 1);
        for (const bereich& b : p.warten) {
            EXPECT_LE(b.von, b.bis);
            EXPECT_TRUE(b.von >= p.von && b.bis <= p.bis) << b.von << '-' << b.bis;
        }
        naechster = p.bis + 1;
        aktionen += p.aktionen;
        warten += anzahl_warten(p);
    }
    EXPECT_EQ(naechster - 1, 1480);
    EXPECT_EQ(aktionen, 1322);
    EXPECT_EQ(warten, 158);
    EXPECT_EQ(schritt_anzahl, 1480);
    // One entry more than there are steps, because the step number is used directly as the index
    // and numbering starts at 1.
    EXPECT_EQ(die_schritt_tabelle().size(), size_t{schritt_anzahl} + 1);
}

class gebaute_phase : public ::testing::TestWithParam<phase> {};

TEST_P(gebaute_phase, hat_genau_ihre_warteschritte) {
    const phase& p = GetParam();
    const schritt_tabelle& t = die_schritt_tabelle();
    int32_t aktionen = 0;
    for (int32_t n = p.von; n <= p.bis; ++n) {
        const bool wartet = t[static_cast<size_t>(n)] == nullptr;
        // Compared step by step, so an action inside a waiting range and a gap among the actions
        // both fail with their step number.
        EXPECT_EQ(wartet, wartet_laut_phase(p, n)) << "step " << n;
        aktionen += wartet ? 0 : 1;
    }
    EXPECT_EQ(aktionen, p.aktionen);
}

// Built from phasen, which must stay defined above it: objects of one source file are initialised
// in order, and an earlier position would find the list empty.
const std::vector<phase> gebaute_phasen = [] {
    std::vector<phase> v;
    for (const phase& p : phasen)
        if (p.gebaut) v.push_back(p);
    return v;
}();

INSTANTIATE_TEST_SUITE_P(schritt_tabelle, gebaute_phase, ::testing::ValuesIn(gebaute_phasen),
                         [](const auto& info) {
                             // Named by range, such as schritte_1_31, because test names must be
                             // unique and two phases share the name ohne_phase.
                             return "schritte_" + std::to_string(info.param.von) + "_" +
                                    std::to_string(info.param.bis);
                         });

TEST(schritt_tabelle, der_letzte_schritt_wartet) {
    // The index is the step number itself, so this is step 1480 and not an entry past the end.
    EXPECT_EQ(die_schritt_tabelle()[schritt_anzahl], nullptr);
}

}  // namespace
}  // namespace glimmo
