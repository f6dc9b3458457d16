// The web exchange over libcurl against a real HTTP server on 127.0.0.1: the
// load with its retries and errors, the save's variables, the customer id's
// encoding, and the headless host talking to the server.
#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/skript.h"
#include "machine/automat.h"
#include "machine/server.h"
#include "platform/http_curl.h"
#include "platform/kopflos/kopflos.h"
#include "tests/freier_port.h"

namespace glimmo {
namespace {

constexpr const char* pfad = "/glimmo/glimmo3.php";
using variablen_liste = std::multimap<std::string, std::string>;

// The game-data script stand-in: answers each request by `antwort`, records its variables.
class test_server {
public:
    using antwort_fn = std::function<void(const httplib::Request&, httplib::Response&)>;

    explicit test_server(antwort_fn antwort) : antwort_(std::move(antwort)) {
        server_.Get(pfad, [this](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard<std::mutex> sperre(mutex_);
                anfragen_.push_back(req.params);
            }
            antwort_(req, res);
        });
        server_.set_tcp_nodelay(true);  // a reply's head and body leave at once
        port_ = server_.bind_to_any_port("127.0.0.1");
        faden_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 500 && !server_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ~test_server() {
        server_.stop();
        faden_.join();
    }
    std::string link() const { return "http://127.0.0.1:" + std::to_string(port_) + pfad; }
    std::vector<variablen_liste> anfragen() {
        std::lock_guard<std::mutex> sperre(mutex_);
        return anfragen_;
    }

private:
    antwort_fn antwort_;
    httplib::Server server_;
    int port_ = -1;
    std::thread faden_;
    std::mutex mutex_;
    std::vector<variablen_liste> anfragen_;
};

test_server::antwort_fn antwortet(std::string koerper, int status = 200) {
    return [koerper, status](const httplib::Request&, httplib::Response& res) {
        res.status = status;
        res.set_content(koerper, "application/x-www-form-urlencoded");
    };
}

// A web edition on libcurl. Each request is waited for right after the tick
// that sent it, so a reply reaches the machine before the next tick.
struct netz_lauf {
    kopflos::geraete g;
    http_curl http;
    std::unique_ptr<automat> a;

