// Fuzz target: any body as the reply of a load request of a web edition, handed
// to the machine as the host hands it a finished request.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "fuzz/pruefung.h"
#include "machine/automat.h"
#include "machine/server.h"
#include "platform/kopflos/kopflos.h"
#include "tests/feldstand.h"

namespace glimmo {
namespace {

using fuzz::pruefe;

// A real field that takes an integer: a whole number within 32 bits.
bool ganze_zahl(double x) {
    return std::trunc(x) == x && x >= std::numeric_limits<int32_t>::min() &&
           x <= std::numeric_limits<int32_t>::max();
}

struct maschine {
    kopflos::geraete g;
    automat a{g.plattform_()};
};

}  // namespace
}  // namespace glimmo

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    using namespace glimmo;
    const std::string koerper(reinterpret_cast<const char*>(daten), groesse);

    static maschine m;
    automat& a = m.a;
    a.grundwerte();
    a.io = 0;
    a.ok_2 = "alt";  // a status from an earlier reply
    const feldstand vorher = stand_von(a);

    // The reply of the one load attempt in flight.
    constexpr int32_t anfrage = 7;
    a.server.laden.assign({anfrage});
    a.http_fertig(http_antwort{anfrage, true, koerper});
    pruefe(a.server.laden.empty(), "an answered attempt is no longer in flight");
    const feldstand nachher = stand_von(a);

    for (std::string_view n : verschiedene_felder(vorher, nachher))
        pruefe(finde_feld(n)->lade_position >= 0, "a load reply sets only the fields it carries");
    fuzz::pruefe_endlich(a);
    for (const feld_eintrag* f : geladene_felder) {
        const auto* d = f ? std::get_if<double automat::*>(&f->feld) : nullptr;
        if (d && f->lade_ganz) pruefe(ganze_zahl(a.**d), "a field loaded whole holds an integer");
    }
    pruefe(a.ok_2.find(';') == std::string::npos, "the status is one field");
    pruefe(!a.ok_2.empty(), "an empty status field leaves the status as it was");
    if (koerper.find("daten") == std::string::npos && koerper.find('%') == std::string::npos)
        pruefe(nachher == vorher, "a reply without \"daten\" changes nothing");

    // The same reply once more changes nothing further.
    handleLoadSuccessful(a, koerper);
    pruefe(stand_von(a) == nachher, "a reply applied twice gives what it gave once");
    return 0;
}
