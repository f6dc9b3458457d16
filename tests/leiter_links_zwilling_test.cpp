// Every step of the left ladder against its twin on the right ladder, 659 or 660
// steps lower: from the same state in each side's terms both do the same, but for
// the differences the left ladder has by its rows, which a table names.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "ladders/sektion.h"
#include "machine/automat.h"
#include "machine/feldliste.h"
#include "machine/gesicht.h"
#include "platform/kopflos/kopflos.h"
#include "tests/anlauf.h"

namespace glimmo::test {
namespace {

// A left section and its right twin: the same shape, the left's codes and the right's.
struct paar {
    form gestalt;
    int32_t links, rechts;  // base steps
    int32_t stufen;
    std::array<double, 4> codes_links, codes_rechts;
    double marke;
    double fall_links, fall_rechts;  // jumbo: the code a loss at the lowest step falls to
};

const paar paare[] = {
    {form::cent, 765, 106, 4, {30, 60, 120, 200}, {20, 40, 80, 160}, 1, 0, 0},
    {form::sonderspiele, 913, 253, 4, {400, 800, 1600, 3200}, {300, 600, 1200, 2400}, 2, 0, 0},
    {form::jumbo, 1071, 411, 2, {30001, 60001, 0, 0}, {20001, 40001, 0, 0}, 3, 400, 300},
};

int32_t laenge(const paar& p) { return static_cast<int32_t>(lage_von(p.gestalt).size()); }

// A right step code in left terms; any other value stays.
double code_nach_links(double code) {
    for (const paar& p : paare) {
        for (int32_t i = 0; i < p.stufen; ++i)
            if (code == p.codes_rechts[static_cast<size_t>(i)]) return p.codes_links[static_cast<size_t>(i)];
        if (p.fall_rechts != 0 && code == p.fall_rechts) return p.fall_links;
    }
    return code;
}

// A prize a right take counts out (special games in ris, jumbo games in
// sonderspiele_vorgabe) in left terms; any other count stays.
double preis_nach_links(std::string_view feld, double n) {
    constexpr std::pair<double, double> ris[] = {{3, 4}, {6, 8}, {12, 16}, {24, 32}};
    constexpr std::pair<double, double> jumbo[] = {{20, 30}, {40, 60}};
    for (const auto& [r, l] : feld == "ris" ? std::span<const std::pair<double, double>>(ris)
                                            : std::span<const std::pair<double, double>>(jumbo))
        if (n == r) return l;
    return n;
}

// A right step in left terms: steps of the right ladder move to their twins.
int32_t schritt_nach_links(int32_t r) {
    for (const paar& p : paare)
        if (r >= p.rechts && r < p.rechts + laenge(p)) return r - p.rechts + p.links;
    return r;
}

// A lamp's twin on the other side: the two ladders and the side buttons trade
// places; any other lamp is its own twin.
gesicht_feld zwillingslampe(gesicht_feld m) {
    for (size_t i = 0; i < std::size(gewinnleiter_links); ++i) {
        if (gewinnleiter_links[i] == m) return gewinnleiter_rechts[i];
        if (gewinnleiter_rechts[i] == m) return gewinnleiter_links[i];
    }
    constexpr std::pair<gesicht_feld, gesicht_feld> knoepfe[] = {
        {&gesicht::knopf_green_links_on, &gesicht::knopf_green_rechts_on},
        {&gesicht::knopf_rot_links_on, &gesicht::knopf_rot_rechts_on},
        {&gesicht::knopf_start_links_on, &gesicht::knopf_start_rechts_on}};
    for (const auto& [l, r] : knoepfe) {
        if (l == m) return r;
        if (r == m) return l;
    }
    return m;
}

// The random value that draws z (1 to 101) as a prize draw.
double zieht_zahl(int32_t z) { return z <= 1 ? 0.0 : (z - 1.4) / 100; }

// The name of a lamp's lit twin, for messages.
std::string lampen_name(gesicht_feld twin) {
    for (const gesicht_block& b : gesicht_bloecke())
        for (const gesicht_teil& t : b.teile)
            if (t.twin == twin) return std::string(t.name) + "_on";
    return "?";
}

// What one tick feeds a step: the pending code and the requests it may read.
struct eingabe {
    double code = 0;  // in left terms
    int32_t gewonnen = 0, nehmen = 0;
    double knopf = 0;  // ausspielung_knopf
    int32_t zaehler = 0, vorwahl = 0, manuell = 0;
    int32_t leiter = 1;
    double jackpot = 0;
    int32_t abstoppen = 0;
    int32_t ziehung = 0;  // the number a draw draws
};

void PrintTo(const eingabe& e, std::ostream* os) {
    *os << "code " << e.code << " won " << e.gewonnen << " take " << e.nehmen << " start "
        << e.knopf << " counter " << e.zaehler << " preset " << e.vorwahl << " by hand "
        << e.manuell << " route " << e.leiter << " jackpot " << e.jackpot << " light stop "
        << e.abstoppen << " draw " << e.ziehung;
}

// The codes a step of role r can meet (its dispatch expects no other).
std::vector<double> codes_fuer(const paar& p, rolle r) {
    std::vector<double> stufen(p.codes_links.begin(), p.codes_links.begin() + p.stufen);
    auto mit_marke = [&](std::vector<double> v) {
        v.push_back(p.marke);
        return v;
    };
    const bool cent = p.gestalt == form::cent, jumbo = p.gestalt == form::jumbo;
    switch (r) {
        case rolle::auftakt:
        case rolle::auftakt_blink:
        case rolle::scharf:
        case rolle::licht:
        case rolle::licht_aus: return {p.marke};
        case rolle::musik: return cent ? stufen : std::vector<double>{p.marke};
        case rolle::ziehung: return {0};
        case rolle::ziehung_blink:
        case rolle::einstieg: return mit_marke(stufen);
        case rolle::aufstieg: return jumbo ? mit_marke(stufen) : stufen;
        case rolle::aufstieg_blink:
        case rolle::aufstieg_ende: return mit_marke({stufen.begin() + 1, stufen.end()});
        case rolle::abstieg_blink:
        case rolle::abstieg_ende: return {p.fall_links, stufen[0]};
        case rolle::zahlung_anzeige:  // the cent rest bar also on a rest of 0 and 10
            if (cent) stufen.insert(stufen.end(), {0, 10});
            return stufen;
        case rolle::zahlung_schleife:
        case rolle::zahlung_schluss:
        case rolle::zahlung_ende: return cent ? std::vector<double>{0, 10} : stufen;
        default: return stufen;
    }
}

std::vector<eingabe> eingaben_fuer(const paar& p, rolle r) {
    std::vector<eingabe> v;
    if (r == rolle::ziehung) {
        for (int32_t z : {1, 40, 41, 70, 71, 80, 81, 90, 91, 95, 96, 97, 98, 99, 101})
            v.push_back({.ziehung = z});
        return v;
    }
    for (double c : codes_fuer(p, r)) {
        // the requests a poll reads, alone and together
        for (int32_t g : {0, 1, 2})
            for (int32_t n : {0, 1})
                for (double k : {0.0, 1.0}) v.push_back({.code = c, .gewonnen = g, .nehmen = n, .knopf = k});
        v.push_back({.code = c, .leiter = 0});
        v.push_back({.code = c, .jackpot = 2});
        v.push_back({.code = c, .abstoppen = 1});
        if (r == rolle::zaehler)
            for (int32_t z : {0, 2, 3, 11})
                for (int32_t w = 0; w <= 9; ++w)
                    for (int32_t m : {0, 1}) v.push_back({.code = c, .zaehler = z, .vorwahl = w, .manuell = m});
    }
    return v;
}

// A difference of a left step from its twin that the left ladder has by its row.
enum class aspekt { ton, feld, lampe, weiter };

struct abweichung {
    int32_t schritt;
    aspekt was;
    std::string_view feld;     // aspekt::feld: the field
    gesicht_feld lampe;        // aspekt::lampe: the lamp; nullptr: any lamp
    std::string_view links;    // what the left step gives; empty: a test of its own checks it
    const char* grund;
};

constexpr gesicht_feld gruen = &gesicht::panel_green_links_on;

const abweichung abweichungen[] = {
    {765, aspekt::ton, {}, nullptr, "play=ausspielung_start_links", "the left intro's own sound"},
    {853, aspekt::feld, "risiko_level", nullptr, "1", "the left cent set-up sets the rung to 1"},
    {1006, aspekt::feld, "risiko_vorgabe", nullptr, {}, "the draw's thresholds 40, 90, 95, 98"},
    {1006, aspekt::lampe, {}, nullptr, {}, "the lamp those thresholds draw"},
    {1065, aspekt::feld, "depot", nullptr, "7", "no depot on the left"},
    {1142, aspekt::lampe, {}, gruen, "0", "the all-off step darkens the panel"},
    {1154, aspekt::weiter, {}, nullptr, "1183", "a drawn top lamp passes the won step"},
    {1205, aspekt::weiter, {}, nullptr, "1017", "the fall to 4 games runs their set-up"},
    {1210, aspekt::lampe, {}, gruen, "0", "the take leaves the panel as it is"},
    {1212, aspekt::lampe, {}, gruen, "0", "the take blink leaves the panel"},
    {1214, aspekt::lampe, {}, gruen, "0", "the take blink leaves the panel"},
    {1216, aspekt::lampe, {}, gruen, "0", "the take blink leaves the panel"},
    {1217, aspekt::feld, "depot", nullptr, "7", "no depot on the left"},
    {1218, aspekt::lampe, {}, gruen, "0", "the payout's start leaves the panel"},
};

using feldwert =
    std::variant<ganz, double, maskiert, std::string, std::optional<std::string>, streifen>;

// Two machines in step: one runs a left step, the other its right twin, from the
// same state in each one's terms.
class zwilling : public ::testing::Test {
protected:
    kopflos::geraete gl, gr;
    automat links{gl.plattform_()}, rechts{gr.plattform_()};
    std::vector<feldwert> grund_l, grund_r;
    std::vector<const feld_eintrag*> gegenstueck;  // per field: the right machine's field it matches
    size_t ton_l = 0, ton_r = 0;
    std::vector<int32_t> treffer = std::vector<int32_t>(std::size(abweichungen));
    int32_t fehler = 0;

