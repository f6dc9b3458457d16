// The scene's draw order against a plain row of objects, over long runs of
// making, moving and removing.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "kernel/szene.h"

namespace glimmo {
namespace {

// The order as a plain row: a new object on top, a move takes it out and puts
// it in at the clamped position, a removal takes it out.
struct reihe_modell {
    std::vector<bild_nr> folge;
    void erzeuge(bild_nr nr) { folge.push_back(nr); }
    void entferne(bild_nr nr) { folge.erase(std::find(folge.begin(), folge.end(), nr)); }
    void einfuegen(bild_nr nr, size_t tiefe) {
        entferne(nr);
        folge.insert(folge.begin() + static_cast<std::ptrdiff_t>(std::min(tiefe, folge.size())), nr);
    }
};

void vergleiche(const szene& s, const reihe_modell& m, size_t objekte, int schritt) {
    ASSERT_EQ(s.zeichenfolge(), m.folge) << "after operation " << schritt;
    std::vector<int32_t> tiefe(objekte, -1);
    for (size_t i = 0; i < m.folge.size(); ++i) tiefe[static_cast<size_t>(m.folge[i])] = static_cast<int32_t>(i);
    for (size_t nr = 0; nr < objekte; ++nr)
        ASSERT_EQ(s.tiefe(static_cast<bild_nr>(nr)), tiefe[nr]) << "object " << nr << ", operation " << schritt;
}

struct lauf_fall {
    const char* name;
    int wachsen, entfernen, bewegen;  // weights of the operations
    int operationen;
};

void PrintTo(const lauf_fall& f, std::ostream* os) { *os << f.name; }

class zeichenfolge : public ::testing::TestWithParam<lauf_fall> {};

TEST_P(zeichenfolge, wie_eine_einfache_reihe) {
    const lauf_fall& f = GetParam();
    std::mt19937 zufall(7);
    szene s;
    reihe_modell m;
    size_t objekte = 0;
    std::discrete_distribution<int> art({double(f.wachsen), double(f.entfernen), double(f.bewegen)});
    for (int i = 0; i < f.operationen; ++i) {
        const int a = m.folge.empty() ? 0 : art(zufall);
        if (a == 0) {
            const bild_nr nr = s.erzeuge(0);
            objekte = std::max(objekte, static_cast<size_t>(nr) + 1);
            m.erzeuge(nr);
        } else {
            const bild_nr nr = m.folge[zufall() % m.folge.size()];
            if (a == 1) {
                s.entferne(nr);
                m.entferne(nr);
            } else {
                const size_t tiefe = zufall() % (m.folge.size() + 8);  // past the top too
                s.einfuegen(nr, tiefe);
                m.einfuegen(nr, tiefe);
            }
        }
        if (i % 97 == 0 || i + 1 == f.operationen) vergleiche(s, m, objekte, i);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

const lauf_fall lauf_faelle[] = {
    {"waechst_auf_ueber_tausend", 6, 1, 3, 6000},
    {"bleibt_gleich_gross_und_bewegt", 3, 3, 4, 20000},
    {"leert_sich_und_waechst_wieder", 1, 3, 1, 4000},
};

INSTANTIATE_TEST_SUITE_P(szene, zeichenfolge, ::testing::ValuesIn(lauf_faelle),
                         [](const auto& info) { return std::string(info.param.name); });

// The moves the reels make on every tick of a spin: a band above a low picture
// taken out, made anew on top and each put back right above that picture.
TEST(zeichenfolge_walze, band_ueber_dem_boden_neu) {
    szene s;
    reihe_modell m;
    for (int i = 0; i < 900; ++i) m.erzeuge(s.erzeuge(0));
    const bild_nr boden = m.folge[10];
    std::vector<bild_nr> band;
    for (int tick = 0; tick < 200; ++tick) {
        for (bild_nr nr : band) {
            s.entferne(nr);
            m.entferne(nr);
        }
        band.clear();
        const auto unten = static_cast<size_t>(s.tiefe(boden) + 1);
        for (size_t b = 0; b < 5; ++b) {
            const bild_nr nr = s.erzeuge(1);
            m.erzeuge(nr);
            s.einfuegen(nr, unten + b);
            m.einfuegen(nr, unten + b);
            band.push_back(nr);
        }
    }
    vergleiche(s, m, 905, 200);
}

}  // namespace
}  // namespace glimmo