    netz_lauf(const std::string& link, http_curl::optionen o = {},
              std::optional<std::string> kundenid = std::nullopt)
        : http(o) {
        if (kundenid) g.host.parameter["kundenid"] = *kundenid;
        a = std::make_unique<automat>(plattform{g.ton, g.zufall, g.speicher_, http, g.host});
        EXPECT_EQ(a->takt(), 1);
        a->io = 0;
        a->link = link;
    }
    void warten_und_zustellen() {
        EXPECT_TRUE(http.warte(5000)) << "a request still runs";
        http_antwort r;
        while (http.abholen(r)) a->http_fertig(r);
    }
    int32_t takt() {
        const int32_t schritt = a->takt();
        if (http.offen() > 0) warten_und_zustellen();
        return schritt;
    }
    bool bis(int32_t schritt, int grenze = 1000) {
        for (int i = 0; i < grenze; ++i)
            if (takt() == schritt) return true;
        return false;
    }
    std::string text_laden() const { return a->bilder().text(a->server.text_laden); }
};

TEST(server_http, volle_antwort_setzt_jedes_feld_mit_maske) {
    test_server server(antwortet("daten=1234;9;9;9;17;3;45.8;80;1;1;7;2;0;5;ok&mehr=1"));
    netz_lauf w(server.link());
    ASSERT_TRUE(w.bis(32));
    automat& a = *w.a;
    EXPECT_EQ(a.eingetreten(), 54);
    EXPECT_EQ(a.coins.gehalten(), 1234 + zaehler_maske);
    EXPECT_EQ(a.spiele, 17);
    EXPECT_EQ(a.sonderspiele.gehalten(), 3 + zaehler_maske);
    EXPECT_EQ(a.vol, 45);
    EXPECT_EQ(int32_t{a.auszahlquote}, 80);
    EXPECT_EQ(a.mjs_sonderspiele, 1);
    EXPECT_EQ(a.jumbo_sonderspiele, 1);
    EXPECT_EQ(a.depot.gehalten(), 7 + zaehler_maske);
    EXPECT_EQ(int32_t{a.pot_line_1}, 2);
    EXPECT_EQ(int32_t{a.pot_line_2}, 0);
    EXPECT_EQ(int32_t{a.pot_line_3}, 5);
    EXPECT_EQ(a.ok_2, "ok");
    const auto anfragen = server.anfragen();
    ASSERT_EQ(anfragen.size(), 1u);
    EXPECT_EQ(anfragen[0], (variablen_liste{{"kundenid", "7777"}}));
}

TEST(server_http, ohne_ok_41_anfragen_dann_fehlerfenster_und_halt) {
    test_server server(antwortet("daten=750;;;;;;;;;;;;;;fehlt"));
    netz_lauf w(server.link());
    for (int i = 0; i < 400; ++i) w.takt();
    automat& a = *w.a;
    EXPECT_TRUE(a.angehalten());
    EXPECT_EQ(a.schritt(), 15);
    EXPECT_EQ(a.eingetreten(), 295);
    EXPECT_EQ(server.anfragen().size(), 41u);
    EXPECT_EQ(a.coins.lesen(), 750) << "an incomplete reply is applied all the same";
    EXPECT_TRUE(a.bilder().gezeigt(a.face.fenster_fehler));
    EXPECT_EQ(a.bilder().zeichenfolge().back(), a.server.text_fehler);
    EXPECT_EQ(a.bilder().text(a.server.text_fehler), text_laden_fehlgeschlagen);
}

// A refused connection, an HTTP error status and a time-out are network errors:
// the loading window says so and the machine halts where it stands.
TEST(server_http, netzfehler_halten) {
    struct fall {
        const char* name;
        int status;     // 0: nothing listens
        int verzoegerung_ms;
    };
    for (const fall& f : {fall{"verweigert", 0, 0}, fall{"status_500", 500, 0},
                          fall{"status_404", 404, 0}, fall{"zeitlimit", 200, 500}}) {
        std::unique_ptr<test_server> server;
        std::string link = "http://127.0.0.1:" + std::to_string(freier_port()) + pfad;
        if (f.status != 0) {
            const int verzoegerung = f.verzoegerung_ms;
            auto antwort = antwortet("daten=;;;;;;;;;;;;;;ok", f.status);
            server = std::make_unique<test_server>(
                [verzoegerung, antwort](const httplib::Request& req, httplib::Response& res) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(verzoegerung));
                    antwort(req, res);
                });
            link = server->link();
        }
        netz_lauf w(link, http_curl::optionen{200, 4});
        for (int i = 0; i < 60; ++i) w.takt();
        EXPECT_TRUE(w.a->angehalten()) << f.name;
        EXPECT_EQ(w.a->schritt(), 9) << f.name;
        EXPECT_EQ(w.text_laden(), text_server_fehlt) << f.name;
        EXPECT_EQ(w.a->ok_2, "") << f.name;
    }
}

TEST(server_http, speichern_traegt_genau_die_variablen_ohne_maske) {
    test_server server(antwortet("daten=;;;;;;;;;;;;;;ok"));
    netz_lauf w(server.link());
    ASSERT_TRUE(w.bis(33));
    automat& a = *w.a;
    a.coins.setzen(1234);
    a.spiele = 12;
    a.auszahlquote = 80;
    a.vol = 45;
    a.sonderspiele.setzen(17);
    a.mjs_sonderspiele = 1;
    a.jumbo_sonderspiele = 1;
    a.depot.setzen(9);
    a.pot_line_1 = 2;
    a.pot_line_2 = 0;
    a.pot_line_3 = 5;
    a.uhr(5'000'000);
    w.warten_und_zustellen();
    const auto anfragen = server.anfragen();
    ASSERT_EQ(anfragen.size(), 2u);
    EXPECT_EQ(anfragen[1], (variablen_liste{{"kundenid", "7777"}, {"coins", "1234"}, {"d1", "12"},
                                            {"d2", "80"}, {"d3", "45"}, {"d4", "17"}, {"d5", "1"},
                                            {"d6", "1"}, {"d7", "9"}, {"d8", "2"}, {"d9", "0"},
                                            {"d10", "5"}, {"d11", "V2.05"}, {"sending", "ok"}}));
    EXPECT_EQ(a.coins.lesen(), 1234) << "the save's reply is not acted on";
}

