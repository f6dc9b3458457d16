/*
 * Runs HTTP GET requests side by side on one curl multi handle, in the caller's thread. sende
 * builds the address, hands the transfer to curl and returns an id; pumpe moves the transfers on,
 * and beende turns one that has ended into an entry of the finished queue, which abholen empties.
 * A request that could not start joins the same queue as failed, so its id is answered too.
 * Transfers advance only inside abholen and warte.
 */
#include "platform/http_curl.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <vector>

namespace glimmo {

namespace {

// A reply is a few hundred bytes; a body beyond this fails the request.
constexpr size_t groesster_koerper = 1 << 20;

// Once per process, before the first handle.
void curl_bereit() {
    static const bool bereit = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)bereit;
}

// `text` percent-encoded: everything but letters, digits and "-._~".
std::string kodiert(CURL* easy, const std::string& text) {
    // The escaped text is curl's own allocation and goes back through curl_free once copied.
    char* k = curl_easy_escape(easy, text.data(), static_cast<int>(text.size()));
    if (!k) return {};
    std::string aus(k);
    curl_free(k);
    return aus;
}

}  // namespace

struct http_curl::innen {
    struct anfrage {
        int32_t id;
        CURL* easy;
        std::string adresse;
        std::string koerper;
    };

    optionen opt;
    CURLM* multi = nullptr;
    int32_t letzte_id = 0;
    // Held by pointer because curl keeps each anfrage's address as its write target: growing or
    // erasing the vector must not move one.
    std::vector<std::unique_ptr<anfrage>> laufend;
    std::deque<http_antwort> fertig;

    // Gets a body piece by piece; a return other than n makes curl end the transfer with an error,
    // which comes out as ok = false.
    static size_t schreibe(char* daten, size_t groesse, size_t anzahl, void* ziel) {
        auto* a = static_cast<anfrage*>(ziel);
        const size_t n = groesse * anzahl;
        if (a->koerper.size() + n > groesster_koerper) return 0;  // aborts the transfer
        a->koerper.append(daten, n);
        return n;
    }

    // The status is read while the easy handle still exists, and the body is moved out before
    // erase frees the anfrage. A failed request gets an empty body, even if a 404 came with text.
    void beende(CURL* easy, CURLcode ergebnis) {
        const auto it = std::find_if(laufend.begin(), laufend.end(),
                                     [&](const auto& a) { return a->easy == easy; });
        if (it == laufend.end()) return;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // An HTTP error status or a time-out counts as a network error.
        const bool ok = ergebnis == CURLE_OK && status >= 200 && status < 300;
        fertig.push_back({(*it)->id, ok, ok ? std::move((*it)->koerper) : std::string()});
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        laufend.erase(it);
    }

    void pumpe() {
        int aktiv = 0;
        curl_multi_perform(multi, &aktiv);
        int rest = 0;
        // Handle and result are passed by value: the message is no longer valid once beende
        // removes the handle.
        while (CURLMsg* m = curl_multi_info_read(multi, &rest))
            if (m->msg == CURLMSG_DONE) beende(m->easy_handle, m->data.result);
    }
};

http_curl::http_curl() : http_curl(optionen{}) {}

http_curl::http_curl(optionen o) : d_(std::make_unique<innen>()) {
    curl_bereit();
    d_->opt = o;
    d_->multi = curl_multi_init();
    if (d_->multi)
        curl_multi_setopt(d_->multi, CURLMOPT_MAX_HOST_CONNECTIONS,
                          static_cast<long>(o.verbindungen_pro_host));
}

// Requests still running end without a reply. Their write targets outlive the curl handles, as d_
// is freed after this body.
http_curl::~http_curl() {
    for (const auto& a : d_->laufend) {
        curl_multi_remove_handle(d_->multi, a->easy);
        curl_easy_cleanup(a->easy);
    }
    if (d_->multi) curl_multi_cleanup(d_->multi);
}

int32_t http_curl::sende(const std::string& url, const variablen& vars) {
    const int32_t id = ++d_->letzte_id;
    CURL* easy = d_->multi ? curl_easy_init() : nullptr;
    if (!easy) {
        d_->fertig.push_back({id, false, {}});
        return id;
    }
    auto a = std::make_unique<innen::anfrage>(innen::anfrage{id, easy, url, {}});
    // An address that already has a query is continued: "x?a=1" with b = "c d" becomes
    // "x?a=1&b=c%20d".
    char trenner = url.find('?') == std::string::npos ? '?' : '&';
    for (const auto& [name, wert] : vars) {
        a->adresse += trenner;
        a->adresse += kodiert(easy, name);
        a->adresse += '=';
        a->adresse += kodiert(easy, wert);
        trenner = '&';
    }
    curl_easy_setopt(easy, CURLOPT_URL, a->adresse.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(d_->opt.zeitlimit_ms));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &innen::schreibe);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, a.get());
    if (curl_multi_add_handle(d_->multi, easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        d_->fertig.push_back({id, false, {}});
        return id;
    }
    d_->laufend.push_back(std::move(a));
    return id;
}

bool http_curl::abholen(http_antwort& antwort) {
    // Waiting replies are handed out first, without touching the network.
    if (d_->fertig.empty() && !d_->laufend.empty()) d_->pumpe();
    if (d_->fertig.empty()) return false;
    antwort = std::move(d_->fertig.front());
    d_->fertig.pop_front();
    return true;
}

size_t http_curl::offen() const { return d_->laufend.size() + d_->fertig.size(); }

bool http_curl::warte(int32_t ms) {
    using uhr = std::chrono::steady_clock;
    const auto ende = uhr::now() + std::chrono::milliseconds(ms);
    for (;;) {
        d_->pumpe();
        if (d_->laufend.empty()) return true;
        const auto rest =
            std::chrono::duration_cast<std::chrono::milliseconds>(ende - uhr::now()).count();
        // Tested after the pump, so warte(0) still moves the transfers once; a remainder under one
        // millisecond is cut to 0.
        if (rest <= 0) return false;
        curl_multi_poll(d_->multi, nullptr, 0, static_cast<int>(std::min<int64_t>(rest, 100)),
                        nullptr);
    }
}

}  // namespace glimmo
