// The local store "glimmo": read once at step 2, written with a flush at every
// step 34; what it holds and what a damaged store gives.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "machine/automat.h"
#include "machine/edition.h"
#include "machine/feldliste.h"
#include "machine/gesicht.h"
#include "platform/kopflos/kopflos.h"

// The local store belongs to the local-store edition; its cases are registered there only.
#if GLIMMO_IO == 2

namespace glimmo {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr int64_t ms = 1000;  // microseconds

// The twelve keys in the order they are written and read.
const std::vector<std::string> zwoelf = {
    "coins",        "spiele",     "kundenid",   "vol",        "auszahlquote",
    "sonderspiele", "jumbo_sonderspiele",       "mjs_sonderspiele",
    "depot",        "pot_line_1", "pot_line_2", "pot_line_3"};

// A store in memory that notes every access with the step the machine stands on.
class speicher_protokoll final : public speicher {
public:
    // The step is noted along with the access, in the order of the calls, so a test can check both
    // when the store was touched and in what sequence.
    struct zugriff {
        std::string was;  // "lies KEY", "schreibe KEY" or "sichere"
        int32_t schritt;
    };
    // Notes the key first and then forwards to the store in memory, whose answer goes back
    // unchanged; the machine sees plain store behaviour.
    speicher_wert lies(std::string_view k) const override {
        zugriffe.push_back({"lies " + std::string(k), schritt()});
        return ram.lies(k);
    }
    void schreibe(std::string_view k, speicher_wert w) override {
        zugriffe.push_back({"schreibe " + std::string(k), schritt()});
        ram.schreibe(k, std::move(w));
    }
    void sichere() override {
        zugriffe.push_back({"sichere", schritt()});
        ram.sichere();
    }
    std::vector<std::string> schluessel() const override { return ram.schluessel(); }
    // Gives -1 while no machine is attached, so an access made while the machine is still being
    // built would fail the checks for steps 2 and 34.
    int32_t schritt() const { return a ? a->schritt() : -1; }

    // Holds the actual values. Tests fill and inspect it directly, which leaves no entry in
    // zugriffe.
    kopflos::speicher_ram ram;
    // Mutable because lies is const and still has to append its entry.
    mutable std::vector<zugriff> zugriffe;
    // Not owned. It is set after construction because the machine needs the store before it exists
    // itself.
    const automat* a = nullptr;
};

// The store the idle loop leaves with a credit of 3.70, 17 special games in a
// jumbo series and pot lines 2, 0, 5.
std::map<std::string, speicher_wert, std::less<>> jumbo_stand() {
    // The three counters coins, sonderspiele and depot are stored with zaehler_maske added, the
    // other numbers as plain doubles. A default speicher_wert is a key that is present but has no
    // value.
    return {{"coins", 370 + zaehler_maske},   {"spiele", 12.0},
            {"kundenid", speicher_wert{}},    {"vol", 55.0},
            {"auszahlquote", 90.0},           {"sonderspiele", 17 + zaehler_maske},
            {"jumbo_sonderspiele", 1.0},      {"mjs_sonderspiele", 0.0},
            {"depot", 4 + zaehler_maske},     {"pot_line_1", 2.0},
            {"pot_line_2", 0.0},              {"pot_line_3", 5.0}};
}

// Builds a fresh machine on the headless devices and the noting store for each test. No step runs
// in SetUp, so a test can still fill the store before step 2 reads it.
class lokaler_speicher : public ::testing::Test {
protected:
    void SetUp() override {
        a = std::make_unique<automat>(plattform{g.ton, g.zufall, s, g.http, g.host});
        s.a = a.get();
    }
    // The bound is a total since the start, not a number of further ticks: takte(33) followed by
    // takte(34) goes on from 33, and a bound already reached does nothing. In the first pass the
    // count equals the step number, so 33 stops just before the first write.
    void takte(int32_t bis) {
        while (a->eingetreten() < bis) a->takt();
    }
    std::string text(std::string_view feld) const {
        // An unknown name gives a text that matches no expected value, so a misspelled field fails
        // its comparison instead of dereferencing null.
        const feld_eintrag* f = finde_feld(feld);
        return f ? feld_text(*a, *f) : "<no field>";
    }
    bool an(const std::string& name) const { return a->bilder().gezeigt(gesicht_bild(*a, name)); }