    static std::vector<feldwert> sichere(const automat& a) {
        std::vector<feldwert> w;
        for (const feld_eintrag& f : feldliste())
            std::visit([&](auto m) {
                using T = std::remove_cvref_t<decltype(a.*m)>;
                w.emplace_back(std::in_place_type<T>, a.*m);
            }, f.feld);
        return w;
    }
    static void stelle_her(automat& a, const std::vector<feldwert>& w) {
        size_t i = 0;
        for (const feld_eintrag& f : feldliste())
            std::visit([&](auto m) {
                using T = std::remove_cvref_t<decltype(a.*m)>;
                a.*m = std::get<T>(w[i++]);
            }, f.feld);
    }

    void SetUp() override {
        ASSERT_TRUE(bis_leerlauf(gl, links)) << "start-up reaches the idle loop";
        ASSERT_TRUE(bis_leerlauf(gr, rechts));
        grund_l = sichere(links);
        grund_r = sichere(rechts);
        for (const feld_eintrag& f : feldliste()) {
            std::string_view name = f.name;
            if (name == "risiko_automatik_links") name = "risiko_automatik_rechts";
            else if (name == "risiko_automatik_rechts") name = "risiko_automatik_links";
            gegenstueck.push_back(finde_feld(name));
        }
    }

    // The state before the step, in the terms of the side.
    void stelle(automat& a, kopflos::geraete& g, const std::vector<feldwert>& grund,
                const paar& p, const eingabe& e, bool linke_seite, bool lampen_an) {
        stelle_her(a, grund);
        const auto& codes = linke_seite ? p.codes_links : p.codes_rechts;
        double code = e.code;
        if (!linke_seite)
            for (int32_t i = 0; i < p.stufen; ++i)
                if (code == p.codes_links[static_cast<size_t>(i)]) code = codes[static_cast<size_t>(i)];
        if (!linke_seite && p.fall_links != 0 && code == p.fall_links) code = p.fall_rechts;
        a.risiko_vorgabe = code;
        a.risiko_level = 0;
        for (int32_t i = 0; i < p.stufen; ++i)
            if (code == codes[static_cast<size_t>(i)]) a.risiko_level = i + 1;
        a.risiko_gewonnen = e.gewonnen;
        a.risiko_nehmen = e.nehmen;
        a.ausspielung_knopf = e.knopf;
        a.counter = e.zaehler;
        a.riskieren = 1;  // left from an earlier cycle
        (linke_seite ? a.risiko_automatik_links : a.risiko_automatik_rechts) = e.vorwahl;
        a.risiko_manuell = e.manuell;
        a.risikoleiter = e.leiter;
        a.jackpot = e.jackpot;
        a.risikoleiter_abstoppen = e.abstoppen;
        a.button_stop = 1;
        a.button_risiko = 1;
        a.ris = 2;
        a.sonderspiele_vorgabe = 2;
        a.sonderspiele.setzen(5);
        a.depot.setzen(7);
        a.pot_line_1 = 3;
        a.pot_line_2 = 4;
        a.pot_line_3 = 5;
        a.start_game = 2;
        a.schlaufe_risiko_automatik = 0;
        a.licht_sonder = 0;
        for (gesicht_feld m : alle_lampen) lampe(a, m, lampen_an);
        if (e.ziehung != 0) g.zufall.einreihen(zieht_zahl(e.ziehung));
    }

