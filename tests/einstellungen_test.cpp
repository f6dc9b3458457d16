// The settings window: its loop of pictures by the flag, its controls, the two
// sliders with their drag, and the master volume.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/skript.h"
#include "machine/automat.h"
#include "machine/bedienung.h"
#include "machine/einstellungen.h"
#include "platform/kopflos/kopflos.h"
#include "tests/anlauf.h"

namespace glimmo {
namespace {

using frames = std::vector<int32_t>;

// A machine built up to its idle loop and held there; the window and the
// other clips go on with every tick.
class fenster : public ::testing::Test {
protected:
    // Declared before the machine because members are built in order: the machine takes its
    // platform from these devices, and they are still there when it is destroyed.
    kopflos::geraete g;
    automat a{g.plattform_()};
    const clip* c = nullptr;
    einstellungsfenster& f = a.einstellungen;

    // A fatal failure in here makes GoogleTest skip the test body, so the tests may use `c`
    // without checking it.
    void SetUp() override {
        ASSERT_TRUE(bis_leerlauf(g, a));
        a.halte();
        c = a.clip_von(f.fenster);
        ASSERT_NE(c, nullptr);
        ASSERT_EQ(c->frames(), 14) << "the sequences below are written for 14 pictures";
    }

    // Ticks until the window's clip stands on the frame; no tick at all if it is there already.
    // The limit of 40 covers more than two rounds of 14 frames, so a frame that is never reached
    // ends in a failure and not in an endless loop. The ASSERT leaves only this helper: the
    // calling test goes on after it.
    void bis_frame(int32_t frame) {
        for (int i = 0; i < 40 && c->frame() != frame; ++i) a.takt();
        ASSERT_EQ(c->frame(), frame);
    }
    // Works from any frame, since the clip comes round to the opening by itself. From closed it
    // takes 7 ticks from frame 1 and 8 from frame 2. It stops on the first of the two open frames,
    // 8, just after the knobs were placed.
    void oeffne() {
        a.windows_einstellungen = 1;
        bis_frame(8);
    }
    // Ticks n times; the frames entered. Every part is seen exactly on frames 8 and 9.
    frames ticke(size_t n) {
        frames gesehen;
        for (size_t i = 0; i < n; ++i) {
            a.takt();
            gesehen.push_back(c->frame());
            // Frames 3 to 7 and 10 to 14 count as not open: during the movement no part may show,
            // whatever the flag says.
            const bool offen = c->frame() == 8 || c->frame() == 9;
            for (bild_nr teil : teile())
                EXPECT_EQ(a.bilder().gezeigt(teil), offen) << "frame " << c->frame();
        }
        return gesehen;
    }
    // The parts that must appear and vanish together. A part added to the window is checked by
    // `ticke` only once it is listed here.
    std::vector<bild_nr> teile() const {
        return {f.fenster_bg, f.rss_close, f.rss_restart, f.rss_full_screen, f.btn_exit, f.slider,
                f.slider2,    f.head,      f.head2,       f.txtTF,           f.txtTF2};
    }

    // Calls the handler directly by its name, whether or not the control is shown, so a click on a
    // closed window must be refused by the handler itself.
    void druecke(std::string_view name) {
        for (const klick_handler& h : klick_handler_liste())
            if (h.name == name) return h.fn(a);
        ADD_FAILURE() << "no handler " << name;
    }
    // Any `art` other than "press" and "move" is taken as a release, so a misspelt word ends a
    // drag without an error. An unknown control name does fail the test.
    void zeiger(std::string_view art, std::string_view name, double x = 0) {
        for (const zeiger_steuerung& z : zeiger_steuerungen()) {
            if (z.name != name) continue;
            (art == "press" ? z.druecken : art == "move" ? z.ziehen : z.loslassen)(a, x);
            return;
        }
        ADD_FAILURE() << "no pointer control " << name;
    }

    // A knob's x along its slider, and its label.
    float knopf_x(bild_nr knopf, bild_nr regler) const {
        // The difference of the two positions, so the result does not depend on where the slider
        // lies in the window.
        return a.bilder().objekt(knopf).x - a.bilder().objekt(regler).x;
    }
    const std::string& text(bild_nr label) const { return a.bilder().text(label); }

