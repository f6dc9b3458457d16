// Pointer input: the window-to-face mapping in both scalings, the routing of
// clicks and drags to the named controls under the pointer, and the settings
// window's sliders worked by pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "machine/bildnamen.h"
#include "machine/layout.h"
#include "platform/kopflos/kopflos.h"
#include "platform/sdl/aussehen.h"
#include "platform/sdl/zeiger.h"

namespace glimmo::sdl {
namespace {

// Follows a pointer event from window pixels to the machine. lage_im_fenster places the face in
// the window, and two inverse functions convert points between them; a steuerpult then finds the
// control under a face point and turns press, move and release into handler calls. The Steuerpult
// tests use fixed outlines and handlers that only record into the shared lists gerufen() and
// gezogen(). The Regler tests use the real handlers on a ticking machine, so the settings window
// must be opened and given ticks before its parts can be hit.
TEST(Abbildung, HinUndZurueckInBeidenSkalierungen) {
    struct fall {
        int b, h;
        bool fuellen;
    };
    const fall faelle[] = {
        {720, 1280, false}, {360, 640, false}, {1920, 1080, false}, {500, 1300, false},
        {720, 1280, true},  {1920, 1080, true}, {333, 777, true},
    };
    // Each point has to lie on the face, edges included, because a point beside it maps back to no
    // value.
    const punkt punkte[] = {{0, 0}, {719.5f, 1279.5f}, {360, 640}, {24.25f, 1150.75f}, {600, 100}};
    for (const fall& f : faelle) {
        const gesicht_lage l = lage_im_fenster(f.b, f.h, f.fuellen);
        for (const punkt& p : punkte) {
            const punkt w = gesicht_zu_fenster(l, p.x, p.y);
            const auto zurueck = fenster_zu_gesicht(l, w.x, w.y);
            ASSERT_TRUE(zurueck.has_value()) << f.b << "x" << f.h;
            // The tolerance absorbs the float rounding of the two conversions.
            EXPECT_NEAR(zurueck->x, p.x, 0.01) << f.b << "x" << f.h << " fill " << f.fuellen;
            EXPECT_NEAR(zurueck->y, p.y, 0.01) << f.b << "x" << f.h << " fill " << f.fuellen;
        }
    }
}

TEST(Abbildung, ShowAllBehaeltDieFormUndRahmtEin) {
    // Height is the tighter side here, so it is used in full; the width follows from the face's
    // aspect, and the rest is split evenly into a left and a right bar.
    const gesicht_lage breit = lage_im_fenster(1920, 1080, false);
    EXPECT_FLOAT_EQ(breit.h, 1080);
    EXPECT_FLOAT_EQ(breit.b, 1080.0f * gesicht_breite / gesicht_hoehe);
    EXPECT_FLOAT_EQ(breit.x, (1920 - breit.b) / 2);
    EXPECT_FALSE(fenster_zu_gesicht(breit, 10, 540).has_value());     // left of the face
    EXPECT_FALSE(fenster_zu_gesicht(breit, 1910, 540).has_value());   // right of the face
    const gesicht_lage voll = lage_im_fenster(1920, 1080, true);  // stretched: the aspect is lost
    EXPECT_FLOAT_EQ(voll.b, 1920);
    EXPECT_FLOAT_EQ(voll.h, 1080);
    // The same point fell into the left bar above; filling leaves no bars.
    EXPECT_TRUE(fenster_zu_gesicht(voll, 10, 540).has_value());
}

// Every picture is hit over its whole panel-button size.
class feste_umrisse final : public umrisse {
public:
    // The rectangle is relative to the picture's own corner, so a picture at x 100 is hit from 100
    // to 228.
    rechteck umriss(asset_id, int32_t) const override { return {0, 0, 128, 104}; }
    int breite(asset_id, int32_t) const override { return 128; }
};

// The recording handlers are static functions without an object to write to, so the list is a
// static one. It outlives a test, which is why the fixture clears it in SetUp.
std::vector<std::string>& gerufen() {
    static std::vector<std::string> namen;
    return namen;
}

// Each index gives a function of its own with the handler's signature, so a call without any
// argument for the name still records which table entry was run.
template <size_t N>
struct merker {
    static void fn(automat&);
};

constexpr std::string_view handler_namen[] = {"rssAutomatik", "rssStart", "rssStop", "rssRisiko_R",
                                              "rssRisiko_L", "rssClick_menu"};
template <size_t N>
void merker<N>::fn(automat&) { gerufen().emplace_back(handler_namen[N]); }

// Name and function of an entry must share the same index, or a test would see the wrong handler's
// name.
constexpr klick_handler alle_handler[] = {
    {handler_namen[0], merker<0>::fn}, {handler_namen[1], merker<1>::fn}, {handler_namen[2], merker<2>::fn},
    {handler_namen[3], merker<3>::fn}, {handler_namen[4], merker<4>::fn}, {handler_namen[5], merker<5>::fn},
};

struct zeiger_ereignis {
    char art;
    double x;
};
std::vector<zeiger_ereignis>& gezogen() {
    static std::vector<zeiger_ereignis> e;
    return e;
}
// Gives pointer handlers to button_stop_5 alone; the letter tells which of the three ran, and x is
// kept exactly as it was handed over.
constexpr zeiger_steuerung regler[] = {
    {"button_stop_5", [](automat&, double x) { gezogen().push_back({'p', x}); },
     [](automat&, double x) { gezogen().push_back({'m', x}); },
     [](automat&, double x) { gezogen().push_back({'r', x}); }},
};

class Steuerpult : public ::testing::Test {
protected:
    void SetUp() override {
        gerufen().clear();
        gezogen().clear();
    }
    // A click at the middle of the picture `nr`.
    void klick(steuerpult& p, bild_nr nr) {
        const bild& b = a.bilder().objekt(nr);
        // Half of the 128 by 104 outline that feste_umrisse gives to every picture.
        p.druecken(a, {b.x + 64, b.y + 52});
        p.loslassen(a, {b.x + 64, b.y + 52});
    }
    // Declared before the machine, which is built on its platform, so that it also outlives it.
    kopflos::geraete g;
    automat a{g.plattform_()};
    feste_umrisse u;
};

TEST_F(Steuerpult, KnopfRuftSeinenHandlerRisikoNachGriff) {
    steuerpult p(a, u, alle_handler, {});
    struct fall {
        bild_nr nr;
        std::string_view handler;
    };
    const fall faelle[] = {
        {a.button_risiko_rechts, "rssRisiko_R"}, {a.button_risiko_links, "rssRisiko_L"},
        {a.button_start_3, "rssStart"},          {a.button_stop_5, "rssStop"},
        {a.button_start_automatik_4, "rssAutomatik"},
    };
    for (const fall& f : faelle) {
        gerufen().clear();
        klick(p, f.nr);
        ASSERT_EQ(gerufen().size(), 1u) << f.handler;
        EXPECT_EQ(gerufen()[0], f.handler);
    }
}

TEST_F(Steuerpult, KlickBrauchtDruckUndLoslassenAufDemselbenBild) {
    steuerpult p(a, u, alle_handler, {});
    const bild start = a.bilder().objekt(a.button_start_3);
    const bild stop = a.bilder().objekt(a.button_stop_5);
    p.druecken(a, {start.x + 10, start.y + 10});
    // This release uses up the press although it lands on another picture; otherwise the next one,
    // back on start, would complete a click.
    p.loslassen(a, {stop.x + 10, stop.y + 10});
    p.loslassen(a, {start.x + 10, start.y + 10});  // a second release alone is no click
    p.druecken(a, {start.x + 10, 20});              // beside every control
    p.loslassen(a, {start.x + 10, 20});
    EXPECT_TRUE(gerufen().empty());
}

TEST_F(Steuerpult, DasObersteGezeigteBildGewinnt) {
    steuerpult p(a, u, alle_handler, {});
    const bild stop = a.bilder().objekt(a.button_stop_5);
    // A second picture of the same asset, so it must lead to rssStart by its name and not by its
    // number. Placed at stop's position with the same outline, it covers stop completely.
    const bild_nr drueber = a.bilder().erzeuge(bild_id("button_start_3"));  // on top of stop
    a.bilder().platziere(drueber, stop.x, stop.y);
    klick(p, a.button_stop_5);
    a.bilder().zeige(drueber, false);  // out of view: stop is hit again
    klick(p, a.button_stop_5);
    EXPECT_EQ(gerufen(), (std::vector<std::string>{"rssStart", "rssStop"}));
}

TEST_F(Steuerpult, OhneHandlerGeschiehtNichts) {
    steuerpult p(a, u, {}, {});
    klick(p, a.button_start_3);
    klick(p, a.button_risiko_rechts);
    EXPECT_TRUE(gerufen().empty());
    // Without a handler the picture is no target at all, even though it is shown.
    EXPECT_EQ(p.ziel(a, {a.bilder().objekt(a.button_start_3).x + 5, 1160}), kein_bild);
}

TEST_F(Steuerpult, ZeigerSteuerungBekommtDruckZugUndLoslassenInGesichtsX) {
    steuerpult p(a, u, alle_handler, regler);
    const bild stop = a.bilder().objekt(a.button_stop_5);
    p.druecken(a, {stop.x + 3, stop.y + 5});
    p.bewegen(a, {stop.x + 50, stop.y + 5});
    p.bewegen(a, {10, 10});  // over no control: nothing
    p.loslassen(a, {stop.x + 90, stop.y + 5});
    ASSERT_EQ(gezogen().size(), 3u);
    EXPECT_EQ(gezogen()[0].art, 'p');
    // Handlers get x on the face, not the offset within the picture: a press 3 units in arrives as
    // stop.x + 3.
    EXPECT_DOUBLE_EQ(gezogen()[0].x, stop.x + 3);
    EXPECT_EQ(gezogen()[1].art, 'm');
    EXPECT_DOUBLE_EQ(gezogen()[1].x, stop.x + 50);
    EXPECT_EQ(gezogen()[2].art, 'r');
    EXPECT_DOUBLE_EQ(gezogen()[2].x, stop.x + 90);
    EXPECT_EQ(gerufen(), (std::vector<std::string>{"rssStop"}));  // and the press-release is a click
}

// Pictures hit over their default look's whole size; nothing where the look
// shows nothing (the loop-only clips, the settings window's closed frames).
class look_umrisse final : public umrisse {
public:
    rechteck umriss(asset_id asset, int32_t frame) const override {
        const aussehen a = aussehen_fuer(bild_info(asset).name);
        const bild_asset& info = bild_info(asset);
        // The empty rectangle takes the picture out of hit testing. An asset that is no clip is
        // treated as having a single frame.
        if (a.f == form::leer || !frame_von(a, frame, info.clip ? info.frames : 1).sichtbar) return {};
        return {0, 0, a.breite, a.hoehe};
    }
    int breite(asset_id asset, int32_t) const override { return aussehen_fuer(bild_info(asset).name).breite; }
};

// The running machine with the real handlers; the host's pointer routing is made
// before the settings window exists, as the game host makes it.
class Regler : public ::testing::Test {
protected:
    void takte(int n) {
        for (int i = 0; i < n; ++i) {
            a.takt();
            // Multiplying before dividing keeps the clock from drifting: tick 3 gives 100000,
            // where three steps of 33333 would give 99999.
            a.uhr(++uhr * 1'000'000 / 30);
        }
    }
    // Lets the machine run two seconds of its clock before a test looks up pictures by name.
    void SetUp() override { takte(60); }
    void oeffnen() {
        klick(bild_mit_namen(a, "button_set"), 10, 10);
        // The window needs ticks after the click before its background is shown.
        takte(12);
        ASSERT_TRUE(a.bilder().gezeigt(bild_mit_namen(a, "fenster_bg")));
    }
    void klick(bild_nr nr, float dx, float dy) {
        const bild& b = a.bilder().objekt(nr);
        pult.druecken(a, {b.x + dx, b.y + dy});
        pult.loslassen(a, {b.x + dx, b.y + dy});
    }
    // The face point over the slider's track at value v (0 to 100): knob x 2 v.
    punkt auf_regler(std::string_view regler, double v) const {
        const bild& b = a.bilder().objekt(bild_mit_namen(a, regler));
        // The 20 is the same offset that mitte adds to the knob, so a drag begun at the knob's
        // middle leaves the knob 2 v along the track. Value 37 gives b.x + 20 + 74.
        return {b.x + 20 + static_cast<float>(2 * v), b.y + 20};
    }
    punkt mitte(std::string_view name) const {
        const bild& b = a.bilder().objekt(bild_mit_namen(a, name));
        return {b.x + 20, b.y + 20};
    }