    static std::string ton_text(const kopflos::geraete& g, size_t ab) {
        std::string s;
        for (const std::string& t : kopflos::ton_texte(g.ton.ereignisse, ab)) (s += t) += ' ';
        if (!s.empty()) s.pop_back();
        return s;
    }

    // A mismatch: expected when the table names it, a fault otherwise.
    void weicht_ab(int32_t n, const eingabe& e, aspekt was, std::string_view feld,
                   gesicht_feld lampe_, const std::string& l, const std::string& r,
                   const std::string& wo) {
        for (size_t i = 0; i < std::size(abweichungen); ++i) {
            const abweichung& d = abweichungen[i];
            if (d.schritt != n || d.was != was) continue;
            if (was == aspekt::feld && d.feld != feld) continue;
            if (was == aspekt::lampe && d.lampe && d.lampe != lampe_) continue;
            ++treffer[i];
            if (!d.links.empty() && d.links != l && ++fehler <= 30)
                ADD_FAILURE() << "step " << n << " (" << d.grund << "), " << wo << ": left " << l
                              << ", expected " << d.links << "; " << ::testing::PrintToString(e);
            return;
        }
        if (++fehler <= 30)
            ADD_FAILURE() << "step " << n << " differs from its twin in " << wo << ": left " << l
                          << ", right " << r << "; " << ::testing::PrintToString(e);
    }

