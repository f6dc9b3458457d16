// The machine object: field defaults and kinds, step 1, the sound bank, timers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "machine/automat.h"
#include "machine/edition.h"
#include "machine/feldliste.h"
#include "platform/kopflos/kopflos.h"

namespace glimmo {
namespace {

// Runs the machine on headless devices and checks it from outside: a test builds it on its own set
// of devices, moves it with takt() or uhr(), then reads its fields or the sound events the devices
// recorded. The first takt() enters step 1, which sets the defaults and makes the sound bank, so a
// test that needs its own values in place afterwards sets them after that tick. The field tests
// take their cases from feldliste(), so a new row there is tested without a change here, unless
// its default is neither 0 nor empty. The timer tests note their runs in one global list, cleared
// before each test.
class maschine : public ::testing::Test {
protected:
    kopflos::geraete g;
    // Built on g's platform, so it is declared after g: members are destroyed in reverse order,
    // and the machine goes before its devices.
    std::unique_ptr<automat> a;

    // A second call builds the new machine before the old one is destroyed, on the same g, so
    // events recorded by the first stay in the list.
    void baue() { a = std::make_unique<automat>(g.plattform_()); }
    void SetUp() override { baue(); }
    std::string text(std::string_view name) const {
        const feld_eintrag* f = finde_feld(name);
        // An unknown name gives a marker text instead of a null access, so a misspelt field shows
        // up by name in the failed comparison.
        return f ? feld_text(*a, *f) : "<no field " + std::string(name) + ">";
    }
};

// --- fields ----------------------------------------------------------------------------

// A row of the field table, shown by its name.
struct zeile {
    // Points into the table itself, so the rows of feldliste() must stay in place until the last
    // test has run.
    const feld_eintrag* f;
};
void PrintTo(const zeile& z, std::ostream* os) { *os << z.f->name; }
// The result becomes part of the test's name: GoogleTest wants it unique and made of letters,
// digits and underscores, which binds the field names too.
std::string zeilen_name(const ::testing::TestParamInfo<zeile>& info) {
    return std::string(info.param.f->name);
}
const std::vector<zeile> alle_felder = [] {
    std::vector<zeile> v;
    for (const feld_eintrag& f : feldliste()) v.push_back({&f});
    return v;
}();
// Must stay below alle_felder: globals of one source file are initialised in the order they are
// defined, and this one reads the other.
const std::vector<zeile> felder_mit_vorgabe = [] {
    std::vector<zeile> v;
    for (const zeile& z : alle_felder)
        if (z.f->hat_vorgabe) v.push_back(z);
    return v;
}();

// The defaults that are neither 0 nor empty, and the fields set at step 1
// from the build and the start parameters; every other default is 0 or "".
struct vorgabe_fall {
    const char* name;
    const char* vorgabe;
};
// Looked up by name. A default that is neither 0 nor empty and has no row here fails the sweep
// over felder_mit_vorgabe.
const vorgabe_fall besondere_vorgaben[] = {
    {"coins", "1000"},
    {"vol", "30"},
    {"auszahlquote", "100"},
    {"io", edition == 0 ? "0" : edition == 1 ? "1" : "2"},
    {"ver", "V2.05"},
    {"kundenid", ""},  // none: no start parameter handed in
    {"link", edition == 0 ? GLIMMO_LINK_0 : edition == 1 ? GLIMMO_LINK_1 : ""},
};

// Two fixtures of the same make, because a parameter list is tied to the suite's name: this one
// runs over the fields with a default, feldart over the whole table.
class feldvorgabe : public maschine, public ::testing::WithParamInterface<zeile> {};
class feldart : public maschine, public ::testing::WithParamInterface<zeile> {};

TEST_P(feldvorgabe, nach_dem_bau_und_nach_schritt_1) {
    const feld_eintrag& f = *GetParam().f;
    EXPECT_EQ(text(f.name), f.vorgabe) << "after construction";
    // takt() returns the step it entered. The default is compared on both sides of this tick
    // because the constructor and step 1 must agree on it.
    ASSERT_EQ(a->takt(), 1);
    EXPECT_EQ(text(f.name), f.vorgabe) << "after step 1";
}

TEST_F(maschine, vorgaben_sind_null_oder_leer_bis_auf_die_besonderen) {
    ASSERT_EQ(a->takt(), 1);
    for (const vorgabe_fall& v : besondere_vorgaben) {
        ASSERT_NE(finde_feld(v.name), nullptr) << v.name;
        EXPECT_EQ(text(v.name), v.vorgabe) << v.name;
    }
    for (const zeile& z : felder_mit_vorgabe) {
        const feld_eintrag* f = z.f;
        bool besonders = false;
        for (const vorgabe_fall& v : besondere_vorgaben) besonders = besonders || f->name == v.name;
        if (besonders) continue;
        // Whatever is not a std::string member counts as a number here, so a reel strip marked
        // hat_vorgabe would be expected to read "0".
        const bool zahl = !std::holds_alternative<std::string automat::*>(f->feld);
        EXPECT_EQ(text(f->name), zahl ? "0" : "") << f->name;
    }
}

// 2.5 stored: an integer field keeps 2, a real or a counter 2.5; a text takes no number.
TEST_P(feldart, nimmt_werte_nach_seiner_art) {
    const feld_eintrag& e = *GetParam().f;
    const std::string name(e.name);
    if (std::holds_alternative<ganz automat::*>(e.feld)) {
        ASSERT_TRUE(feld_setzen(*a, e, 2.5));
        EXPECT_EQ(text(name), "2");
        // The negative value tells cutting off from rounding down: both turn 2.5 into 2, but
        // rounding down would give -3 here.
        ASSERT_TRUE(feld_setzen(*a, e, -2.5));
        EXPECT_EQ(text(name), "-2");
        EXPECT_FALSE(feld_setzen(*a, e, std::string("x")));
    } else if (std::holds_alternative<double automat::*>(e.feld) ||
               std::holds_alternative<maskiert automat::*>(e.feld)) {
        ASSERT_TRUE(feld_setzen(*a, e, 2.5));
        EXPECT_EQ(text(name), "2.5");
        EXPECT_FALSE(feld_setzen(*a, e, std::string("x")));
    } else if (std::holds_alternative<streifen automat::*>(e.feld)) {
        // A strip takes neither a number nor a text through feld_setzen; its symbols are set one
        // by one, as in walze_2[3] below.
        EXPECT_FALSE(feld_setzen(*a, e, 2.5));
        EXPECT_FALSE(feld_setzen(*a, e, std::string("x")));
    } else {
        EXPECT_FALSE(feld_setzen(*a, e, 2.5));
        ASSERT_TRUE(feld_setzen(*a, e, std::string("ab c")));
        EXPECT_EQ(text(name), "ab c");
    }
}

INSTANTIATE_TEST_SUITE_P(automat, feldvorgabe, ::testing::ValuesIn(felder_mit_vorgabe), zeilen_name);
INSTANTIATE_TEST_SUITE_P(automat, feldart, ::testing::ValuesIn(alle_felder), zeilen_name);

TEST_F(maschine, zaehler_werden_mit_maske_gehalten) {
    a->takt();
    // A counter holds its value plus zaehler_maske, while its text shows the plain value: coins
    // reads "1000" but holds 1000 + zaehler_maske.
    EXPECT_EQ(a->coins.gehalten(), 1000 + zaehler_maske);
    EXPECT_TRUE(a->sonderspiele.ist_null());
    EXPECT_TRUE(a->depot.ist_null());
}

TEST_F(maschine, schritt_1_stellt_die_vorgaben_wieder_her) {
    // A row with a text is set as text and its number is ignored; nullptr selects the number.
    const struct {
        const char* name;
        double zahl;
        const char* text;
    } aenderungen[] = {
        {"coins", 5, nullptr},          {"sonderspiele", 12, nullptr}, {"vol", 80, nullptr},
        {"auszahlquote", 150, nullptr}, {"risiko_vorgabe", 150001, nullptr},
        {"pot_line_2", -1, nullptr},    {"io", 0, nullptr},            {"w1", 0, "pot"},
        {"blinken", 0, "pot"},          {"ver", 0, "V9"},              {"link", 0, "http://x"},
        {"kundenid", 0, "4711"},
    };
    const std::string streifen_vorher = text("walze_2");
    std::vector<std::string> vorher;  // the defaults as they stood after construction
    // Taken in the order of the rows, since the check after the tick pairs vorher[i] with
    // aenderungen[i].
    for (const auto& x : aenderungen) vorher.push_back(text(x.name));
    for (const auto& x : aenderungen) {
        const feld_eintrag* e = finde_feld(x.name);
        ASSERT_NE(e, nullptr) << x.name;
        const bool gesetzt =
            x.text ? feld_setzen(*a, *e, std::string(x.text)) : feld_setzen(*a, *e, x.zahl);
        ASSERT_TRUE(gesetzt) << x.name;
    }
    // Written directly, because feld_setzen refuses strips.
    a->walze_2[3] = "gold";
    ASSERT_EQ(a->takt(), 1);
    for (size_t i = 0; i < std::size(aenderungen); ++i)
        EXPECT_EQ(text(aenderungen[i].name), vorher[i]) << aenderungen[i].name;
    // Asked separately because a missing id reads as "" in the text comparison, which does not
    // show that the value is absent.
    EXPECT_FALSE(a->kundenid.has_value()) << "no customer id when none is handed in";
    EXPECT_EQ(text("walze_2"), streifen_vorher) << "the reel strips are set again";
}

TEST_F(maschine, kundenid_aus_dem_startparameter) {
    EXPECT_FALSE(a->kundenid.has_value());
    g.host.parameter["kundenid"] = "4711";
    // SetUp built its machine before the parameter was there, so a new one is needed to pick it up
    // in the constructor. The tick further down then shows step 1 putting "4711" back over
    // "andere".
    baue();
    ASSERT_TRUE(a->kundenid.has_value());
    EXPECT_EQ(*a->kundenid, "4711");
    a->kundenid = "andere";
    a->takt();
    ASSERT_TRUE(a->kundenid.has_value());
    EXPECT_EQ(*a->kundenid, "4711");
}

#if GLIMMO_IO == 2
TEST_F(maschine, link_leer_in_der_ausgabe_mit_lokalem_speicher) {
    a->takt();
    EXPECT_EQ(int32_t{a->io}, 2);
    EXPECT_EQ(a->link, "");
}
#endif

// --- the sound bank ----------------------------------------------------------------------

// The 35 sounds in the order the bank makes them.
constexpr std::array<std::string_view, 35> klang_folge = {
    "close_sound",       "settings_sound",        "ausspielung_1",
    "ausspielung_3",     "ausspielung_4",         "ausspielung_pot_sound",
    "ausspielung_start", "ausspielung_start_knopf", "ausspielung_start_links",
    "ausspielung_start3", "ausspielung_stop",     "coinse",
    "House_is_it",       "lose",                  "festvolk",
    "pot_1s",            "pot_2s",                "pot_3s",
    "pot_4s",            "pot_5s",                "pot_6s",
    "risiko_1a",         "risiko_1b",             "risiko_2a",
    "risiko_2b",         "risiko_3a",             "risiko_3b",
    "risiko_4a",         "risiko_4b",             "walzen_neustart",
    "walzen_stop1",      "win",                   "win_20",
    "win_nehmen",        "win_risiko",
};

TEST_F(maschine, tonbank_entsteht_in_schritt_1) {
    using art_t = kopflos::ton_ereignis::art;
    // The master-volume clip sets the level as the machine is made; a level is no sound.
    for (const kopflos::ton_ereignis& e : g.ton.ereignisse)
        EXPECT_EQ(e.was, art_t::gesamt) << "no sound is made or played before step 1";
    EXPECT_FALSE(a->toene().gemacht());
    // Marks where step 1's events begin, so that the level sent at construction is not counted
    // among the loaded sounds.
    const size_t vorher = g.ton.ereignisse.size();
    a->takt();
    EXPECT_TRUE(a->toene().gemacht());
    std::vector<std::string_view> geladen;
    for (size_t i = vorher; i < g.ton.ereignisse.size(); ++i) {
        const kopflos::ton_ereignis& e = g.ton.ereignisse[i];
        EXPECT_EQ(e.was, art_t::laden) << "step 1 plays nothing";
        geladen.push_back(klang_name(e.k));
    }
    EXPECT_EQ(geladen, std::vector<std::string_view>(klang_folge.begin(), klang_folge.end()));
    // The message uses the sound's number as an index into klang_folge, so klang_anzahl must not
    // exceed its 35 names.
    for (size_t i = 0; i < klang_anzahl; ++i)
        EXPECT_EQ(a->toene().w(static_cast<klang>(i)), 0.9) << klang_folge[i];
}

TEST_F(maschine, einmal_und_schleife_mit_eigener_lautstaerke) {
    a->takt();
    g.ton.ereignisse.clear();
    a->toene().w(klang::lose) = 0.5;
    a->toene().spiele(klang::coinse);
    a->toene().ton_schleife(klang::win_20);
    a->toene().ton_stopp();
    a->toene().spiele(klang::lose);
    using art_t = kopflos::ton_ereignis::art;
    ASSERT_EQ(g.ton.ereignisse.size(), 4u);
    const auto& e = g.ton.ereignisse;
    // The event carries the sound's own volume without the master level: 0.9, not 0.9 * 0.6 = 0.54
    // as vol 30 would make it.
    EXPECT_TRUE(e[0].was == art_t::einmal && e[0].k == klang::coinse && e[0].durchlaeufe == 1 &&
                e[0].pegel == 0.9);
    EXPECT_TRUE(e[1].was == art_t::schleife && e[1].k == klang::win_20 && e[1].durchlaeufe == 999 &&
                e[1].pegel == 0.9);
    EXPECT_EQ(e[2].was, art_t::stopp);
    EXPECT_TRUE(e[3].was == art_t::einmal && e[3].k == klang::lose && e[3].pegel == 0.5);
}

struct pegel_fall {
    double vol, pegel;
};

void PrintTo(const pegel_fall& f, std::ostream* os) { *os << "vol " << f.vol; }

class gesamtlautstaerke : public maschine, public ::testing::WithParamInterface<pegel_fall> {};

// The level reaches the output when it changes, once; the same level again adds nothing.
TEST_P(gesamtlautstaerke, ist_vol_durch_50) {
    using art_t = kopflos::ton_ereignis::art;
    a->takt();
    ASSERT_FALSE(g.ton.ereignisse.empty());
    EXPECT_EQ(g.ton.ereignisse.front().was, art_t::gesamt) << "vol 30's level, at construction";
    EXPECT_DOUBLE_EQ(g.ton.ereignisse.front().pegel, 0.6);
    const double vorher = a->toene().pegel();
    const size_t n = g.ton.ereignisse.size();
    a->toene().gesamtlautstaerke(GetParam().vol);
    EXPECT_DOUBLE_EQ(a->toene().pegel(), GetParam().pegel);
    EXPECT_DOUBLE_EQ(g.ton.pegel, GetParam().pegel);
    // Vol 30 is the level already set, so no event is due; 0, 50 and 100 add one each. The
    // comparison is exact, so 30 / 50 must give the same double as the literal 0.6.
    const size_t neu = GetParam().pegel == vorher ? 0 : 1;
    ASSERT_EQ(g.ton.ereignisse.size(), n + neu);
    // Searched from the back because with vol 30 the last level event is the one from
    // construction, with the loaded sounds after it.
    const auto letzter = std::find_if(g.ton.ereignisse.rbegin(), g.ton.ereignisse.rend(),
                                      [](const auto& e) { return e.was == art_t::gesamt; });
    ASSERT_NE(letzter, g.ton.ereignisse.rend());
    EXPECT_DOUBLE_EQ(letzter->pegel, GetParam().pegel) << "the level last sent";
    a->toene().gesamtlautstaerke(GetParam().vol);
    EXPECT_EQ(g.ton.ereignisse.size(), n + neu) << "an unchanged level is not sent again";
}

INSTANTIATE_TEST_SUITE_P(automat, gesamtlautstaerke,
                         ::testing::Values(pegel_fall{0, 0}, pegel_fall{30, 0.6}, pegel_fall{50, 1},
                                           pegel_fall{100, 2}));

// --- timers --------------------------------------------------------------------------------

std::vector<char> timer_lauf;  // which timer ran, in order

class timer : public maschine {
protected:
    // The base goes first, as it builds the machine. The list is global and would otherwise still
    // hold the runs of the test before.
    void SetUp() override {
        maschine::SetUp();
        timer_lauf.clear();
    }
    static size_t laeufe(char wer) {
        return static_cast<size_t>(std::count(timer_lauf.begin(), timer_lauf.end(), wer));
    }
};

// uhr() takes microseconds but starte_timer() milliseconds, so only times for the clock are
// multiplied by this.
constexpr int64_t ms = 1000;  // microseconds

TEST_F(timer, timer_laeuft_jedes_intervall_und_nie_zu_frueh) {
    a->starte_timer(120, [](automat&) { timer_lauf.push_back('a'); });
    a->uhr(120 * ms - 1);
    EXPECT_EQ(laeufe('a'), 0u);
    a->uhr(120 * ms);
    EXPECT_EQ(laeufe('a'), 1u);
    a->uhr(240 * ms - 1);
    EXPECT_EQ(laeufe('a'), 1u);
    a->uhr(240 * ms);
    EXPECT_EQ(laeufe('a'), 2u);
    // A single call catches up: after the runs at 120 and 240 ms come those at 360, 480 and so on
    // to 1200, eight more, which makes 10.
    a->uhr(1200 * ms);
    EXPECT_EQ(laeufe('a'), 10u) << "every interval that went by runs";
    a->uhr(1200 * ms);
    EXPECT_EQ(laeufe('a'), 10u);
}

TEST_F(timer, faellig_ab_dem_start_des_timers) {
    a->uhr(1000 * ms);
    a->starte_timer(120, [](automat&) { timer_lauf.push_back('a'); });
    // Counted from the start at 1000 ms, the first run is due at 1120; a fixed grid of 120 ms
    // would have given 1080.
    a->uhr(1120 * ms - 1);
    EXPECT_EQ(laeufe('a'), 0u);
    a->uhr(1120 * ms);
    EXPECT_EQ(laeufe('a'), 1u);
}

TEST_F(timer, mehrere_faellige_laufen_in_ihrer_reihenfolge) {
    a->starte_timer(120, [](automat&) { timer_lauf.push_back('a'); });
    a->starte_timer(5000, [](automat&) { timer_lauf.push_back('b'); });
    a->uhr(5000 * ms);
    // 4920 / 120 = 41 runs; the next is due at 5040, after b. One call of uhr() thus mixes the
    // timers by due time rather than finishing one first.
    std::vector<char> erwartet(41, 'a');  // due at 120 .. 4920 ms
    erwartet.push_back('b');              // due at 5000 ms
    EXPECT_EQ(timer_lauf, erwartet);
    a->uhr(5040 * ms);
    EXPECT_EQ(timer_lauf.back(), 'a');
    EXPECT_EQ(timer_lauf.size(), 43u);
}

TEST_F(timer, gleich_faellige_in_der_reihenfolge_ihres_starts) {
    a->starte_timer(100, [](automat&) { timer_lauf.push_back('c'); });
    a->starte_timer(100, [](automat&) { timer_lauf.push_back('d'); });
    a->uhr(200 * ms);
    // Both are due at 100 and at 200 ms. Each due time is done for both timers before the next, so
    // the order is not c, c, d, d.
    EXPECT_EQ(timer_lauf, (std::vector<char>{'c', 'd', 'c', 'd'}));
}

}  // namespace
}  // namespace glimmo
