// Small clips: their own timelines, and the clips the layout puts on the face.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "machine/automat.h"
#include "platform/kopflos/kopflos.h"

namespace glimmo {
namespace {

std::vector<int32_t> protokoll;  // frames whose action ran

void merke(automat&, clip& c) { protokoll.push_back(c.frame()); }
void zurueck_zu_1(automat&, clip& c) { c.springe(1); }
void vor_zu_4(automat&, clip& c) { c.springe(4); }
void halt(automat&, clip& c) { c.halte(); }

constexpr frame_aktion nur_merken[] = {{2, merke}};
constexpr frame_aktion schleife_1_bis_3[] = {{1, merke}, {3, zurueck_zu_1}};
constexpr frame_aktion ueberspringt_2_und_3[] = {{1, vor_zu_4}, {2, merke}, {3, merke}, {5, merke}};
constexpr frame_aktion haelt_auf_3[] = {{3, merke}, {3, halt}, {4, merke}};

struct zeitleisten_fall {
    const char* name;
    int16_t frames;
    clip_programm programm;
    std::vector<int32_t> frame_folge;  // the frame at creation, then after each tick
    std::vector<int32_t> aktionen;     // frames whose action ran, in order
};

void PrintTo(const zeitleisten_fall& f, std::ostream* os) { *os << f.name; }

const zeitleisten_fall zeitleisten_faelle[] = {
    {"ohne_spruenge_immer_wieder_1_bis_F", 4, nur_merken, {1, 2, 3, 4, 1, 2, 3, 4, 1}, {2, 2}},
    {"ein_frame", 1, {}, {1, 1, 1}, {}},
    {"sprung_zurueck_macht_schleife", 6, schleife_1_bis_3, {1, 2, 3, 1, 2, 3, 1}, {1, 1, 1}},
    {"sprung_vor_ueberspringt", 6, ueberspringt_2_und_3, {1, 4, 5, 6, 1, 4, 5}, {5, 5}},
    {"halt_haelt_den_frame", 6, haelt_auf_3, {1, 2, 3, 3, 3, 3}, {3}},
};

class clip_zeitleiste : public ::testing::TestWithParam<zeitleisten_fall> {
protected:
    void SetUp() override { protokoll.clear(); }
    kopflos::geraete g;
    automat a{g.plattform_()};
};

TEST_P(clip_zeitleiste, spielt_ihre_frames) {
    const zeitleisten_fall& f = GetParam();
    clip c(a.bilder().erzeuge(bild_id("freispiel")), f.frames, f.programm);
    // Coming into being: frame 1 and its action at once; then one frame a tick.
    std::vector<int32_t> folge;
    c.weiter();
    c.fuehre_aus(a);
    folge.push_back(c.frame());
    while (folge.size() < f.frame_folge.size()) {
        if (c.weiter() != 0) c.fuehre_aus(a);
        folge.push_back(c.frame());
    }
    EXPECT_EQ(folge, f.frame_folge);
    EXPECT_EQ(protokoll, f.aktionen);
    EXPECT_EQ(c.frames(), f.frames);
}

INSTANTIATE_TEST_SUITE_P(clip, clip_zeitleiste, ::testing::ValuesIn(zeitleisten_faelle),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the loop against clips stepped one by one ------------------------------------------

// What the actions of a run saw: each action's tick, its clip's frame count and
// frame, and the frames of the first and the last clip at that moment.
struct gesehen {
    int64_t takt;
    int32_t frames, frame, erster, letzter;
    bool operator==(const gesehen&) const = default;
};

int64_t takt_jetzt = 0;
std::vector<gesehen>* gesehen_liste = nullptr;
const clip* erster_clip = nullptr;
const clip* letzter_clip = nullptr;

// An action that jumps, halts or plays on, by a hash of what it sees, and
// notes what it saw.
void entscheide(automat&, clip& c) {
    gesehen_liste->push_back({takt_jetzt, c.frames(), c.frame(), erster_clip->frame(), letzter_clip->frame()});
    const uint64_t h = (static_cast<uint64_t>(takt_jetzt) * 0x9E3779B97F4A7C15ull) ^
                       (static_cast<uint64_t>(c.frame()) << 17) ^ static_cast<uint64_t>(c.frames());
    const uint64_t wahl = (h >> 29) % 100;
    if (wahl < 30) c.springe(static_cast<int32_t>((h >> 40) % static_cast<uint64_t>(c.frames())) + 1);
    else if (wahl < 31) c.halte();
}

constexpr frame_aktion auf_2[] = {{2, entscheide}};
constexpr frame_aktion auf_1_und_5[] = {{1, entscheide}, {5, entscheide}};
constexpr frame_aktion auf_allen_dreien[] = {{1, entscheide}, {2, entscheide}, {3, entscheide}};
constexpr frame_aktion auf_70[] = {{70, entscheide}};  // further apart than the wheel is round
constexpr frame_aktion ausserhalb[] = {{0, entscheide}, {99, entscheide}};

struct loop_clip {
    int16_t frames;
    clip_programm programm;
};
const loop_clip loop_clips[] = {
    {6, auf_2}, {8, auf_1_und_5}, {3, auf_allen_dreien}, {1, auf_2},
    {80, auf_70}, {4, {}}, {14, auf_1_und_5}, {5, ausserhalb}, {2, auf_2},
};

// As many clips as a machine has, and more than one word of the wheel holds:
// each frame and each action as clips stepped one by one on every tick give them.
class clip_reihe_test : public ::testing::TestWithParam<size_t> {};

TEST_P(clip_reihe_test, wie_jeder_clip_einzeln_in_jedem_takt) {
    kopflos::geraete g;
    automat a(g.plattform_());
    const size_t anzahl = GetParam();
    constexpr int64_t takte = 3000;

    std::vector<gesehen> einzeln_gesehen, reihe_gesehen;
    std::vector<clip> einzeln;
    einzeln.reserve(anzahl);
    clip_reihe reihe;
    auto art = [](size_t i) { return loop_clips[i % std::size(loop_clips)]; };

    takt_jetzt = 0;
    for (size_t i = 0; i < anzahl; ++i) einzeln.emplace_back(static_cast<bild_nr>(i), art(i).frames, art(i).programm);
    erster_clip = &einzeln.front();
    letzter_clip = &einzeln.back();
    gesehen_liste = &einzeln_gesehen;
    for (clip& c : einzeln) c.weiter();  // all on frame 1, then the actions of frame 1
    for (clip& c : einzeln) c.fuehre_aus(a);
    for (size_t i = 0; i < anzahl; ++i) reihe.neu(static_cast<bild_nr>(i), art(i).frames, art(i).programm);
    erster_clip = &reihe[0];
    letzter_clip = &reihe[anzahl - 1];
    gesehen_liste = &reihe_gesehen;
    for (size_t i = 0; i < anzahl; ++i) {
        const_cast<clip&>(reihe[i]).fuehre_aus(a);
        reihe.plane(i);
    }

    for (takt_jetzt = 1; takt_jetzt <= takte; ++takt_jetzt) {
        erster_clip = &einzeln.front();
        letzter_clip = &einzeln.back();
        gesehen_liste = &einzeln_gesehen;
        for (clip& c : einzeln)
            if (c.weiter() != 0) c.fuehre_aus(a);
        erster_clip = &reihe[0];
        letzter_clip = &reihe[anzahl - 1];
        gesehen_liste = &reihe_gesehen;
        reihe.beginne();
        reihe.schritte(a);
        for (size_t i = 0; i < anzahl; ++i) {
            ASSERT_EQ(reihe[i].frame(), einzeln[i].frame()) << "clip " << i << " after tick " << takt_jetzt;
            ASSERT_EQ(reihe[i].angehalten(), einzeln[i].angehalten()) << "clip " << i << " after tick " << takt_jetzt;
        }
    }
    EXPECT_EQ(reihe_gesehen, einzeln_gesehen);
    EXPECT_GT(reihe_gesehen.size(), 1000u) << "the actions ran";
    // A copy stands where the original stands, and then plays on by itself.
    clip kopie = reihe[1];
    EXPECT_EQ(kopie.frame(), einzeln[1].frame());
    gesehen_liste = &reihe_gesehen;
    EXPECT_EQ(kopie.weiter(), einzeln[1].weiter());
    kopie = reihe[2];
    EXPECT_EQ(kopie.frame(), einzeln[2].frame());
}

INSTANTIATE_TEST_SUITE_P(clip, clip_reihe_test, ::testing::Values(size_t{13}, size_t{150}));

// --- clips of the machine --------------------------------------------------------------

// The fields under which a button clip plays its frames plainly, without a jump.
void risiko_live(automat& a) { a.button_risiko = 1; }
void start_live(automat& a) { a.button_start = 1; }
void stop_live(automat& a) { a.button_stop = 1; }
void automatik_aus(automat& a) { a.start_automatik = 0; }

struct layout_clip {
    bild_nr automat::*feld;
    const char* asset;
    void (*ohne_sprung)(automat&);  // nullptr: no field holds it back
};

void PrintTo(const layout_clip& l, std::ostream* os) { *os << l.asset; }

const layout_clip layout_clips[] = {
    {&automat::button_risiko_rechts, "button_risiko_1", risiko_live},
    {&automat::button_risiko_links, "button_risiko_1", risiko_live},
    {&automat::button_start_3, "button_start_3", start_live},
    {&automat::button_start_automatik_4, "button_start_automatik_4", automatik_aus},
    {&automat::button_stop_5, "button_stop_5", stop_live},
    {&automat::volume_6, "volume_6", nullptr},
    {&automat::gewinn_blinken_7, "gewinn_blinken_7", nullptr},
    {&automat::lichtspiel_win_8, "lichtspiel_win_8", nullptr},
    {&automat::knopf_start_blinken_9, "knopf_start_blinken_9", nullptr},
    {&automat::lichtspiel_sonderspiele_10, "lichtspiel_sonderspiele_10", nullptr},
    {&automat::risiko_automatik_11, "risiko_automatik_11", nullptr},
};

class layout : public ::testing::TestWithParam<layout_clip> {
protected:
    kopflos::geraete g;
    automat a{g.plattform_()};
};

TEST_P(layout, clip_steht_vor_schritt_1_auf_frame_1) {
    const layout_clip& l = GetParam();
    const bild_nr nr = a.*l.feld;
    ASSERT_TRUE(a.bilder().gibt_es(nr));
    EXPECT_EQ(bild_info(a.bilder().objekt(nr).asset).name, l.asset);
    const clip* c = a.clip_von(nr);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(a.schritt(), 0);
    EXPECT_EQ(c->frame(), 1);
    EXPECT_EQ(a.bilder().objekt(nr).frame, 1);
    const auto asset = bild_von(l.asset);
    ASSERT_TRUE(asset.has_value());
    EXPECT_EQ(c->frames(), bild_info(*asset).frames) << "the frame count comes with the asset";
}

// With its fields set so that no jump applies (after step 1 has set the defaults),
// a clip plays on by one frame a tick and begins again after its last.
TEST_P(layout, clip_geht_einen_frame_pro_takt_und_beginnt_wieder) {
    const layout_clip& l = GetParam();
    const bild_nr nr = a.*l.feld;
    const clip* c = a.clip_von(nr);
    ASSERT_NE(c, nullptr);
    const int32_t f = c->frames();
    ASSERT_EQ(a.takt(), 1);
    if (l.ohne_sprung) l.ohne_sprung(a);
    // The frame it was made on may have asked for a jump under the defaults:
    // play on to frame 1, which now runs under the fields above.
    for (int32_t t = 0; t < f && c->frame() != 1; ++t) a.takt();
    ASSERT_EQ(c->frame(), 1) << "the clip wraps to frame 1 within one pass";
    for (int32_t t = 1; t <= f + 1; ++t) {
        a.takt();
        EXPECT_EQ(c->frame(), t % f + 1) << "after tick " << t;
        EXPECT_EQ(a.bilder().objekt(nr).frame, c->frame()) << "the scene shows the clip's frame";
    }
}

INSTANTIATE_TEST_SUITE_P(clip, layout, ::testing::ValuesIn(layout_clips),
                         [](const auto& info) {
                             return std::to_string(info.index) + "_" + info.param.asset;
                         });

TEST(clip_entstehung, zwischen_zwei_takten_sofort_frame_1) {
    kopflos::geraete g;
    automat a(g.plattform_());
    a.takt();
    a.freispiel = 1;  // the free-game lamp plays its lit frames, no jump
    const bild_nr nr = a.generateMCByString(bild_id("freispiel"));
    const clip* c = a.clip_von(nr);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->frame(), 1);
    a.takt();
    EXPECT_EQ(c->frame(), 2);
}

// Step 1 makes the sound bank. A sound output that makes a clip while a sound
// loads stands in for a step action that makes one.
class ton_mit_clip final : public ton_ausgabe {
public:
    void lade(klang k) override {
        if (a && k == klang::close_sound) {
            schritt = a->schritt();
            nr = a->generateMCByString(bild_id("freispiel"));
        }
    }
    void spiele(klang, int32_t, double) override {}
    void stoppe_alle() override {}
    void gesamtlautstaerke(double) override {}

    automat* a = nullptr;
    int32_t schritt = -1;
    bild_nr nr = kein_bild;
};

TEST(clip_entstehung, im_schritt_gemacht_laeuft_ab_dem_naechsten_takt) {
    kopflos::geraete g;
    ton_mit_clip ton;
    automat a(plattform{ton, g.zufall, g.speicher_, g.http, g.host});
    ton.a = &a;
    a.freispiel = 1;  // the bank is made before the defaults: the lamp's first frame sees 1
    a.takt();
    ASSERT_EQ(ton.schritt, 1) << "made during step 1";
    const clip* c = a.clip_von(ton.nr);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->frame(), 1) << "the tick that made it does not advance it";
    a.takt();
    EXPECT_EQ(c->frame(), 2);
    a.takt();
    EXPECT_EQ(c->frame(), 3);
}

}  // namespace
}  // namespace glimmo
