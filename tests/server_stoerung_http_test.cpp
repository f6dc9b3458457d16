// The web exchange over libcurl when the game-data server fails, against a real
// HTTP server on 127.0.0.1: refused, too slow, an error status, a reply cut
// short, a reply beyond the size limit, garbage. A failed request halts with the
// network error, garbage is retried until the load gives up, and no reply is
// ever taken in part: the fields are compared as a whole.
#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "machine/automat.h"
#include "machine/server.h"
#include "platform/http_curl.h"
#include "platform/kopflos/kopflos.h"
#include "tests/feldstand.h"
#include "tests/freier_port.h"

namespace glimmo {
namespace {

constexpr const char* pfad = "/glimmo/glimmo3.php";
// A complete reply: were any part of it taken, the fields would show it.
const std::string volle_antwort = "daten=1234;9;9;9;17;3;45;80;1;1;7;2;0;5;ok";
// The request time-out of these runs; the slow server answers well after it.
constexpr int32_t zeitlimit_ms = 150;
constexpr auto langsam = std::chrono::milliseconds(600);

using antwort_fn = std::function<void(const httplib::Request&, httplib::Response&)>;

// The game-data script stand-in: answers the n-th request (from 0) by antwort(n).
class stoer_server {
public:
    explicit stoer_server(std::function<antwort_fn(int)> antwort) : antwort_(std::move(antwort)) {
        server_.Get(pfad, [this](const httplib::Request& req, httplib::Response& res) {
            antwort_(anfragen_++)(req, res);
        });
        server_.set_tcp_nodelay(true);
        port_ = server_.bind_to_any_port("127.0.0.1");
        faden_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 500 && !server_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ~stoer_server() {
        server_.stop();
        faden_.join();
    }
    std::string link() const { return "http://127.0.0.1:" + std::to_string(port_) + pfad; }
    int anfragen() const { return anfragen_; }

private:
    std::function<antwort_fn(int)> antwort_;
    httplib::Server server_;
    int port_ = -1;
    std::atomic<int> anfragen_ = 0;
    std::thread faden_;
};

antwort_fn antwortet(std::string koerper, int status = 200) {
    return [koerper = std::move(koerper), status](const httplib::Request&, httplib::Response& res) {
        res.status = status;
        res.set_content(koerper, "application/x-www-form-urlencoded");
    };
}

std::function<antwort_fn(int)> immer(antwort_fn f) {
    return [f = std::move(f)](int) { return f; };
}

// A web edition on libcurl; a request's result reaches the machine right
// after the tick that sent it, unless a test holds it back.
struct web_lauf {
    kopflos::geraete g;
    http_curl http;
    automat a;