    // Counts from index `von` of the event log, which the caller takes as the log's size before
    // the click. Sounds made earlier therefore do not count, nor do loops or other one-shot
    // sounds.
    size_t schliesstoene_seit(size_t von) const {
        size_t n = 0;
        for (size_t i = von; i < g.ton.ereignisse.size(); ++i)
            n += g.ton.ereignisse[i].was == kopflos::ton_ereignis::art::einmal &&
                 g.ton.ereignisse[i].k == klang::close_sound;
        return n;
    }
};

// --- the window's loop -------------------------------------------------------------------

TEST_F(fenster, bleibt_ohne_flag_geschlossen) {
    bis_frame(1);
    // Closed is itself a loop over frames 1 and 2, not a standstill; `ticke` checks along the way
    // that no part shows.
    EXPECT_EQ(ticke(10), (frames{2, 1, 2, 1, 2, 1, 2, 1, 2, 1}));
}

struct verlauf_fall {
    const char* name;
    // Each pair is carried out in turn, from wherever the pair before it left the clip.
    std::vector<std::pair<int32_t, int32_t>> wege;  // (flag, frame): set it, tick to the frame
    int32_t flag;                                    // then the flag becomes this
    // The frames entered from the first tick after the last change of the flag.
    frames danach;
};

// GoogleTest finds PrintTo by the argument's namespace, so it has to stay in the same namespace as
// the type; without it a failure would show the raw bytes of the struct.
void PrintTo(const verlauf_fall& f, std::ostream* os) { *os << f.name; }

// The way on is settled on entering frame 2 or 9, not on leaving it. A flag raised on frame 1
// gives 2, 3, but raised on frame 2 it is too late for this round: 1, 2, 3. Likewise a flag
// dropped on 8 gives 9, 10, and dropped on 9 gives 8, 9, 10. A change in the middle of a movement
// does not turn it round: dropped on 4, the window still opens to 9 and then closes.
const verlauf_fall verlauf_faelle[] = {
    {"oeffnet_von_bild_1", {{0, 1}}, 1, {2, 3, 4, 5, 6, 7, 8, 9, 8, 9, 8}},
    {"oeffnet_von_bild_2", {{0, 2}}, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 8}},
    {"schliesst_von_bild_8", {{1, 8}}, 0, {9, 10, 11, 12, 13, 14, 1, 2, 1, 2}},
    {"schliesst_von_bild_9", {{1, 9}}, 0, {8, 9, 10, 11, 12, 13, 14, 1, 2, 1}},
    {"flag_faellt_beim_oeffnen", {{1, 4}}, 0, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 1, 2, 1}},
    {"flag_steigt_beim_schliessen", {{1, 9}, {0, 11}}, 1,
     {12, 13, 14, 1, 2, 3, 4, 5, 6, 7, 8, 9, 8, 9}},
    {"flag_steigt_auf_dem_letzten_bild", {{1, 9}, {0, 14}}, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
};

class fenster_verlauf : public fenster, public ::testing::WithParamInterface<verlauf_fall> {};

// No tick lies between the last stop and the final change of the flag, so `danach` starts with the
// first frame that can answer it.
TEST_P(fenster_verlauf, folgt_dem_flag) {
    const verlauf_fall& v = GetParam();
    for (auto [flag, frame] : v.wege) {
        a.windows_einstellungen = flag;
        bis_frame(frame);
    }
    a.windows_einstellungen = v.flag;
    EXPECT_EQ(ticke(v.danach.size()), v.danach);
}

INSTANTIATE_TEST_SUITE_P(einstellungen, fenster_verlauf, ::testing::ValuesIn(verlauf_faelle),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the knobs while open ----------------------------------------------------------------

struct knopf_fall {
    double vol;
    int32_t quote;
    // The knob stands at twice the field, rounded to a whole number with halves up: 12.25 gives
    // 24.5 and so 25, 0.25 gives 0.5 and so 1. The label shows the field unrounded, "12.25%".
    float x, x2;
    const char *label, *label2;
};

void PrintTo(const knopf_fall& k, std::ostream* os) {
    *os << "vol " << k.vol << ", quote " << k.quote;
}

const knopf_fall knopf_faelle[] = {
    {30, 100, 60, 200, "30%", "100%"}, {0, 0, 0, 0, "0%", "0%"},
    {100, 37, 200, 74, "100%", "37%"}, {12.25, 1, 25, 2, "12.25%", "1%"},
    {0.25, 50, 1, 100, "0.25%", "50%"},
};

class fenster_knoepfe : public fenster, public ::testing::WithParamInterface<knopf_fall> {};

// The fields change while the window is closed; the knobs and labels have to match them by the
// time frame 8 is entered.
TEST_P(fenster_knoepfe, stehen_offen_nach_den_feldern) {
    const knopf_fall& k = GetParam();
    a.vol = k.vol;
    a.auszahlquote = k.quote;
    oeffne();
    EXPECT_EQ(knopf_x(f.head, f.slider), k.x);
    EXPECT_EQ(text(f.txtTF), k.label);
    EXPECT_EQ(knopf_x(f.head2, f.slider2), k.x2);
    EXPECT_EQ(text(f.txtTF2), k.label2);
}

INSTANTIATE_TEST_SUITE_P(einstellungen, fenster_knoepfe, ::testing::ValuesIn(knopf_faelle));

// The open loop runs 8, 9, 8, so two ticks after a change the clip is on frame 8 again and has
// placed the knobs anew. After a single tick it would stand on 9.
TEST_F(fenster, knoepfe_folgen_den_feldern_alle_zwei_takte) {
    oeffne();
    a.vol = 80;
    a.auszahlquote = 10;
    ticke(2);
    EXPECT_EQ(c->frame(), 8);
    EXPECT_EQ(knopf_x(f.head, f.slider), 160);
    EXPECT_EQ(text(f.txtTF), "80%");
    EXPECT_EQ(knopf_x(f.head2, f.slider2), 20);
    EXPECT_EQ(text(f.txtTF2), "10%");
}

// --- the controls ------------------------------------------------------------------------

struct wirkung {
    // The rows below fill these members by position; a new or moved member means changing each of
    // them.
    int32_t flag, restart, vollbild;
    bool gefuellt, beendet;
    size_t schliesstoene;
    // Compares member by member, so one EXPECT_EQ also proves that a click had no side effect on
    // the other values.
    bool operator==(const wirkung&) const = default;
};

void PrintTo(const wirkung& w, std::ostream* os) {
    *os << "{flag " << w.flag << ", restart " << w.restart << ", vollbild " << w.vollbild
        << ", filled " << w.gefuellt << ", quit " << w.beendet << ", close sounds "
        << w.schliesstoene << "}";
}

struct steuer_fall {
    const char* handler;
    wirkung offen;  // what a click does on the open window (flag 1 before)
};

void PrintTo(const steuer_fall& s, std::ostream* os) { *os << s.handler; }

// Close and restart both drop the flag and play the close sound; restart also sets its own field.
// Full screen and exit leave the flag at 1 and make no close sound.
const steuer_fall steuer_faelle[] = {
    {"rssClick_close", {0, 0, 0, false, false, 1}},
    {"rssClick_restart", {0, 1, 0, false, false, 1}},
    {"rssClick_full_screen", {1, 0, 1, true, false, 0}},
    {"rssClick_exit", {1, 0, 0, false, true, 0}},
};

class fenster_steuerung : public fenster, public ::testing::WithParamInterface<steuer_fall> {
protected:
    // The machine's fields and what the host was told are read together, so a field set without
    // the host being told shows up as a difference.
    wirkung lies(size_t toene_von) const {
        return {a.windows_einstellungen, a.restart, a.vollbild, g.host.gefuellt, g.host.beendet,
                schliesstoene_seit(toene_von)};
    }
};

TEST_P(fenster_steuerung, wirkt_nur_offen) {
    const steuer_fall& s = GetParam();
    // Not open: closed, opening, closing, on the last picture.
    const std::vector<std::pair<int32_t, int32_t>> nicht_offen[] = {
        {{0, 2}}, {{1, 5}}, {{1, 9}, {0, 10}}, {{1, 9}, {0, 14}}};
    // The routes run one after another on the same machine. The second one stops at frame 5 with
    // the flag already 1, which shows that the flag alone does not make a control work: the window
    // must have arrived at its open frames.
    for (const auto& wege : nicht_offen) {
        for (auto [flag, frame] : wege) {
            a.windows_einstellungen = flag;
            bis_frame(frame);
        }
        const int32_t flag = a.windows_einstellungen;
        const size_t toene = g.ton.ereignisse.size();
        druecke(s.handler);
        EXPECT_EQ(lies(toene), (wirkung{flag, 0, 0, false, false, 0})) << "at frame " << c->frame();
        // Stricter than the count in `lies`: a refused click may make no sound of any kind.
        EXPECT_EQ(g.ton.ereignisse.size(), toene);
    }
    for (int32_t frame : {8, 9}) {
        // The click on frame 8 leaves its marks, so the state is put back before frame 9. Close
        // has dropped the flag, and raising it again before the next tick keeps the window open;
        // full screen toggles, so a `vollbild` left at 1 would turn to 0 on the second click.
        a.windows_einstellungen = 1;
        a.restart = 0;
        a.vollbild = 0;
        g.host.gefuellt = g.host.beendet = false;
        bis_frame(frame);
        const size_t toene = g.ton.ereignisse.size();
        druecke(s.handler);
        EXPECT_EQ(lies(toene), s.offen) << "at frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(einstellungen, fenster_steuerung, ::testing::ValuesIn(steuer_faelle),
                         [](const auto& info) { return std::string(info.param.handler); });

// Three clicks without a tick between them: the field and the host must agree at once after each.
TEST_F(fenster, vollbild_schaltet_hin_und_her_und_sagt_es_dem_wirt) {
    oeffne();
    for (int32_t erwartet : {1, 0, 1}) {
        druecke("rssClick_full_screen");
        EXPECT_EQ(a.vollbild, erwartet);
        EXPECT_EQ(g.host.gefuellt, erwartet == 1);
    }
    EXPECT_EQ(a.windows_einstellungen, 1) << "the window stays open";
}

// --- the sliders -------------------------------------------------------------------------

struct regler {
    const char* name;
    const char* knopf;
    // Pointers to members, because the two constants below exist before any machine does; a test
    // applies them to its own window with `f.*`.
    bild_nr einstellungsfenster::*regler_bild;
    bild_nr einstellungsfenster::*knopf_bild;
    bild_nr einstellungsfenster::*label;
};

const regler regler_vol{"slider", "slider.head", &einstellungsfenster::slider,
                        &einstellungsfenster::head, &einstellungsfenster::txtTF};
const regler regler_quote{"slider2", "slider2.head", &einstellungsfenster::slider2,
                          &einstellungsfenster::head2, &einstellungsfenster::txtTF2};

struct zieh_fall {
    const regler* r;
    double x;
    double wert;  // the field: half the knob's x, halves up
    // Held within 0 to 200 but not rounded, unlike the field: x 120.4 leaves the knob at 120.4
    // while the field takes 60.2 as 60. At 199 the field is 99.5 rounded up to 100, so the full
    // value is reached one step before the end. -30 gives 0 and 260 gives 200.
    float knopf;  // the knob's x
    const char* label;
};

void PrintTo(const zieh_fall& z, std::ostream* os) { *os << z.r->name << " to x " << z.x; }

const zieh_fall zieh_faelle[] = {
    {&regler_vol, 199, 100, 199, "100%"},   {&regler_vol, 1, 1, 1, "1%"},
    {&regler_vol, 0, 0, 0, "0%"},           {&regler_vol, 200, 100, 200, "100%"},
    {&regler_vol, 99, 50, 99, "50%"},       {&regler_vol, 120.4, 60, 120.4f, "60%"},
    {&regler_vol, -30, 0, 0, "0%"},         {&regler_vol, 260, 100, 200, "100%"},
    {&regler_quote, 199, 100, 199, "100%"}, {&regler_quote, 1, 1, 1, "1%"},
    {&regler_quote, 0, 0, 0, "0%"},         {&regler_quote, 73, 37, 73, "37%"},
    {&regler_quote, -1, 0, 0, "0%"},        {&regler_quote, 201, 100, 200, "100%"},
};

class regler_ziehen : public fenster, public ::testing::WithParamInterface<zieh_fall> {
protected:
    // Tells the sliders apart by address, so a row must point to `regler_vol` itself and not to a
    // copy, which would be read as the other slider.
    double feld(const regler* r) const {
        return r == &regler_vol ? a.vol : int32_t{a.auszahlquote};
    }
};

TEST_P(regler_ziehen, knopf_folgt_dem_zeiger_und_setzt_das_feld) {
    const zieh_fall& z = GetParam();
    const regler* anderer = z.r == &regler_vol ? &regler_quote : &regler_vol;
    // Neither start value occurs as an expected result for its slider in the table, so a drag
    // without effect cannot pass.
    a.vol = 30;
    a.auszahlquote = 70;
    oeffne();
    const double anderer_wert = feld(anderer);
    zeiger("press", z.r->knopf);
    zeiger("move", z.r->name, z.x);
    // No tick has passed since the move: field, knob and label must be set by the move itself and
    // not by the next frame 8.
    EXPECT_EQ(feld(z.r), z.wert);
    // The knob's x is a difference of two float positions, so it is compared with a small
    // tolerance.
    EXPECT_FLOAT_EQ(knopf_x(f.*z.r->knopf_bild, f.*z.r->regler_bild), z.knopf);
    EXPECT_EQ(text(f.*z.r->label), z.label);
    EXPECT_EQ(feld(anderer), anderer_wert) << "the other slider stays";
}

INSTANTIATE_TEST_SUITE_P(einstellungen, regler_ziehen, ::testing::ValuesIn(zieh_faelle));

// The knobs are among the controls moved over: passing over a knob without a press starts no drag.
// 30 and 100 are the values the machine has after its start-up, and x 150 would have made 75 of
// either.
TEST_F(fenster, ohne_druck_auf_den_knopf_bewegt_sich_nichts) {
    oeffne();
    for (const char* ueber : {"slider", "slider2", "fenster_bg", "slider.head", "slider2.head"})
        zeiger("move", ueber, 150);
    EXPECT_EQ(a.vol, 30);
    EXPECT_EQ(a.auszahlquote, 100);
    EXPECT_EQ(knopf_x(f.head, f.slider), 60);
}

TEST_F(fenster, zug_ueber_den_hintergrund_nicht_ueber_den_anderen_regler) {
    oeffne();
    zeiger("press", "slider2.head");
    // The other slider neither takes over the drag nor passes it on, and it does not end it: the
    // next move over the background works, 50 giving 25.
    zeiger("move", "slider", 150);
    EXPECT_EQ(a.vol, 30);
    EXPECT_EQ(a.auszahlquote, 100);
    zeiger("move", "fenster_bg", 50);
    EXPECT_EQ(a.auszahlquote, 25);
    EXPECT_EQ(a.vol, 30);
    zeiger("move", "slider2.head", 64);
    EXPECT_EQ(a.auszahlquote, 32);
}

// The press is lost, not kept for later: opening the window afterwards does not start the drag.
TEST_F(fenster, druck_auf_den_knopf_bei_geschlossenem_fenster_zieht_nicht) {
    zeiger("press", "slider.head");
    oeffne();
    zeiger("move", "slider", 150);
    EXPECT_EQ(a.vol, 30);
}

class loslassen : public fenster, public ::testing::WithParamInterface<const char*> {};

TEST_P(loslassen, beendet_beide_zuege) {
    oeffne();
    // A second press does not end the first drag, so both knobs hang on the pointer and one move
    // to 40 sets both fields to 20.
    zeiger("press", "slider.head");
    zeiger("press", "slider2.head");
    zeiger("move", "fenster_bg", 40);
    ASSERT_EQ(a.vol, 20);
    ASSERT_EQ(a.auszahlquote, 20);
    zeiger("release", GetParam(), 40);
    // Three moves, because each slider follows the pointer over itself and over the background; a
    // drag still alive would set its field to 80.
    zeiger("move", "fenster_bg", 160);
    zeiger("move", "slider", 160);
    zeiger("move", "slider2", 160);
    EXPECT_EQ(a.vol, 20);
    EXPECT_EQ(a.auszahlquote, 20);
}

INSTANTIATE_TEST_SUITE_P(einstellungen, loslassen,
                         ::testing::Values("slider", "slider2", "fenster_bg", "rss_close",
                                           "slider.head", "slider2.head"),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in a test
                             // name, so "slider.head" becomes "slider_head".
                             std::string n = info.param;
                             for (char& ch : n)
                                 if (ch == '.') ch = '_';
                             return n;
                         });

// A release anywhere else reaches no control: the drag goes on.
TEST_F(fenster, zug_laeuft_weiter_bis_zum_loslassen_ueber_einem_der_vier) {
    oeffne();
    zeiger("press", "slider.head");
    zeiger("move", "slider", 100);
    ASSERT_EQ(a.vol, 50);
    // Six ticks from frame 8 end on frame 8 again. With vol 50 the knob is put back to 100, where
    // the drag had left it, and the drag must outlive that.
    ticke(6);  // the window stays open; frame 8 puts the knob back to 2 * vol
    zeiger("move", "fenster_bg", 20);
    EXPECT_EQ(a.vol, 10);
    zeiger("move", "slider", 180);
    EXPECT_EQ(a.vol, 90);
    zeiger("release", "rss_close");
    EXPECT_EQ(a.windows_einstellungen, 1) << "a release alone clicks nothing";
    zeiger("move", "slider", 20);
    EXPECT_EQ(a.vol, 90);
    // Had the flag dropped, four ticks from frame 8 would lead to frame 12, where the background
    // is hidden.
    ticke(4);
    EXPECT_TRUE(a.bilder().gezeigt(f.fenster_bg)) << "the window stays open";
}

// --- the master volume -------------------------------------------------------------------

struct pegel_fall {
    // Above 50 the level passes 1: vol 75 gives 1.5 and vol 100 gives 2.0.
    double vol, pegel;
};

void PrintTo(const pegel_fall& p, std::ostream* os) { *os << "vol " << p.vol; }

class master : public fenster, public ::testing::WithParamInterface<pegel_fall> {};

TEST_P(master, pegel_ist_vol_durch_50_ab_dem_naechsten_bild_1) {
    const pegel_fall& p = GetParam();
    // Brings the level to a known 1 / 50 = 0.02, which none of the cases expects, so both the wait
    // and the change after it can be seen.
    a.vol = 1;
    a.takt();
    ASSERT_DOUBLE_EQ(g.ton.pegel, 0.02);
    a.vol = p.vol;
    EXPECT_DOUBLE_EQ(g.ton.pegel, 0.02) << "not before the clip's next first picture";
    a.takt();
    EXPECT_EQ(a.clip_von(a.volume_6)->frame(), 1);
    EXPECT_DOUBLE_EQ(g.ton.pegel, p.pegel);
    // The level the machine holds must be the same as the one that reached the sound device.
    EXPECT_DOUBLE_EQ(a.toene().pegel(), p.pegel);
}

INSTANTIATE_TEST_SUITE_P(einstellungen, master,
                         ::testing::Values(pegel_fall{0, 0}, pegel_fall{30, 0.6},
                                           pegel_fall{50, 1.0}, pegel_fall{75, 1.5},
                                           pegel_fall{100, 2.0}));

// --- through the headless host -----------------------------------------------------------

TEST(einstellungen_skript, fenster_oeffnen_regler_ziehen_pegel_hoeren) {
    kopflos_lauf l;
    server_da(l.geraete());
    std::ostringstream aus;
    std::string meldung;
    // Nine ticks after the click the window is open whichever closed frame it started from: from
    // frame 1 it stands on 8, from frame 2 on 9. Dragging to 199 gives vol 100; the move to 10
    // comes after the release and must change nothing. One more tick then takes the level to 100 /
    // 50 = 2.
    const char* zeilen[] = {
        "until 33",
        "sounds",
        "press rssClick_menu",
        "tick 9",
        "shown fenster_bg",
        "pointer press slider.head",
        "pointer move slider 199",
        "pointer release slider",
        "pointer move slider 10",
        "print vol windows_einstellungen",
        "tick",
        "print gesamtlautstaerke",
        "sounds",
    };
    for (const char* z : zeilen)
        ASSERT_EQ(l.zeile(z, aus, meldung), kopflos_lauf::ende_ok) << z << ": " << meldung;
    // Cuts off what the lines before "shown" printed, including the first list of sounds. If
    // "fenster_bg=" is missing, `find` returns npos and `substr` throws, which fails the test too.
    EXPECT_EQ(aus.str().substr(aus.str().find("fenster_bg=")),
              "fenster_bg=shown\nvol=100\nwindows_einstellungen=1\ngesamtlautstaerke=2\n"
              "play=settings_sound\nmaster=2\n");
}

}  // namespace
}  // namespace glimmo