// A customer id with "&", "=", "+", "%", spaces and umlauts reaches the script
// intact, as the one variable of the load and in the save.
TEST(server_http, kundenid_kommt_heil_als_eine_variable_an) {
    const std::string id = "a&b=c d+e%20f ä?#";
    test_server server(antwortet("daten=;;;;;;;;;;;;;;ok"));
    netz_lauf w(server.link(), {}, id);
    ASSERT_TRUE(w.bis(33));
    w.a->uhr(5'000'000);
    w.warten_und_zustellen();
    const auto anfragen = server.anfragen();
    ASSERT_EQ(anfragen.size(), 2u);
    EXPECT_EQ(anfragen[0], (variablen_liste{{"kundenid", id}}));
    EXPECT_EQ(anfragen[1].count("kundenid"), 1u);
    EXPECT_EQ(anfragen[1].find("kundenid")->second, id);
    EXPECT_EQ(anfragen[1].size(), 14u);
}

// The headless host of a web build: every tick hands over finished requests,
// `wait` waits on the wall clock for those in flight.
TEST(server_http, kopflos_wartet_auf_den_server) {
    test_server server(antwortet("daten=4321;;;;;;;;;;;;;;ok"));
    http_curl curl;
    kopflos_lauf lauf({{"kundenid", "K 9"}}, {},
                      netz_anschluss{&curl, [&curl](int32_t ms) { return curl.warte(ms); }});
    std::istringstream skript("tick\nset io 0\nset link \"" + server.link() +
                              "\"\nuntil 9\nwait\nuntil 32\nstep\nprint coins ok_2\n"
                              "ms 5000\nwait\nprint coins\n");
    std::ostringstream aus, fehler;
    EXPECT_EQ(lauf.fuehre_aus(skript, aus, fehler), kopflos_lauf::ende_ok) << fehler.str();
    EXPECT_EQ(aus.str(), "step=32\nentered=54\ncoins=4321\nok_2=ok\ncoins=4321\n");
    const auto anfragen = server.anfragen();
    ASSERT_EQ(anfragen.size(), 2u);
    EXPECT_EQ(anfragen[1].find("kundenid")->second, "K 9");
    EXPECT_EQ(anfragen[1].find("coins")->second, "4321");
}

// Fractions handed in by the load reply go back in the save as they came: the
// mask's rounding error is not sent, also after whole changes that carry the held
// credit past 32768 (the mask plus 13.53).
TEST(server_http, brueche_kommen_zurueck_wie_sie_kamen) {
    test_server server(antwortet("daten=1340.01;9;9;9;17.5;2.5;45;80;0;0;0.3;2;0;5;ok"));
    netz_lauf w(server.link());
    ASSERT_TRUE(w.bis(33));
    automat& a = *w.a;
    EXPECT_NE(a.depot.lesen(), 0.3) << "the mask leaves its rounding error in the held value";
    for (int i = 0; i < 3; ++i) a.coins.aendern(10);  // three payouts of 10 cents
    a.uhr(5'000'000);
    w.warten_und_zustellen();
    const auto anfragen = server.anfragen();
    ASSERT_EQ(anfragen.size(), 2u);
    const auto& gesendet = anfragen[1];
    const std::pair<const char*, const char*> soll[] = {
        {"coins", "1370.01"}, {"d1", "17.5"}, {"d4", "2.5"}, {"d7", "0.3"}, {"d3", "45"}, {"d8", "2"}};
    for (const auto& [name, wert] : soll) {
        ASSERT_EQ(gesendet.count(name), 1u) << name;
        EXPECT_EQ(gesendet.find(name)->second, wert) << name;
    }
}

}  // namespace
}  // namespace glimmo
