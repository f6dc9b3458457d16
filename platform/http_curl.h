// HTTP GET over libcurl's multi interface for the web editions. Requests run
// while the host polls between ticks: no call blocks (except warte(), which a
// host calls only to wait on purpose) and no thread touches the machine.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "kernel/schnittstellen.h"

namespace glimmo {

class http_curl final : public http_dienst {
public:
    struct optionen {
        int32_t zeitlimit_ms = 10000;        // a request not done by then fails
        int32_t verbindungen_pro_host = 4;   // more requests wait for a free one
    };

    http_curl();
    explicit http_curl(optionen o);
    ~http_curl() override;
    http_curl(const http_curl&) = delete;
    http_curl& operator=(const http_curl&) = delete;

    // Starts a GET of `url` with the variables percent-encoded as its query.
    int32_t sende(const std::string& url, const variablen& vars) override;
    // Moves every transfer on, then hands out one finished request.
    bool abholen(http_antwort& antwort) override;

    // Requests sent and not yet handed out.
    size_t offen() const;
    // Waits on the wall clock, at most `ms`, until every request sent has
    // finished (they are then ready for abholen). False when some still run.
    bool warte(int32_t ms);

private:
    struct innen;
    std::unique_ptr<innen> d_;
};

}  // namespace glimmo