    void vergleiche(const paar& p, int32_t n, int32_t r, const eingabe& e, bool lampen_an) {
        stelle(links, gl, grund_l, p, e, true, lampen_an);
        stelle(rechts, gr, grund_r, p, e, false, lampen_an);
        ton_l = gl.ton.ereignisse.size();
        ton_r = gr.ton.ereignisse.size();
        links.springe(n);
        rechts.springe(r);
        ASSERT_EQ(links.takt(), n);
        ASSERT_EQ(rechts.takt(), r);

        const std::string tl = ton_text(gl, ton_l), tr = ton_text(gr, ton_r);
        if (tl != tr) weicht_ab(n, e, aspekt::ton, {}, nullptr, tl, tr, "its sounds");
        size_t i = 0;
        for (const feld_eintrag& f : feldliste()) {
            const std::string l = feld_text(links, f);
            std::string rt = feld_text(rechts, *gegenstueck[i++]);
            if (f.name == "risiko_vorgabe") rt = zahl_text(code_nach_links(rechts.risiko_vorgabe));
            if (f.name == "ris") rt = zahl_text(preis_nach_links(f.name, rechts.ris));
            if (f.name == "sonderspiele_vorgabe")
                rt = zahl_text(preis_nach_links(f.name, rechts.sonderspiele_vorgabe));
            if (l != rt) weicht_ab(n, e, aspekt::feld, f.name, nullptr, l, rt, std::string(f.name));
        }
        // While the win light show runs it owns the ladder and pot lamps, in
        // patterns of its own that differ by side.
        const bool lichtspiel = links.lichtspiel_win == 1 && rechts.lichtspiel_win == 1;
        for (gesicht_feld m : alle_lampen) {
            if (lichtspiel && (std::ranges::find(leiterlampen, m) != std::end(leiterlampen) ||
                               std::ranges::find(potlampen, m) != std::end(potlampen)))
                continue;
            const bool l = lampe_an(links, m), rt = lampe_an(rechts, zwillingslampe(m));
            if (l != rt)
                weicht_ab(n, e, aspekt::lampe, {}, m, l ? "1" : "0", rt ? "1" : "0",
                          lampen_name(m) + (lampen_an ? " (all lit before)" : " (all dark before)"));
        }
        // Where each goes on: the step entered next.
        const int32_t wl = links.takt(), wr = schritt_nach_links(rechts.takt());
        if (wl != wr)
            weicht_ab(n, e, aspekt::weiter, {}, nullptr, std::to_string(wl), std::to_string(wr),
                      "the step it goes on at");
    }
};

TEST_F(zwilling, jeder_linke_schritt_tut_was_sein_rechter_zwilling_tut) {
    const schritt_tabelle& t = die_schritt_tabelle();
    for (const paar& p : paare) {
        const std::span<const schritt_rolle> lage = lage_von(p.gestalt);
        for (int32_t o = 0; o < laenge(p); ++o) {
            const int32_t n = p.links + o, r = p.rechts + o;
            EXPECT_EQ(t[static_cast<size_t>(n)] == nullptr, t[static_cast<size_t>(r)] == nullptr)
                << "step " << n << " and its twin " << r << " wait alike";
            if (lage[static_cast<size_t>(o)].r == rolle::warten) continue;
            // Each code with no request on both lamp states, every other input on one:
            // all dark shows each lamp a step lights, all lit each lamp it darkens.
            const std::vector<eingabe> eingaben = eingaben_fuer(p, lage[static_cast<size_t>(o)].r);
            for (size_t i = 0; i < eingaben.size(); ++i) {
                const bool erste = i == 0 || eingaben[i].code != eingaben[i - 1].code;
                vergleiche(p, n, r, eingaben[i], i % 2 == 1);
                if (erste) vergleiche(p, n, r, eingaben[i], i % 2 == 0);
            }
        }
    }
    EXPECT_EQ(t[912], nullptr) << "the step after the cent section waits, never entered";
    for (size_t i = 0; i < std::size(abweichungen); ++i)
        EXPECT_GT(treffer[i], 0) << "the difference at step " << abweichungen[i].schritt << " ("
                                 << abweichungen[i].grund << ") never showed";
}

}  // namespace
}  // namespace glimmo::test