    explicit web_lauf(const std::string& link)
        : http(http_curl::optionen{zeitlimit_ms, 4}), a(plattform{g.ton, g.zufall, g.speicher_, http, g.host}) {
        a.takt();
        a.io = 0;
        a.link = link;
    }
    void zustellen() {
        EXPECT_TRUE(http.warte(5000)) << "a request still runs";
        http_antwort r;
        while (http.abholen(r)) a.http_fertig(r);
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            a.takt();
            if (http.offen() > 0) zustellen();
        }
    }
    // Ticks on to the tick that sends the first load request; its result stays out.
    void bis_zur_anfrage() {
        for (int i = 0; i < 20 && a.takt() != 9; ++i) {
        }
        ASSERT_EQ(a.schritt(), 9);
    }
    std::string text_laden() const { return a.bilder().text(a.server.text_laden); }
    bool fehlerfenster() const { return a.bilder().gezeigt(a.face.fenster_fehler); }
};

// A request that ends without a reply the machine can take: the loading window
// reports the server missing, the machine halts at the request's step, and no
// field differs from the state before the result came.
TEST(server_stoerung, ein_fehlgeschlagener_abruf_haelt_und_laesst_jedes_feld) {
    struct fall {
        const char* name;
        antwort_fn antwort;  // empty: nothing listens on the port
    };
    const std::vector<fall> faelle = {
        {"verweigert", {}},
        {"langsamer_als_das_zeitlimit",
         [](const httplib::Request& req, httplib::Response& res) {
             std::this_thread::sleep_for(langsam);
             antwortet(volle_antwort)(req, res);
         }},
        {"status_500_mit_voller_antwort", antwortet(volle_antwort, 500)},
        {"mitten_im_koerper_abgebrochen",
         [](const httplib::Request&, httplib::Response& res) {
             res.set_content_provider(volle_antwort.size(), "application/x-www-form-urlencoded",
                                      [](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write(volle_antwort.data(), volle_antwort.size() / 2);
                                          return false;  // the connection closes mid-body
                                      });
         }},
        {"ueber_der_groessengrenze",
         antwortet(volle_antwort + "&rest=" + std::string(2 << 20, 'x'))},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::unique_ptr<stoer_server> server;
        std::string link = "http://127.0.0.1:" + std::to_string(freier_port()) + pfad;
        if (f.antwort) {
            server = std::make_unique<stoer_server>(immer(f.antwort));
            link = server->link();
        }
        web_lauf w(link);
        w.bis_zur_anfrage();
        const feldstand vorher = stand_von(w.a);
        w.zustellen();
        w.ticks(30);
        EXPECT_TRUE(w.a.angehalten());
        EXPECT_EQ(w.a.schritt(), 9);
        EXPECT_EQ(w.text_laden(), text_server_fehlt);
        EXPECT_FALSE(w.fehlerfenster());
        EXPECT_EQ(namen_text(verschiedene_felder(vorher, stand_von(w.a))), "");
        if (server) {
            EXPECT_EQ(server->anfragen(), 1);
        }
    }
}

// What the machine holds once the load has given up on `server`.
struct aufgegeben {
    feldstand stand;
    int anfragen;
};

aufgegeben bis_zur_aufgabe(stoer_server& server) {
    web_lauf w(server.link());
    w.ticks(400);
    EXPECT_TRUE(w.a.angehalten());
    EXPECT_EQ(w.a.schritt(), 15);
    EXPECT_TRUE(w.fehlerfenster());
    EXPECT_EQ(w.a.bilder().text(w.a.server.text_fehler), text_laden_fehlgeschlagen);
    return {stand_von(w.a), server.anfragen()};
}

// A reply that carries nothing the machine can read is a reply all the same:
// the load asks again, gives up after the 41st check, and ends in exactly the
// state of a server that answered nothing at all.
TEST(server_stoerung, muell_wird_wiederholt_bis_zur_aufgabe_und_setzt_nichts) {
    stoer_server leer_server(immer(antwortet("")));
    const aufgegeben leer = bis_zur_aufgabe(leer_server);
    EXPECT_EQ(leer.anfragen, 41);

    const std::vector<std::string> muell = {
        std::string("\0\x01\xff\xfe\x80\x7f" "daten\0=1;2", 16),
        "<html><body><h1>Internal Server Error</h1></body></html>",
        "daten",
        "DATEN=1234;9;9;9;17",
        "daten=x;1,5;0x10;nan;inf;-inf;1e999; 7;7 ;+7;%zz;..;-;e5",
        "daten=%;%%;%3;%G0;%00",
        "&&==&daten&daten=",
        "{\"daten\": \"1234;9;9\"}",
    };
    for (const std::string& koerper : muell) {
        SCOPED_TRACE(koerper);
        stoer_server server(immer(antwortet(koerper)));
        const aufgegeben ende = bis_zur_aufgabe(server);
        EXPECT_EQ(ende.anfragen, 41);
        EXPECT_EQ(namen_text(verschiedene_felder(leer.stand, ende.stand, {"link"})), "");
    }
}

// After garbage the next attempt's complete reply is taken whole: start-up goes
// on, and the fields are those of a first reply that was complete, less the
// count of failed checks.
TEST(server_stoerung, nach_muell_gilt_die_naechste_volle_antwort_ganz) {
    auto bis_zum_leerlauf = [](stoer_server& server) {
        web_lauf w(server.link());
        for (int i = 0; i < 400 && w.a.schritt() != 32; ++i) w.ticks(1);
        EXPECT_EQ(w.a.schritt(), 32);
        return std::pair{stand_von(w.a), int32_t{w.a.fehler_laden}};
    };
    stoer_server sofort(immer(antwortet(volle_antwort)));
    stoer_server spaeter([](int n) { return n < 3 ? antwortet("<html>busy</html>") : antwortet(volle_antwort); });
    const auto [erwartet, keine_fehler] = bis_zum_leerlauf(sofort);
    const auto [ende, fehler] = bis_zum_leerlauf(spaeter);
    EXPECT_EQ(spaeter.anfragen(), 4);
    EXPECT_EQ(keine_fehler, 0);
    EXPECT_EQ(fehler, 3);
    EXPECT_EQ(namen_text(verschiedene_felder(erwartet, ende, {"link", "fehler_laden"})), "");
}

}  // namespace
}  // namespace glimmo