    kopflos::geraete g;
    speicher_protokoll s;
    // Declared after the devices and the store, so it is destroyed before them.
    std::unique_ptr<automat> a;
};

TEST_F(lokaler_speicher, gelesen_bei_schritt_2_geschrieben_und_gesichert_bei_jedem_schritt_34) {
    // A full store is needed here: without a credit the machine skips the other keys, and the list
    // of reads would be short.
    s.ram.werte = jumbo_stand();
    takte(31 + 1 + 4 * 3);  // start-up, step 32 and four passes
    std::vector<std::string> gelesen, geschrieben, erwartet;
    for (const auto& z : s.zugriffe) {
        if (z.was.starts_with("lies ")) {
            EXPECT_EQ(z.schritt, 2) << z.was;
            // Drops the five characters of "lies ", so "lies coins" gives "coins".
            const std::string k = z.was.substr(5);
            // Folds adjacent repeats alone. A key asked again after a different one would appear
            // twice and fail the comparison with the twelve keys.
            if (gelesen.empty() || gelesen.back() != k) gelesen.push_back(k);
        } else {
            EXPECT_EQ(z.schritt, 34) << z.was;
            geschrieben.push_back(z.was);
        }
    }
    // A key may be asked twice in a row (the credit first decides whether to read).
    EXPECT_EQ(gelesen, zwoelf);
    // Each pass must give twelve writes in key order and then one flush, 13 entries; four passes
    // make 52. A flush ahead of the last write would break the match.
    for (int pass = 0; pass < 4; ++pass) {
        for (const std::string& k : zwoelf) erwartet.push_back("schreibe " + k);
        erwartet.push_back("sichere");
    }
    EXPECT_EQ(geschrieben, erwartet);
}

TEST_F(lokaler_speicher, haelt_die_zaehler_mit_maske_und_jedes_feld_wie_es_ist) {
    // Stops after the read and before the first write, so the values set below are the ones step
    // 34 stores.
    takte(33);
    // A counter is set with the bare number; the mask appears in what the store receives, here 370
    // + zaehler_maske.
    a->coins.setzen(370);
    a->spiele = 12;
    a->kundenid = "k-1";
    a->vol = 55.5;
    a->auszahlquote = 90;
    a->sonderspiele.setzen(17);
    a->jumbo_sonderspiele = 1;
    a->depot.setzen(4);
    a->pot_line_1 = -1;
    a->pot_line_3 = 6;
    a->start_automatik = 0;
    a->restart_automatik = 2;  // not stored
    takte(34);
    // mjs_sonderspiele and pot_line_2 were not set above, so they are expected at their default of
    // 0.
    const std::pair<const char*, speicher_wert> soll[] = {
        {"coins", 370 + zaehler_maske},  {"spiele", 12.0},
        {"kundenid", std::string("k-1")}, {"vol", 55.5},
        {"auszahlquote", 90.0},          {"sonderspiele", 17 + zaehler_maske},
        {"jumbo_sonderspiele", 1.0},     {"mjs_sonderspiele", 0.0},
        {"depot", 4 + zaehler_maske},    {"pot_line_1", -1.0},
        {"pot_line_2", 0.0},             {"pot_line_3", 6.0},
    };
    // Twelve entries in all, together with the twelve matches below, rule out an extra key for
    // start_automatik or restart_automatik.
    EXPECT_EQ(s.ram.werte.size(), 12u);
    for (const auto& [k, w] : soll) EXPECT_EQ(s.ram.lies(k), w) << k;
}

TEST_F(lokaler_speicher, erster_lauf_ohne_speicher_vorgaben_und_der_erste_pass_legt_alles_an) {
    takte(33);
    // Reading a missing credit must not create any entry.
    EXPECT_TRUE(s.ram.werte.empty());
    EXPECT_EQ(text("coins"), "1000");
    EXPECT_EQ(text("sonderspiele"), "0");
    EXPECT_EQ(text("vol"), "30");
    EXPECT_EQ(text("auszahlquote"), "100");
    for (const char* p : {"pot_line_1", "pot_line_2", "pot_line_3"}) EXPECT_EQ(text(p), "0") << p;
    takte(34);
    ASSERT_EQ(s.ram.werte.size(), 12u);
    // Checks that the key itself exists, which matters for kundenid: it is written even though it
    // has no value.
    for (const std::string& k : zwoelf) EXPECT_EQ(s.ram.werte.count(k), 1u) << k;
    EXPECT_EQ(s.ram.lies("coins"), speicher_wert{1000 + zaehler_maske});
    // A counter at zero is stored as the mask alone, not as 0.
    EXPECT_EQ(s.ram.lies("sonderspiele"), speicher_wert{zaehler_maske});
    EXPECT_EQ(s.ram.lies("depot"), speicher_wert{zaehler_maske});
    EXPECT_EQ(s.ram.lies("kundenid"), speicher_wert{}) << "no customer id";
    EXPECT_EQ(s.ram.sicherungen, 1);
}

TEST_F(lokaler_speicher, jumbo_stand_wird_gelesen_und_beim_ersten_pass_gezeigt) {
    s.ram.werte = jumbo_stand();
    takte(33);
    EXPECT_EQ(text("coins"), "370");
    EXPECT_EQ(text("sonderspiele"), "17");
    // gehalten gives the masked number while the field text above shows 370, so the mask must be
    // neither stripped nor added a second time on reading.
    EXPECT_EQ(a->coins.gehalten(), 370 + zaehler_maske) << "read as it stands";
    EXPECT_EQ(text("spiele"), "12");
    EXPECT_EQ(text("vol"), "55");
    EXPECT_EQ(text("auszahlquote"), "90");
    EXPECT_EQ(text("depot"), "4");
    EXPECT_EQ(text("jumbo_sonderspiele"), "1");
    // Step 33 shows the pot lines: 2 and 5 lamps from the bottom, column 2 dark.
    for (const char* n : {"pot_1_5_on", "pot_1_4_on", "pot_3_5_on", "pot_3_4_on", "pot_3_3_on",
                          "pot_3_2_on", "pot_3_1_on"})
        EXPECT_TRUE(an(n)) << n;
    // These are the edges: the first lamp above a count of 2, the lowest lamp of the empty column,
    // and the jackpot lamps, which stay dark even with column 3 at 5.
    for (const char* n : {"pot_1_3_on", "pot_2_5_on", "pot_jackpot_1_on", "pot_jackpot_3_on"})
        EXPECT_FALSE(an(n)) << n;
    takte(34);
    EXPECT_TRUE(an("serie_green"));
    EXPECT_FALSE(an("serie_blue"));
    // The display refresh: credit 3.70, 17 in the green row, nothing in the red row.
    a->uhr(120 * ms);
    // Each display position holds one picture per digit, indexed by the digit itself.
    auto gezeigt = [&](const ziffern_stelle& stelle, size_t ziffer) {
        return a->bilder().gezeigt(stelle[ziffer]);
    };
    // Positions count from the right: 370 cents is 0 at position 0, 7 at position 1 and 3 at
    // position 2. Position 3 must show none of its ten digits, not even a leading zero.
    const auto& credit = a->ziffern.coins_anzeige.bilder[0];
    EXPECT_TRUE(gezeigt(credit[0], 0) && gezeigt(credit[1], 7) && gezeigt(credit[2], 3));
    for (size_t d = 0; d < 10; ++d) EXPECT_FALSE(gezeigt(credit[3], d)) << "only three digits";
    // Row 1 is the green one; 17 puts 7 at position 0 and 1 at position 1.
    const auto& gruen = a->ziffern.sonderspiele_anzeige.bilder[1];
    EXPECT_TRUE(gezeigt(gruen[0], 7) && gezeigt(gruen[1], 1));
    for (size_t p = 0; p < 3; ++p)
        for (size_t d = 0; d < 10; ++d)
            EXPECT_FALSE(gezeigt(a->ziffern.sonderspiele_anzeige.bilder[0][p], d)) << "red dark";
    // And the pass writes back what it read.
    EXPECT_EQ(s.ram.werte, jumbo_stand());
}

// The stored customer id replaces the start parameter; no value stays no value.
struct kunden_fall {
    const char* name;
    const char* parameter;  // nullptr: none handed in
    speicher_wert gespeichert;
    // The field after the read; nullopt means it holds no id at all, which differs from an empty
    // text.
    std::optional<std::string> danach;
};

void PrintTo(const kunden_fall& f, std::ostream* os) { *os << f.name; }

class kundenid_im_speicher : public lokaler_speicher,
                             public ::testing::WithParamInterface<kunden_fall> {};

TEST_P(kundenid_im_speicher, ersetzt_den_startparameter) {
    const kunden_fall& f = GetParam();
    // With no parameter the entry is left out altogether instead of being set to an empty text.
    if (f.parameter) g.host.parameter["kundenid"] = f.parameter;
    s.ram.werte = jumbo_stand();
    // The rest of the stand stays intact because the id is read only when there is a valid credit.
    s.ram.werte["kundenid"] = f.gespeichert;
    takte(33);
    // An absent stored id also wins: with parameter "4711" and no stored value the field ends as
    // nullopt, not "4711".
    EXPECT_EQ(a->kundenid, f.danach);
    takte(34);
    EXPECT_EQ(s.ram.lies("kundenid"), f.gespeichert) << "written back as read";
}

INSTANTIATE_TEST_SUITE_P(
    lokaler_speicher, kundenid_im_speicher,
    ::testing::Values(kunden_fall{"kein_wert_bleibt_kein_wert", nullptr, speicher_wert{},
                                  std::nullopt},
                      kunden_fall{"kein_wert_ersetzt_den_parameter", "4711", speicher_wert{},
                                  std::nullopt},
                      kunden_fall{"text", nullptr, std::string("k-17"), "k-17"},
                      kunden_fall{"text_ersetzt_den_parameter", "4711", std::string("k-17"),
                                  "k-17"}),
    [](const auto& info) { return std::string(info.param.name); });

// A stored value that is no finite number where a number is due counts as no value:
// the field keeps its default. Without a credit nothing at all is read.
struct schaden_fall {
    const char* name;
    const char* schluessel;
    speicher_wert wert;
    const char* feld;
    const char* feld_danach;
    // Set for the damaged credits, where every other key must keep its default although its stored
    // value is good.
    bool nichts_gelesen;
};

void PrintTo(const schaden_fall& f, std::ostream* os) { *os << f.name; }

// Each expected default differs from the good value in jumbo_stand, so a field that ignored the
// damage would show: vol would read 55 instead of 30. Texts such as "90" spell a usable number but
// are not converted, so auszahlquote stays at 100.
const schaden_fall schaden_faelle[] = {
    {"coins_nan", "coins", nan, "coins", "1000", true},
    {"coins_unendlich", "coins", inf, "coins", "1000", true},
    {"coins_minus_unendlich", "coins", -inf, "coins", "1000", true},
    {"coins_als_text", "coins", std::string("370"), "coins", "1000", true},
    {"spiele_nan", "spiele", nan, "spiele", "0", false},
    {"vol_unendlich", "vol", inf, "vol", "30", false},
    {"auszahlquote_nan", "auszahlquote", nan, "auszahlquote", "100", false},
    {"auszahlquote_als_text", "auszahlquote", std::string("90"), "auszahlquote", "100", false},
    {"sonderspiele_nan", "sonderspiele", nan, "sonderspiele", "0", false},
    {"jumbo_als_text", "jumbo_sonderspiele", std::string("1"), "jumbo_sonderspiele", "0", false},
    {"depot_minus_unendlich", "depot", -inf, "depot", "0", false},
    {"pot_line_1_nan", "pot_line_1", nan, "pot_line_1", "0", false},
    {"pot_line_3_kein_wert", "pot_line_3", speicher_wert{}, "pot_line_3", "0", false},
};

class beschaedigter_speicher : public lokaler_speicher,
                               public ::testing::WithParamInterface<schaden_fall> {};

TEST_P(beschaedigter_speicher, zaehlt_als_kein_wert) {
    const schaden_fall& f = GetParam();
    s.ram.werte = jumbo_stand();
    // Damages one key in an otherwise good store, so any other change in the fields comes from how
    // the read handles that key.
    s.ram.werte[f.schluessel] = f.wert;
    takte(33);
    EXPECT_EQ(text(f.feld), f.feld_danach);
    if (f.nichts_gelesen) {
        // The store still holds 17, 5 and 55 for these three fields; seeing 0, 0 and 30 proves the
        // read stopped at the credit.
        EXPECT_EQ(text("sonderspiele"), "0") << "every default stays";
        EXPECT_EQ(text("pot_line_3"), "0");
        EXPECT_EQ(text("vol"), "30");
    } else {
        EXPECT_EQ(text("coins"), "370") << "the other keys are read";
        // The damaged key cannot vouch for the others, so the depot case looks at spiele (12) and
        // the remaining cases look at depot (4).
        const bool depot = std::string_view(f.feld) == "depot";
        EXPECT_EQ(text(depot ? "spiele" : "depot"), depot ? "12" : "4");
    }
    // The next pass writes finite numbers only, and the credit display shows digits.
    takte(34);
    for (const std::string& k : zwoelf) {
        // The id is a text or no value, so the number check does not apply to it.
        if (k == "kundenid") continue;
        const speicher_wert w = s.ram.lies(k);
        // Must end the test on failure, since std::get below throws when the value is not a
        // double.
        ASSERT_TRUE(std::holds_alternative<double>(w)) << k;
        EXPECT_TRUE(std::isfinite(std::get<double>(w))) << k;
    }
    a->uhr(120 * ms);
    bool ziffer = false;
    // Looks through the ten digit pictures of the rightmost position; one lit picture is enough,
    // whichever digit it is.
    for (bild_nr b : a->ziffern.coins_anzeige.bilder[0][0])
        ziffer = ziffer || a->bilder().gezeigt(b);
    EXPECT_TRUE(ziffer) << "the credit shows its cents";
}

INSTANTIATE_TEST_SUITE_P(lokaler_speicher, beschaedigter_speicher,
                         ::testing::ValuesIn(schaden_faelle),
                         [](const auto& info) { return std::string(info.param.name); });

// Read into an integer field a value loses its fraction; a real field keeps it.
TEST_F(lokaler_speicher, ganzzahlige_felder_verlieren_den_bruch) {
    s.ram.werte = jumbo_stand();
    // The fraction is cut toward zero: 2.9 gives 2, not 3, and -1.9 gives -1, not -2. The second
    // row holds the real fields, which keep 2.9 and 0.5.
    const struct {
        const char* schluessel;
        double wert;
        const char* danach;
    } faelle[] = {
        {"auszahlquote", 2.9, "2"}, {"pot_line_1", 2.9, "2"}, {"pot_line_3", -1.9, "-1"},
        {"vol", 2.9, "2.9"},        {"spiele", 2.9, "2.9"},   {"jumbo_sonderspiele", 0.5, "0.5"},
    };
    for (const auto& f : faelle) s.ram.werte[f.schluessel] = f.wert;
    takte(33);
    for (const auto& f : faelle) EXPECT_EQ(text(f.schluessel), f.danach) << f.schluessel;
    takte(34);
    // The cut reaches the store as well: 2.9 was read, and the next pass replaces it with 2.0, so
    // the fraction is gone for good.
    EXPECT_EQ(s.ram.lies("auszahlquote"), speicher_wert{2.0}) << "written as the field holds it";
    EXPECT_EQ(s.ram.lies("pot_line_3"), speicher_wert{-1.0});
}

}  // namespace
}  // namespace glimmo

#endif  // GLIMMO_IO == 2