    kopflos::geraete g;
    automat a{g.plattform_()};
    look_umrisse u;
    // Built from the machine and the outlines, so it is declared after both. SetUp's ticks come
    // later still, so controls must be found when an event arrives and not at construction.
    steuerpult pult{a, u, klick_handler_liste(), zeiger_steuerungen()};
    int64_t uhr = 0;
};

TEST_F(Regler, FensterteileSindNurOffenZuTreffen) {
    const std::string_view teile[] = {"rss_close", "slider.head", "slider2", "fenster_bg", "btn_exit"};
    auto getroffen = [&](std::string_view name) {
        const bild_nr nr = bild_mit_namen(a, name);
        const bild& b = a.bilder().objekt(nr);
        // Only this very picture counts as hit; while the window is closed, the same point may
        // belong to something else.
        return pult.ziel(a, {b.x + 12, b.y + 12}) == nr;
    };
    for (std::string_view t : teile) EXPECT_FALSE(getroffen(t)) << t << " while closed";
    oeffnen();
    for (std::string_view t : teile) EXPECT_TRUE(getroffen(t)) << t << " while open";
    klick(bild_mit_namen(a, "rss_close"), 26, 26);
    // The flag falls with the click itself, before another tick; the parts are checked only after
    // 12 more.
    EXPECT_EQ(a.windows_einstellungen, 0);
    takte(12);
    for (std::string_view t : teile) EXPECT_FALSE(getroffen(t)) << t << " once closed";
}

TEST_F(Regler, KnopfZiehtAufDenWertUnterDemZeiger) {
    oeffnen();
    struct fall {
        std::string_view knopf, regler;
        double ziel;     // value under the pointer, beyond the track at the ends
        double erwartet;
    };
    // Values beyond the track must stop at its ends: 130 puts the pointer 260 units along a track
    // of 200 and still gives 100.
    const fall faelle[] = {
        {"slider.head", "slider", 0, 0},      {"slider.head", "slider", 37, 37},
        {"slider.head", "slider", 100, 100},  {"slider.head", "slider", 130, 100},
        {"slider.head", "slider", -20, 0},    {"slider2.head", "slider2", 64, 64},
        {"slider2.head", "slider2", 12.2, 12}, {"slider2.head", "slider2", 120, 100},
    };
    for (const fall& f : faelle) {
        // The knob stands where the previous case left it, so its middle is looked up anew.
        pult.druecken(a, mitte(f.knopf));
        pult.bewegen(a, auf_regler(f.regler, f.ziel));
        // Read before the release, so the move alone must have set the value. The first slider
        // drives vol, the second auszahlquote, which holds whole numbers: 12.2 becomes 12.
        const double wert = f.regler == "slider" ? a.vol : static_cast<double>(int32_t{a.auszahlquote});
        EXPECT_EQ(wert, f.erwartet) << f.knopf << " to " << f.ziel;
        pult.loslassen(a, auf_regler(f.regler, f.ziel));
        // the knob now centres on the pointer (or stands at the track's end)
        const bild& knopf = a.bilder().objekt(bild_mit_namen(a, f.knopf));
        // The knob follows the pointer and not the whole-number value: at 12.2 it stands 24.4
        // units along, although the value is 12.
        EXPECT_FLOAT_EQ(knopf.x + 20, auf_regler(f.regler, std::clamp(f.ziel, 0.0, 100.0)).x)
            << f.knopf << " to " << f.ziel;
    }
}

TEST_F(Regler, LoslassenDanebenLaesstDenZugAn) {
    oeffnen();
    pult.druecken(a, mitte("slider.head"));
    pult.loslassen(a, {20, 1060});  // over no control
    // A release takes effect only through the control under it. With none there, the drag goes on,
    // and the next move over a control still changes the value.
    EXPECT_TRUE(a.einstellungen.zieht);
    pult.bewegen(a, auf_regler("slider", 70));
    EXPECT_EQ(a.vol, 70);
    pult.loslassen(a, {a.bilder().objekt(bild_mit_namen(a, "fenster_bg")).x + 10, 900});  // the background ends it
    EXPECT_FALSE(a.einstellungen.zieht);
    pult.bewegen(a, auf_regler("slider", 10));
    // Still 70 and not 10, because the release over the background cleared the drag before this
    // move.
    EXPECT_EQ(a.vol, 70);
}

TEST_F(Regler, MassDesReglersNachSteuerung) {
    oeffnen();
    const float x = 333;
    // The measure is the way along the track in face units, twice the value: the point auf_regler
    // gives for 37 measures 74.
    const double erster = x - a.bilder().objekt(bild_mit_namen(a, "slider")).x - 20;
    const double zweiter = x - a.bilder().objekt(bild_mit_namen(a, "slider2")).x - 20;
    struct fall {
        std::string_view steuerung;
        double mass;
    };
    // Of these controls only slider2 and its head are measured from the second track; the
    // background and the close button fall back to the first.
    const fall faelle[] = {{"slider.head", erster}, {"slider", erster},       {"slider2.head", zweiter},
                           {"slider2", zweiter},    {"fenster_bg", erster},   {"rss_close", erster}};
    for (const fall& f : faelle) EXPECT_DOUBLE_EQ(regler_mass(a, u, f.steuerung, x), f.mass) << f.steuerung;
}

}  // namespace
}  // namespace glimmo::sdl
