// The machine object: field defaults and kinds, step 1, the sound bank, timers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "machine/automat.h"
#include "machine/edition.h"
#include "machine/feldliste.h"
#include "platform/kopflos/kopflos.h"

namespace glimmo {
namespace {

class maschine : public ::testing::Test {
protected:
    kopflos::geraete g;
    std::unique_ptr<automat> a;

    void baue() { a = std::make_unique<automat>(g.plattform_()); }
    void SetUp() override { baue(); }
    std::string text(std::string_view name) const {
        const feld_eintrag* f = finde_feld(name);
        return f ? feld_text(*a, *f) : "<no field " + std::string(name) + ">";
    }
};

// --- fields ----------------------------------------------------------------------------

enum class art { ganzzahlig, reell, maskiert_, text };

struct feld_fall {
    const char* name;
    art typ;
    const char* vorgabe;  // the default as text; nullptr: none (first set later)
};

void PrintTo(const feld_fall& f, std::ostream* os) { *os << f.name; }

const feld_fall feld_faelle[] = {
    // credit and counters
    {"coins", art::maskiert_, "1000"},
    {"spiele", art::reell, "0"},
    {"sonderspiele", art::maskiert_, "0"},
    {"depot", art::maskiert_, "0"},
    // series
    {"jumbo_sonderspiele", art::reell, "0"},
    {"mjs_sonderspiele", art::reell, "0"},
    {"freispiel", art::reell, "0"},
    // game flow and button enables
    {"start_game", art::reell, "0"},
    {"start_automatik", art::reell, "0"},
    {"restart_automatik", art::reell, "0"},
    {"walze_neustart", art::ganzzahlig, "0"},
    {"button_start", art::reell, "0"},
    {"button_stop", art::reell, "0"},
    {"button_risiko", art::reell, "0"},
    // requests
    {"risiko_gewonnen", art::ganzzahlig, "0"},
    {"risiko_nehmen", art::ganzzahlig, "0"},
    {"risikoleiter_abstoppen", art::ganzzahlig, "0"},
    {"ausspielung_knopf", art::reell, "0"},
    {"abstopen", art::ganzzahlig, "0"},
    {"walze_neustart_anzahl", art::ganzzahlig, "0"},
    {"risiko_manuell", art::ganzzahlig, "0"},
    // risk state
    {"risiko_vorgabe", art::reell, "0"},
    {"risikoleiter", art::ganzzahlig, "0"},
    {"risiko_level", art::reell, "0"},
    {"counter", art::ganzzahlig, "0"},
    {"riskieren", art::ganzzahlig, "0"},
    {"zufall", art::ganzzahlig, "0"},
    {"ris", art::ganzzahlig, "0"},
    {"sonderspiele_vorgabe", art::ganzzahlig, "0"},
    {"knopf_ausspielung", art::ganzzahlig, "0"},
    {"ausspielung_knopf_again", art::reell, "0"},
    {"risiko_rechts", art::reell, "0"},
    {"risiko_links", art::reell, "0"},
    // preset of the risk automatic
    {"risiko_automatik_rechts", art::ganzzahlig, "0"},
    {"risiko_automatik_links", art::ganzzahlig, "0"},
    {"risiko_automatik_mitte", art::ganzzahlig, "0"},
    // pots and jackpot
    {"pot_line_1", art::ganzzahlig, "0"},
    {"pot_line_2", art::ganzzahlig, "0"},
    {"pot_line_3", art::ganzzahlig, "0"},
    {"pot_1", art::ganzzahlig, "0"},
    {"pot_2", art::ganzzahlig, "0"},
    {"pot_3", art::ganzzahlig, "0"},
    {"jackpot", art::reell, "0"},
    // reels and evaluation
    {"pos_1", art::ganzzahlig, nullptr},
    {"pos_2", art::ganzzahlig, nullptr},
    {"pos_3", art::ganzzahlig, nullptr},
    {"zufall_1a", art::ganzzahlig, nullptr},
    {"zufall_1b", art::ganzzahlig, nullptr},
    {"zufall_1c", art::ganzzahlig, nullptr},
    {"zufall_2a", art::ganzzahlig, nullptr},
    {"zufall_2b", art::ganzzahlig, nullptr},
    {"zufall_3a", art::ganzzahlig, nullptr},
    {"zufall_3b", art::ganzzahlig, nullptr},
    {"zufall_3c", art::ganzzahlig, nullptr},
    {"w1", art::text, ""},
    {"w2", art::text, ""},
    {"w3", art::text, ""},
    {"w4", art::text, ""},
    {"w5", art::text, ""},
    {"win_line", art::ganzzahlig, "0"},
    {"jumbo_neustart", art::ganzzahlig, "0"},
    {"sonnen", art::ganzzahlig, "0"},
    {"feld", art::text, ""},
    {"blinken", art::text, ""},
    // light flags
    {"gewinn_blink", art::ganzzahlig, "0"},
    {"licht_sonder", art::ganzzahlig, "0"},
    {"schlaufe_risiko_automatik", art::ganzzahlig, "0"},
    {"lichtspiel_win", art::ganzzahlig, "0"},
    // settings
    {"vol", art::reell, "30"},
    {"auszahlquote", art::ganzzahlig, "100"},
    {"vollbild", art::ganzzahlig, "0"},
    {"windows_einstellungen", art::ganzzahlig, "0"},
    {"restart", art::ganzzahlig, "0"},
    // persistence and the web exchange
    {"io", art::ganzzahlig, edition == 0 ? "0" : edition == 1 ? "1" : "2"},
    {"ver", art::text, "V2.05"},
    {"kundenid", art::text, ""},  // none: no start parameter handed in
    {"link", art::text, edition == 0 ? GLIMMO_LINK_0 : edition == 1 ? GLIMMO_LINK_1 : ""},
    {"ok_2", art::text, ""},
    {"pu", art::text, ""},
    {"fehler_laden", art::ganzzahlig, "0"},
    {"fenster_laden_schliessen", art::ganzzahlig, "0"},
    {"tmp", art::ganzzahlig, "0"},
};

const std::vector<feld_fall> felder_mit_vorgabe = [] {
    std::vector<feld_fall> v;
    for (const feld_fall& f : feld_faelle)
        if (f.vorgabe) v.push_back(f);
    return v;
}();

class feldvorgabe : public maschine, public ::testing::WithParamInterface<feld_fall> {};
class feldart : public maschine, public ::testing::WithParamInterface<feld_fall> {};

TEST_P(feldvorgabe, nach_dem_bau_und_nach_schritt_1) {
    const feld_fall& f = GetParam();
    ASSERT_NE(finde_feld(f.name), nullptr) << "the field is known by its name";
    EXPECT_EQ(text(f.name), f.vorgabe) << "after construction";
    ASSERT_EQ(a->takt(), 1);
    EXPECT_EQ(text(f.name), f.vorgabe) << "after step 1";
}

// 2.5 stored: an integer field keeps 2, a real or a counter 2.5; a text takes no number.
TEST_P(feldart, nimmt_werte_nach_seiner_art) {
    const feld_fall& f = GetParam();
    const feld_eintrag* e = finde_feld(f.name);
    ASSERT_NE(e, nullptr);
    switch (f.typ) {
        case art::ganzzahlig:
            ASSERT_TRUE(feld_setzen(*a, *e, 2.5));
            EXPECT_EQ(text(f.name), "2");
            ASSERT_TRUE(feld_setzen(*a, *e, -2.5));
            EXPECT_EQ(text(f.name), "-2");
            EXPECT_FALSE(feld_setzen(*a, *e, std::string("x")));
            break;
        case art::reell:
        case art::maskiert_:
            ASSERT_TRUE(feld_setzen(*a, *e, 2.5));
            EXPECT_EQ(text(f.name), "2.5");
            EXPECT_FALSE(feld_setzen(*a, *e, std::string("x")));
            break;
        case art::text:
            EXPECT_FALSE(feld_setzen(*a, *e, 2.5));
            ASSERT_TRUE(feld_setzen(*a, *e, std::string("ab c")));
            EXPECT_EQ(text(f.name), "ab c");
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(automat, feldvorgabe, ::testing::ValuesIn(felder_mit_vorgabe),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(automat, feldart, ::testing::ValuesIn(feld_faelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(maschine, zaehler_werden_mit_maske_gehalten) {
    a->takt();
    EXPECT_EQ(a->coins.gehalten(), 1000 + zaehler_maske);
    EXPECT_TRUE(a->sonderspiele.ist_null());
    EXPECT_TRUE(a->depot.ist_null());
}

TEST_F(maschine, schritt_1_stellt_die_vorgaben_wieder_her) {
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
    for (const auto& x : aenderungen) {
        const feld_eintrag* e = finde_feld(x.name);
        ASSERT_NE(e, nullptr) << x.name;
        const bool gesetzt =
            x.text ? feld_setzen(*a, *e, std::string(x.text)) : feld_setzen(*a, *e, x.zahl);
        ASSERT_TRUE(gesetzt) << x.name;
    }
    a->walze_2[3] = "gold";
    ASSERT_EQ(a->takt(), 1);
    for (const auto& x : aenderungen) {
        for (const feld_fall& f : feld_faelle) {
            if (std::string_view(f.name) == x.name) {
                EXPECT_EQ(text(x.name), f.vorgabe) << x.name;
            }
        }
    }
    EXPECT_FALSE(a->kundenid.has_value()) << "no customer id when none is handed in";
    EXPECT_EQ(text("walze_2"), streifen_vorher) << "the reel strips are set again";
}

TEST_F(maschine, kundenid_aus_dem_startparameter) {
    EXPECT_FALSE(a->kundenid.has_value());
    g.host.parameter["kundenid"] = "4711";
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
    const size_t neu = GetParam().pegel == vorher ? 0 : 1;
    ASSERT_EQ(g.ton.ereignisse.size(), n + neu);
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
    void SetUp() override {
        maschine::SetUp();
        timer_lauf.clear();
    }
    static size_t laeufe(char wer) {
        return static_cast<size_t>(std::count(timer_lauf.begin(), timer_lauf.end(), wer));
    }
};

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
    a->uhr(1200 * ms);
    EXPECT_EQ(laeufe('a'), 10u) << "every interval that went by runs";
    a->uhr(1200 * ms);
    EXPECT_EQ(laeufe('a'), 10u);
}

TEST_F(timer, faellig_ab_dem_start_des_timers) {
    a->uhr(1000 * ms);
    a->starte_timer(120, [](automat&) { timer_lauf.push_back('a'); });
    a->uhr(1120 * ms - 1);
    EXPECT_EQ(laeufe('a'), 0u);
    a->uhr(1120 * ms);
    EXPECT_EQ(laeufe('a'), 1u);
}

TEST_F(timer, mehrere_faellige_laufen_in_ihrer_reihenfolge) {
    a->starte_timer(120, [](automat&) { timer_lauf.push_back('a'); });
    a->starte_timer(5000, [](automat&) { timer_lauf.push_back('b'); });
    a->uhr(5000 * ms);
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
    EXPECT_EQ(timer_lauf, (std::vector<char>{'c', 'd', 'c', 'd'}));
}

}  // namespace
}  // namespace glimmo
