// The web editions' exchange with a scripted server: the start-up timings of the
// load with its retries, the reply's fields, the status and error texts, the
// loading window's frames, late results, and the save every 5000 ms.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "machine/automat.h"
#include "machine/server.h"
#include "platform/kopflos/kopflos.h"

namespace glimmo {
namespace {

constexpr const char* adresse = "http://spiel.test/glimmo/glimmo3.php";
constexpr const char* antwort_ok = "daten=;;;;;;;;;;;;;;ok";
constexpr const char* antwort_offen = "daten=;;;;;;;;;;;;;;warte";

// A web edition (io 0) on the scripted HTTP stand-in; replies reach the
// machine between ticks, as a host hands them over.
struct web_lauf {
    kopflos::geraete g;
    std::unique_ptr<automat> a;

    explicit web_lauf(std::optional<std::string> kundenid = std::nullopt, int32_t io = 0) {
        if (kundenid) g.host.parameter["kundenid"] = *kundenid;
        a = std::make_unique<automat>(g.plattform_());
        EXPECT_EQ(a->takt(), 1);
        a->io = io;  // step 1 set the build's edition; the steps after it test io
        a->link = adresse;
    }
    void zustellen() {
        http_antwort r;
        while (g.http.abholen(r)) a->http_fertig(r);
    }
    int32_t takt() {
        zustellen();
        return a->takt();
    }
    // Ticks until `schritt` is entered (at most `grenze` ticks); false if never.
    bool bis(int32_t schritt, int grenze = 2000) {
        for (int i = 0; i < grenze; ++i)
            if (takt() == schritt) return true;
        return false;
    }
    size_t anfragen() const { return g.http.anfragen.size(); }
    std::map<std::string, std::string> variablen(size_t i) const {
        std::map<std::string, std::string> m;
        for (const auto& [name, wert] : g.http.anfragen.at(i).vars) m[name] += wert;
        return m;
    }
    std::string text_laden() const { return a->bilder().text(a->server.text_laden); }
};

// Answers every new load request: the `ok_bei`-th with "ok", the others with another status.
struct beantworter {
    size_t ok_bei;
    size_t beantwortet = 0;
    void operator()(web_lauf& w) {
        for (; beantwortet < w.anfragen(); ++beantwortet)
            w.g.http.antworte(true, beantwortet + 1 == ok_bei ? antwort_ok : antwort_offen);
    }
};

// n failed checks before the one that finds the data complete: step 32 is the
// (54 + 7n)th step entered, after n + 1 requests.
TEST(server_laden, schritt_32_nach_54_plus_7_je_fehlversuch) {
    for (size_t n : {0u, 1u, 6u, 40u}) {
        web_lauf w;
        beantworter antworten{n + 1};
        int64_t bei = 0;
        for (int i = 0; i < 1000 && bei == 0; ++i) {
            antworten(w);
            if (w.takt() == 32) bei = w.a->eingetreten();
        }
        EXPECT_EQ(bei, 54 + 7 * static_cast<int64_t>(n)) << n;
        EXPECT_EQ(w.anfragen(), n + 1) << n;
        EXPECT_EQ(int32_t{w.a->fehler_laden}, static_cast<int32_t>(n)) << n;
        EXPECT_EQ(w.a->ok_2, "ok");
        EXPECT_FALSE(w.a->bilder().gezeigt(w.a->face.fenster_fehler));
        EXPECT_EQ(w.variablen(0), (std::map<std::string, std::string>{{"kundenid", "7777"}}));
        EXPECT_EQ(w.g.http.anfragen[0].url, adresse);
    }
}

TEST(server_laden, ohne_ok_halt_bei_schritt_15_nach_295_schritten) {
    web_lauf w;
    beantworter antworten{0};  // never "ok"
    for (int i = 0; i < 400; ++i) {
        antworten(w);
        w.takt();
    }
    automat& a = *w.a;
    EXPECT_TRUE(a.angehalten());
    EXPECT_EQ(a.schritt(), 15);
    EXPECT_EQ(a.eingetreten(), 295);
    EXPECT_EQ(w.anfragen(), 41u);
    EXPECT_EQ(int32_t{a.fehler_laden}, 41);

    const szene& s = a.bilder();
    const auto& ordnung = s.zeichenfolge();
    ASSERT_GE(ordnung.size(), 2u);
    EXPECT_EQ(ordnung[ordnung.size() - 2], a.face.fenster_fehler) << "above everything";
    EXPECT_EQ(ordnung.back(), a.server.text_fehler);
    EXPECT_TRUE(s.gezeigt(a.face.fenster_fehler));
    EXPECT_TRUE(s.gezeigt(a.server.text_fehler));
    EXPECT_EQ(s.text(a.server.text_fehler), text_laden_fehlgeschlagen);

    // Neither timer was started: nothing is saved, however long it waits.
    a.uhr(60'000'000);
    w.takt();
    EXPECT_EQ(w.anfragen(), 41u);
    // The loading window goes on repeating its open pictures.
    const int32_t f = a.clip_von(a.face.fenster_laden)->frame();
    EXPECT_TRUE(f == 7 || f == 8) << f;
}

// The error window stands above the loading window: a network error of an
// attempt still in flight after it keeps the loading window's text as it was.
TEST(server_laden, spaeter_netzfehler_nach_dem_fehlerfenster_laesst_den_text) {
    web_lauf w;
    for (int i = 0; i < 400; ++i) w.takt();  // no reply at all: 41 attempts in flight
    automat& a = *w.a;
    ASSERT_TRUE(a.angehalten());
    ASSERT_TRUE(a.bilder().gezeigt(a.face.fenster_fehler));
    const std::string vorher = w.text_laden();
    EXPECT_EQ(vorher, "Spieldaten = " + std::string(41, '.') + "\nKunden ID = 7777\n");
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(w.g.http.antworte(false, ""));
    w.zustellen();
    w.takt();
    EXPECT_EQ(w.text_laden(), vorher);
    EXPECT_TRUE(a.angehalten());
    EXPECT_EQ(a.schritt(), 15);
    EXPECT_EQ(a.bilder().zeichenfolge().back(), a.server.text_fehler);
}

TEST(server_laden, netzfehler_haelt_wo_die_maschine_steht) {
    web_lauf w;
    ASSERT_TRUE(w.bis(11));
    w.g.http.antworte(false, "");
    w.zustellen();
    for (int i = 0; i < 50; ++i) w.takt();
    EXPECT_TRUE(w.a->angehalten());
    EXPECT_EQ(w.a->schritt(), 11);
    EXPECT_EQ(w.a->eingetreten(), 11);
    EXPECT_EQ(w.text_laden(), text_server_fehlt);
    EXPECT_FALSE(w.a->bilder().gezeigt(w.a->face.fenster_fehler));
    EXPECT_EQ(w.anfragen(), 1u);
}

// The first line shows the status and one dot more per attempt, "ok" alone at
// the end; the second the customer id, "7777" when the host gives none.
TEST(server_laden, statuszeilen_der_versuche) {
    using kennung = std::optional<std::string>;
    for (const kennung& id : {kennung{}, kennung{"K-42"}}) {
        web_lauf w(id);
        const std::string zeile2 = "\nKunden ID = " + id.value_or("7777") + "\n";
        ASSERT_TRUE(w.bis(14));
        EXPECT_EQ(w.text_laden(), "Spieldaten = ." + zeile2);
        w.g.http.antworte(true, antwort_offen);  // attempt 1: another status
        ASSERT_TRUE(w.bis(14));
        EXPECT_EQ(w.text_laden(), "Spieldaten = warte.." + zeile2);
        ASSERT_TRUE(w.bis(9));
        w.g.http.antworte(true, antwort_ok);
        ASSERT_TRUE(w.bis(14));
        EXPECT_EQ(w.text_laden(), "Spieldaten = ok" + zeile2);
        ASSERT_TRUE(w.bis(16));
        EXPECT_EQ(w.text_laden(), "Spieldaten = ok" + zeile2);
        EXPECT_EQ(w.a->pu, "");
        EXPECT_EQ(w.variablen(2).at("kundenid"), id.value_or("7777"));
    }
}

// The window opens on frames 1-7, repeats 7 and 8 until step 25 asks it to
// close, then runs 9 to 14 and stays there; its status text shows on 7 and 8.
TEST(server_laden, ladefenster_oeffnet_haelt_und_schliesst) {
    web_lauf w;
    automat& a = *w.a;
    beantworter antworten{1};  // complete at once: step 25 is the 47th tick
    std::map<int64_t, int32_t> frame_bei;  // tick -> the window's frame after it
    while (a.eingetreten() < 80) {
        antworten(w);
        const int32_t schritt = w.takt();
        if (schritt == 25) {
            EXPECT_EQ(a.eingetreten(), 47);
        }
        const bild_nr fenster = a.face.fenster_laden;
        const clip* c = fenster == kein_bild ? nullptr : a.clip_von(fenster);
        if (!c) continue;
        frame_bei[a.eingetreten()] = c->frame();
        EXPECT_EQ(a.bilder().gezeigt(a.server.text_laden), c->frame() == 7 || c->frame() == 8);
    }
    std::map<int64_t, int32_t> erwartet;
    for (int64_t t = 3; t <= 9; ++t) erwartet[t] = static_cast<int32_t>(t - 2);  // opening
    for (int64_t t = 10; t <= 48; ++t) erwartet[t] = t % 2 == 0 ? 8 : 7;        // held open
    for (int64_t t = 49; t <= 54; ++t) erwartet[t] = static_cast<int32_t>(t - 40);  // 9..14
    for (int64_t t = 55; t <= 80; ++t) erwartet[t] = 14;                          // closed
    EXPECT_EQ(frame_bei, erwartet);
}

// --- the reply's fields -------------------------------------------------------------------

// The twelve values a load can set, as the game sees them.
struct stand {
    double coins = 1000, spiele = 0, sonderspiele = 0, vol = 30;
    int32_t auszahlquote = 100;
    double mjs = 0, jumbo = 0, depot = 0;
    int32_t pot_1 = 0, pot_2 = 0, pot_3 = 0;
    std::string ok_2;
    bool operator==(const stand&) const = default;
};

stand stand_von(const automat& a) {
    return {a.coins.lesen(), a.spiele, a.sonderspiele.lesen(), a.vol, a.auszahlquote,
            a.mjs_sonderspiele, a.jumbo_sonderspiele, a.depot.lesen(), a.pot_line_1,
            a.pot_line_2, a.pot_line_3, a.ok_2};
}

void PrintTo(const stand& s, std::ostream* os) {
    *os << s.coins << ' ' << s.spiele << ' ' << s.sonderspiele << ' ' << s.vol << ' '
        << s.auszahlquote << ' ' << s.mjs << ' ' << s.jumbo << ' ' << s.depot << ' ' << s.pot_1
        << ' ' << s.pot_2 << ' ' << s.pot_3 << " '" << s.ok_2 << "'";
}

struct antwort_fall {
    const char* name;
    const char* koerper;
    std::function<void(stand&)> aendert;
};

void PrintTo(const antwort_fall& f, std::ostream* os) { *os << f.name; }

const antwort_fall antwort_faelle[] = {
    {"nur_der_kredit", "daten=750", [](stand& s) { s.coins = 750; }},
    {"ohne_daten", "x=1&y=750;1;2", [](stand&) {}},
    {"leerer_koerper", "", [](stand&) {}},
    {"jedes_feld",
     "daten=1234;9;9;9;17;3;45.8;80;1;1;7;2;0;5;ok",
     [](stand& s) { s = {1234, 17, 3, 45, 80, 1, 1, 7, 2, 0, 5, "ok"}; }},
    {"nur_der_status", antwort_ok, [](stand& s) { s.ok_2 = "ok"; }},
    {"keine_zahlen_bleiben_wie_sie_sind",
     "daten=abc;;;;nan;inf;1e999;-;12x; 5;0x10;+3;;;", [](stand&) {}},
    {"brueche_und_grenzen", "daten=-0.5;;;;2.5;1200;100.9;150.7;0.9;1.99;-3.5;-1;6.9;2.2",
     [](stand& s) {
         s.coins = -0.5, s.spiele = 2.5, s.sonderspiele = 1200, s.vol = 100, s.auszahlquote = 150;
         s.mjs = 0, s.jumbo = 1, s.depot = -3.5, s.pot_1 = -1, s.pot_2 = 6, s.pot_3 = 2;
     }},
    {"url_kodiert_zwischen_anderen",
     "a=1&daten=750%3B0%3B0%3B0%3B3;;;;;;;;;;nicht+%6Fk&daten=1",
     [](stand& s) { s.coins = 750, s.spiele = 3, s.ok_2 = "nicht ok"; }},
    {"nach_dem_status_nichts_mehr", "daten=;;;;;;;;;;;;;;ok;99;98",
     [](stand& s) { s.ok_2 = "ok"; }},
};

class server_antwort_felder : public ::testing::TestWithParam<antwort_fall> {};

TEST_P(server_antwort_felder, setzt_was_nicht_leer_ist) {
    web_lauf w;
    handleLoadSuccessful(*w.a, GetParam().koerper);
    stand erwartet;
    GetParam().aendert(erwartet);
    EXPECT_EQ(stand_von(*w.a), erwartet);
    EXPECT_EQ(w.a->coins.gehalten(), erwartet.coins + zaehler_maske) << "held with the mask";
    EXPECT_EQ(w.a->sonderspiele.gehalten(), erwartet.sonderspiele + zaehler_maske);
    EXPECT_EQ(w.a->depot.gehalten(), erwartet.depot + zaehler_maske);
}

INSTANTIATE_TEST_SUITE_P(server, server_antwort_felder, ::testing::ValuesIn(antwort_faelle),
                         [](const auto& info) { return std::string(info.param.name); });

// A reply that is not "ok" is applied all the same, and the check repeats the request.
TEST(server_laden, unvollstaendige_antwort_gilt_und_wird_wiederholt) {
    web_lauf w;
    ASSERT_TRUE(w.bis(9));
    w.g.http.antworte(true, "daten=750");
    ASSERT_TRUE(w.bis(15));
    EXPECT_EQ(w.takt(), 9);
    EXPECT_EQ(w.a->coins.lesen(), 750);
    EXPECT_EQ(w.anfragen(), 2u);
    EXPECT_EQ(w.a->ok_2, "");
}

// Once the data are complete, the results of earlier attempts change nothing.
TEST(server_laden, spaete_ergebnisse_nach_ok_zaehlen_nicht) {
    web_lauf w;
    for (int versuch = 1; versuch <= 3; ++versuch) ASSERT_TRUE(w.bis(9));
    ASSERT_EQ(w.anfragen(), 3u);  // none answered yet
    w.a->http_fertig({3, true, "daten=500;;;;;;;;;;;;;;ok"});
    ASSERT_TRUE(w.bis(16, 10));
    w.a->http_fertig({1, false, ""});                       // a late network error
    w.a->http_fertig({2, true, "daten=1;;;;;;;;;;;;;;x"});  // and a late reply
    ASSERT_TRUE(w.bis(33, 100));
    EXPECT_FALSE(w.a->angehalten());
    EXPECT_EQ(w.a->coins.lesen(), 500);
    EXPECT_EQ(w.a->ok_2, "ok");
    EXPECT_EQ(w.text_laden(), "Spieldaten = ok\nKunden ID = 7777\n");
}

// --- the save -----------------------------------------------------------------------------------

struct server_speichern : ::testing::Test {
    web_lauf w{std::string("K 1&a=b")};
    void SetUp() override {
        for (int i = 0; i < 100 && w.a->schritt() != 33; ++i) {
            if (w.a->schritt() == 9 && w.g.http.offen.size() == 1)
                w.g.http.antworte(true, antwort_ok);
            w.takt();
        }
        ASSERT_EQ(w.a->schritt(), 33);
        ASSERT_EQ(w.anfragen(), 1u);
    }
};

TEST_F(server_speichern, traegt_die_variablen_die_zaehler_ohne_maske) {
    automat& a = *w.a;
    a.coins.setzen(1234);
    a.spiele = 12;
    a.auszahlquote = 80;
    a.vol = 45.5;
    a.sonderspiele.setzen(17);
    a.mjs_sonderspiele = 1;
    a.jumbo_sonderspiele = 1;
    a.depot.setzen(9);
    a.pot_line_1 = 2;
    a.pot_line_2 = -1;
    a.pot_line_3 = 5;
    a.uhr(4'999'999);
    EXPECT_EQ(w.anfragen(), 1u) << "the first save comes 5000 ms after step 20";
    a.uhr(5'000'000);
    ASSERT_EQ(w.anfragen(), 2u);
    EXPECT_EQ(w.g.http.anfragen[1].url, adresse);
    EXPECT_EQ(w.g.http.anfragen[1].vars.size(), 14u) << "each variable once";
    EXPECT_EQ(w.variablen(1), (std::map<std::string, std::string>{
                                  {"kundenid", "K 1&a=b"}, {"coins", "1234"}, {"d1", "12"},
                                  {"d2", "80"}, {"d3", "45.5"}, {"d4", "17"}, {"d5", "1"},
                                  {"d6", "1"}, {"d7", "9"}, {"d8", "2"}, {"d9", "-1"},
                                  {"d10", "5"}, {"d11", "V2.05"}, {"sending", "ok"}}));
}

// No second save while one is in flight; its reply and its error are not acted on.
TEST_F(server_speichern, nie_zwei_zugleich_und_ohne_folgen) {
    automat& a = *w.a;
    a.uhr(5'000'000);
    a.uhr(10'000'000);
    EXPECT_EQ(w.anfragen(), 2u);
    w.g.http.antworte(false, "");
    w.takt();
    EXPECT_FALSE(a.angehalten()) << "a failed save halts nothing";
    a.coins.setzen(300);
    a.uhr(15'000'000);
    ASSERT_EQ(w.anfragen(), 3u);
    EXPECT_EQ(w.variablen(2).at("coins"), "300") << "the state at that moment";
    w.g.http.antworte(true, "daten=1;;;;;;;;;;;;;;ok");
    w.takt();
    EXPECT_EQ(a.coins.lesen(), 300) << "a save's reply is not a load";
    a.uhr(20'000'000);
    EXPECT_EQ(w.anfragen(), 4u);
}

// The local-store edition sends nothing and starts no save timer.
TEST(server_lokal, keine_anfrage_und_kein_speichern) {
    web_lauf w(std::nullopt, 2);
    ASSERT_TRUE(w.bis(32));
    EXPECT_EQ(w.a->eingetreten(), 32);
    w.a->uhr(60'000'000);
    w.takt();
    EXPECT_EQ(w.anfragen(), 0u);
    EXPECT_FALSE(w.a->kundenid.has_value());
    EXPECT_EQ(w.a->face.fenster_laden, kein_bild);
}

}  // namespace
}  // namespace glimmo
