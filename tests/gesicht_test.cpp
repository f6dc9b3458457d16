// The face of step 2: build order, lamp rule, families, pot display, series
// lamp, lamps off and the free-game lamp.
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "machine/automat.h"
#include "machine/gesicht.h"
#include "machine/layout.h"
#include "machine/walzenfenster.h"
#include "platform/kopflos/kopflos.h"

namespace glimmo {
namespace {

using namen = std::vector<std::string>;

// Step 2's pictures in the order the face is built, written out group by group.
namen bauordnung() {
    // The names are appended in order and their index counts, because the first test compares
    // index i with the depth of the picture. Moving an entry or a group here shifts the expected
    // depth of everything between the old and the new place.
    namen n;
    auto einzeln = [&](namen l) { n.insert(n.end(), l.begin(), l.end()); };
    // Appends the whole group first and its twins afterwards, in the same order. The group
    // pfeil_1, pfeil_2, pfeil_3 becomes those three names followed by pfeil_1_on, pfeil_2_on,
    // pfeil_3_on, so no base of a group lies over a twin of that group.
    auto basen_dann_twins = [&](namen l) {
        einzeln(l);
        for (const std::string& s : l) n.push_back(s + "_on");
    };
    einzeln({"button_set"});
    basen_dann_twins({"blitz_1a", "blitz_2a", "blitz_5a", "blitz_6a"});
    basen_dann_twins({"win_tafel_links", "win_tafel_rechts", "win_tafel_oben"});
    // Unlike the groups around it, this one is interleaved: a50mjs, a50mjs_on, a60mjs, a60mjs_on
    // and so on. Using basen_dann_twins here would give other depths.
    for (std::string s : {"a50mjs", "a60mjs", "a70mjs", "a80mjs", "a90mjs", "a100mjs", "a150mjs"})
        einzeln({s, s + "_on"});
    einzeln({"lady_mitte", "bg_black", "display_jumbo", "display_coins"});
    einzeln({"serie_aus", "serie_red", "serie_green", "serie_blue"});
    einzeln({"freispiel1"});
    einzeln({"sprung_1", "sprung_2", "schrift_pot"});
    basen_dann_twins({"a00", "a30_cent", "a60_cent", "a120_cent", "a200_cent", "a4s", "a8s",
                      "a16s", "a32s", "a30j", "a60j", "glimmo", "panel_gelb_link",
                      "panel_rot_links", "panel_green_links"});
    // The right ladder is built in the opposite direction to the left one: it starts with
    // glimmo_rechts and comes to a00_rechts last before its panels, which are reversed as well.
    basen_dann_twins({"glimmo_rechts", "a40j", "a20j", "a24s", "a12s", "a6s", "a3s", "a160_cent",
                      "a80_cent", "a40_cent", "a20_cent", "a00_rechts", "panel_green_rechts",
                      "panel_rot_rechts", "panel_gelb_rechts"});
    basen_dann_twins({"knopf_green_links", "knopf_green_rechts", "knopf_rot_links",
                      "knopf_rot_rechts", "knopf_start_links", "knopf_start_rechts"});
    basen_dann_twins({"pfeil_1", "pfeil_2", "pfeil_3"});
    einzeln({"raster"});
    basen_dann_twins({"pot_jackpot_1", "pot_jackpot_2", "pot_jackpot_3", "pot_1_1", "pot_1_2",
                      "pot_1_3", "pot_1_4", "pot_1_5", "pot_2_1", "pot_2_2", "pot_2_3", "pot_2_4",
                      "pot_2_5", "pot_3_1", "pot_3_2", "pot_3_3", "pot_3_4", "pot_3_5"});
    einzeln({"start_automatik_1", "start_automatik_2", "start_automatik_3"});
    return n;
}

// The length test makes sure that something is left in front of the suffix, so the bare string
// "_on" does not count as a twin.
bool ist_twin(const std::string& n) { return n.size() > 3 && n.ends_with("_on"); }
// Call this only for names that pass ist_twin. It cuts three characters without looking at them,
// and for a shorter name the unsigned subtraction would wrap and give the name back whole.
std::string basis_von(const std::string& twin) { return twin.substr(0, twin.size() - 3); }

// The asset a base is made from: its own name unless the face gives another.
std::string basis_asset(const std::string& n) {
    // Lists base names only. Twins need no entry, because erwartetes_asset strips the suffix
    // before it comes here and puts it back on the result.
    static const std::vector<std::pair<std::string, std::string>> andere = {
        {"button_set", "_button_set"}, {"freispiel1", "freispiel"},
        {"blitz_1a", "blitz_1"},       {"blitz_2a", "blitz_2"},
        {"blitz_5a", "blitz_5"},       {"blitz_6a", "blitz_6"},
        {"a00_rechts", "a00"},         {"glimmo_rechts", "glimmo"},
        {"knopf_green_links", "knopf_green"}, {"knopf_green_rechts", "knopf_green"},
        {"knopf_rot_links", "knopf_rot"},     {"knopf_rot_rechts", "knopf_rot"},
        {"knopf_start_links", "knopf_start"}, {"knopf_start_rechts", "knopf_start"},
        {"pfeil_1", "pfeil"}, {"pfeil_2", "pfeil"}, {"pfeil_3", "pfeil"},
        {"pot_jackpot_1", "pot_jackpot"}, {"pot_jackpot_2", "pot_jackpot"},
        {"pot_jackpot_3", "pot_jackpot"}};
    for (const auto& [name, asset] : andere)
        if (n == name) return asset;
    // Seven characters fit pot_1_5 but not pot_jackpot_1, which the table above has already
    // answered. All fifteen row lamps thus share one asset.
    if (n.size() == 7 && n.starts_with("pot_")) return "pot";  // pot_K_R
    return n;
}
std::string erwartetes_asset(const std::string& n) {
    // For a twin the suffix moves from the picture's name to the asset's name: knopf_rot_links_on
    // becomes knopf_rot_links, then knopf_rot, then knopf_rot_on.
    return ist_twin(n) ? basis_asset(basis_von(n)) + "_on" : basis_asset(n);
}

// Made out of view although they are not twins.
bool ohne_twin_aus(const std::string& n) {
    // serie_aus and start_automatik_1 are left out on purpose: they belong to the same two groups
    // but are expected to be in view after the build.
    return n == "serie_red" || n == "serie_green" || n == "serie_blue" ||
           n == "start_automatik_2" || n == "start_automatik_3";
}

// The devices must be declared before the machine, since the machine is constructed from them and
// members are initialised in declaration order. Each test gets its own pair, so lamps switched in
// one test do not reach the next.
struct Gesicht : ::testing::Test {
    kopflos::geraete g;
    automat a{g.plattform_()};
    size_t vorher = 0;  // the layout's clips, made with the machine

    // The count has to be taken before the face is built. The face's pictures are appended behind
    // those already there, so this count is the depth of button_set, the first of them.
    void SetUp() override {
        vorher = a.bilder().zeichenfolge().size();
        baue_gesicht(a);
    }

    // Uses EXPECT because a gtest ASSERT cannot stand in a function that returns a value. An
    // unknown name is therefore reported, and the caller still goes on with kein_bild.
    bild_nr nr(const std::string& name) const {
        const bild_nr b = gesicht_bild(a, name);
        EXPECT_NE(b, kein_bild) << name;
        return b;
    }
    bool an(const std::string& name) const { return a.bilder().gezeigt(nr(name)); }
    std::string asset_von(bild_nr b) const {
        return std::string(bild_info(a.bilder().objekt(b).asset).name);
    }
    // Resolves each member pointer against this machine's face. A set loses order and duplicates,
    // so whoever compares two of them must check the number of members separately.
    std::set<bild_nr> handles(lampen_familie f) const {
        std::set<bild_nr> s;
        for (gesicht_feld m : f) s.insert(a.face.*m);
        return s;
    }
    std::set<bild_nr> handles(const namen& l) const {
        std::set<bild_nr> s;
        for (const std::string& n : l) s.insert(nr(n));
        return s;
    }
};

TEST_F(Gesicht, BautDie159BilderInDerZeichenfolgeMitIhrenAssets) {
    const namen ordnung = bauordnung();
    // Checks the handwritten list itself before it is used as the measure: a name missing or
    // doubled there stops the test here instead of showing up as a run of wrong depths.
    ASSERT_EQ(ordnung.size(), 159u);
    EXPECT_EQ(a.bilder().zeichenfolge().size(), vorher + 159);
    for (size_t i = 0; i < ordnung.size(); ++i) {
        const bild_nr b = nr(ordnung[i]);
        // Depths run without a gap from vorher for button_set to vorher + 158 for
        // start_automatik_3.
        EXPECT_EQ(a.bilder().tiefe(b), static_cast<int32_t>(vorher + i)) << ordnung[i];
        EXPECT_EQ(asset_von(b), erwartetes_asset(ordnung[i])) << ordnung[i];
        EXPECT_TRUE(bild_von(erwartetes_asset(ordnung[i])).has_value()) << ordnung[i];
    }
}

TEST_F(Gesicht, NachDemBauIstKeineLampeAnUndNurDieErsteAnzeigeGezeigt) {
    for (const std::string& n : bauordnung()) {
        // Two reasons keep a picture dark after the build: it is a twin, or it is one of the five
        // further displays named in ohne_twin_aus. Everything else must be in view.
        const bool soll = !ist_twin(n) && !ohne_twin_aus(n);
        EXPECT_EQ(an(n), soll) << n;
        if (ist_twin(n)) {  // the twin stands at its base's place
            const bild& t = a.bilder().objekt(nr(n));
            const bild& b = a.bilder().objekt(nr(basis_von(n)));
            EXPECT_EQ(t.x, b.x) << n;
            EXPECT_EQ(t.y, b.y) << n;
        }
    }
    EXPECT_TRUE(an("start_automatik_1"));
}

TEST_F(Gesicht, LampenregelSchaltetNurDenEigenenTwin) {
    // The red lamp "links" stands in the right column.
    lampe(a, &gesicht::knopf_rot_links_on, true);
    EXPECT_TRUE(an("knopf_rot_links_on"));
    EXPECT_TRUE(lampe_an(a, &gesicht::knopf_rot_links_on));
    EXPECT_GT(a.bilder().objekt(nr("knopf_rot_links_on")).x, gesicht_breite / 2);
    EXPECT_LT(a.bilder().objekt(nr("knopf_rot_rechts_on")).x, gesicht_breite / 2);
    EXPECT_FALSE(an("knopf_rot_rechts_on"));

    // a00_rechts and glimmo_rechts share the left ladder's pictures, not its switching.
    lampe(a, a.face.a00_rechts_on, true);
    // This call names the lamp by its member, the one before it by its handle, so both forms of
    // lampe are exercised.
    lampe(a, &gesicht::glimmo_on, true);
    EXPECT_TRUE(an("a00_rechts_on"));
    EXPECT_FALSE(an("a00_on"));
    EXPECT_TRUE(an("glimmo_on"));
    EXPECT_FALSE(an("glimmo_rechts_on"));
    // Equal assets with different states show that switching goes by the handle of the single
    // picture and not by the asset it is made from.
    EXPECT_EQ(asset_von(nr("a00_rechts_on")), asset_von(nr("a00_on")));

    lampe(a, &gesicht::knopf_rot_links_on, false);
    EXPECT_FALSE(an("knopf_rot_links_on"));
    EXPECT_TRUE(an("knopf_rot_links"));  // the base stays
}

TEST_F(Gesicht, FamilienHabenIhreMitglieder) {
    const namen links = {"a00_on", "a30_cent_on", "a60_cent_on", "a120_cent_on", "a200_cent_on",
                         "a4s_on", "a8s_on", "a16s_on", "a32s_on", "a30j_on", "a60j_on",
                         "glimmo_on", "panel_gelb_link_on", "panel_rot_links_on",
                         "panel_green_links_on"};
    const namen rechts = {"a00_rechts_on", "a20_cent_on", "a40_cent_on", "a80_cent_on",
                          "a160_cent_on", "a3s_on", "a6s_on", "a12s_on", "a24s_on", "a20j_on",
                          "a40j_on", "glimmo_rechts_on", "panel_gelb_rechts_on",
                          "panel_rot_rechts_on", "panel_green_rechts_on"};
    const namen bogen = {"a50mjs_on", "a60mjs_on", "a70mjs_on", "a80mjs_on",
                         "a90mjs_on", "a100mjs_on", "a150mjs_on"};
    // The ladder lamps are both columns without their a00 lamps, plus the arch: 14 + 14 + 7 = 35.
    namen leiter;
    for (const namen* l : {&links, &rechts})
        for (const std::string& n : *l)
            if (n != "a00_on" && n != "a00_rechts_on") leiter.push_back(n);
    leiter.insert(leiter.end(), bogen.begin(), bogen.end());
    namen pots = {"pot_jackpot_1_on", "pot_jackpot_2_on", "pot_jackpot_3_on"};
    for (int k = 1; k <= 3; ++k)
        for (int r = 1; r <= 5; ++r)
            pots.push_back("pot_" + std::to_string(k) + "_" + std::to_string(r) + "_on");

    struct fall {
        const char* name;
        lampen_familie familie;
        namen mitglieder;
    };
    const fall faelle[] = {
        {"gewinnleiter_links", gewinnleiter_links, links},
        {"gewinnleiter_rechts", gewinnleiter_rechts, rechts},
        {"mjs_bogen", mjs_bogen, bogen},
        {"leiterlampen", leiterlampen, leiter},
        {"potlampen", potlampen, pots},
        {"blitzlampen", blitzlampen, {"blitz_1a_on", "blitz_2a_on", "blitz_5a_on", "blitz_6a_on"}},
        {"knopflampen", knopflampen,
         {"knopf_green_links_on", "knopf_green_rechts_on", "knopf_rot_links_on",
          "knopf_rot_rechts_on", "knopf_start_links_on", "knopf_start_rechts_on"}},
        {"gewinntafeln", gewinntafeln,
         {"win_tafel_links_on", "win_tafel_rechts_on", "win_tafel_oben_on"}},
        {"pfeile", pfeile, {"pfeil_1_on", "pfeil_2_on", "pfeil_3_on"}},
        {"serienlampe_farben", serienlampe_farben, {"serie_red", "serie_green", "serie_blue"}},
        {"restart_anzeigen", restart_anzeigen,
         {"start_automatik_1", "start_automatik_2", "start_automatik_3"}},
    };
    for (const fall& f : faelle) {
        // The sizes are compared as well because the sets in the next check hide duplicates: a
        // family that listed one lamp twice would still give an equal set.
        EXPECT_EQ(f.familie.size(), f.mitglieder.size()) << f.name;
        EXPECT_EQ(handles(f.familie), handles(f.mitglieder)) << f.name;
    }
    EXPECT_EQ(std::size(leiterlampen), 35u);
    EXPECT_EQ(handles(leiterlampen).count(nr("a00_on")), 0u);
    EXPECT_EQ(handles(leiterlampen).count(nr("a00_rechts_on")), 0u);

    // One call switches a whole family and nothing else.
    lampen(a, leiterlampen, true);
    // One lamp from the right column and one from the arch stand for the family; a00_on and a pot
    // lamp stand for what must stay dark.
    EXPECT_TRUE(an("glimmo_rechts_on"));
    EXPECT_TRUE(an("a150mjs_on"));
    EXPECT_FALSE(an("a00_on"));
    EXPECT_FALSE(an("pot_1_5_on"));
}

TEST_F(Gesicht, PotAnzeigeLeuchtetVonUntenUndVertraegtJedenWert) {
    // l1 to l3 are the levels of the three pot columns, and lit holds base names to which the loop
    // adds the suffix. Row 5 is the lowest: level 2 lights rows 5 and 4, level 5 all five rows,
    // and level 6 the jackpot lamp too. Both 0 and -1 leave a column dark.
    struct fall {
        int32_t l1, l2, l3;
        namen lit;
    };
    const fall faelle[] = {
        {0, 6, 0, {"pot_2_1", "pot_2_2", "pot_2_3", "pot_2_4", "pot_2_5", "pot_jackpot_2"}},
        {-1, 0, -1, {}},
        {1, 2, 3, {"pot_1_5", "pot_2_5", "pot_2_4", "pot_3_5", "pot_3_4", "pot_3_3"}},
        {5, 4, 6,
         {"pot_1_1", "pot_1_2", "pot_1_3", "pot_1_4", "pot_1_5", "pot_2_2", "pot_2_3", "pot_2_4",
          "pot_2_5", "pot_3_1", "pot_3_2", "pot_3_3", "pot_3_4", "pot_3_5", "pot_jackpot_3"}},
        // Out of range: more than six lights the whole column, below zero none.
        {7, INT32_MAX, INT32_MIN,
         {"pot_1_1", "pot_1_2", "pot_1_3", "pot_1_4", "pot_1_5", "pot_jackpot_1", "pot_2_1",
          "pot_2_2", "pot_2_3", "pot_2_4", "pot_2_5", "pot_jackpot_2"}},
        {-5, 0, 1000,
         {"pot_3_1", "pot_3_2", "pot_3_3", "pot_3_4", "pot_3_5", "pot_jackpot_3"}},
    };
    for (const fall& f : faelle) {
        lampen(a, potlampen, true);  // whatever was lit before
        // The blitz lamps are lit as well so that a pot_anzeige reaching beyond its own eighteen
        // lamps would be noticed at the end of the loop.
        lampen(a, blitzlampen, true);
        a.pot_line_1 = f.l1;
        a.pot_line_2 = f.l2;
        a.pot_line_3 = f.l3;
        pot_anzeige(a);
        const std::set<bild_nr> soll = [&] {
            std::set<bild_nr> s;
            for (const std::string& n : f.lit) s.insert(nr(n + "_on"));
            return s;
        }();
        // Walks through all pot lamps and not just the expected ones, so a lamp left on from
        // before fails just like one that was not lit.
        for (gesicht_feld m : potlampen)
            EXPECT_EQ(a.bilder().gezeigt(a.face.*m), soll.count(a.face.*m) == 1)
                << f.l1 << "," << f.l2 << "," << f.l3 << ": " << asset_von(a.face.*m);
        for (gesicht_feld m : blitzlampen) EXPECT_TRUE(lampe_an(a, m));  // not redrawn
    }
}

TEST_F(Gesicht, SerienlampeTestetJedeFarbeFuerSich) {
    struct fall {
        double sonderspiele, jumbo, mjs;
        bool rot, gruen, blau;
    };
    // The colours do not exclude each other: the row with 12, 1, 1 expects all three at once. The
    // last row shows that a count of 1 is enough for red and that 2 works for green as 1 does.
    const fall faelle[] = {
        {0, 0, 0, false, false, false}, {12, 0, 0, true, false, false},
        {0, 1, 0, false, true, false},  {0, 0, 1, false, false, true},
        {12, 1, 1, true, true, true},   {1, 2, 0, true, false, false},
    };
    for (const fall& f : faelle) {
        // Starts from the reverse of the idle state, base hidden and all colours on, so
        // serienlampe has to switch on the base and switch off each colour whose counter is zero.
        a.bilder().zeige(a.face.serie_aus, false);
        lampen(a, serienlampe_farben, true);
        a.sonderspiele.setzen(f.sonderspiele);
        a.jumbo_sonderspiele = f.jumbo;
        a.mjs_sonderspiele = f.mjs;
        serienlampe(a);
        EXPECT_TRUE(an("serie_aus"));
        EXPECT_EQ(an("serie_red"), f.rot) << f.sonderspiele << f.jumbo << f.mjs;
        EXPECT_EQ(an("serie_green"), f.gruen) << f.sonderspiele << f.jumbo << f.mjs;
        EXPECT_EQ(an("serie_blue"), f.blau) << f.sonderspiele << f.jumbo << f.mjs;
    }
    // Blue over green over red over the base: the last one on shows.
    const szene& s = a.bilder();
    EXPECT_LT(s.tiefe(a.face.serie_aus), s.tiefe(a.face.serie_red));
    EXPECT_LT(s.tiefe(a.face.serie_red), s.tiefe(a.face.serie_green));
    EXPECT_LT(s.tiefe(a.face.serie_green), s.tiefe(a.face.serie_blue));
}

TEST_F(Gesicht, LampenAusSchaltetDie74TwinsUndSonstNichts) {
    baue_walzenfenster(a);
    // The list covers the face, the three twinned pictures that the reel window adds, and the
    // symbol strip. The window must be built first, or nr would not find the latter two.
    namen alle = bauordnung();
    for (std::string n : {"lady_links", "lady_rechts", "logo_glimmo"}) {
        alle.push_back(n);
        alle.push_back(n + "_on");
    }
    for (const symbol_platz& p : symbolband) alle.emplace_back(p.name);
    for (const auto& reihe : walzen_hintergrund)
        for (gesicht_feld m : reihe) a.bilder().zeige(a.face.*m, true);
    // Everything is shown first, so whatever is dark afterwards was switched off by lampen_aus.
    for (const std::string& n : alle) a.bilder().zeige(nr(n), true);

    lampen_aus(a);
    size_t aus = 0;
    for (const std::string& n : alle) {
        // The lit symbols of the win positions also end in _on but are not lamps in this sense and
        // must stay. That leaves 71 twins from the face and 3 from the reel window, together 74.
        const bool soll_aus = ist_twin(n) && !n.starts_with("w_pos_");
        EXPECT_EQ(an(n), !soll_aus) << n;
        aus += soll_aus;
    }
    EXPECT_EQ(aus, 74u);
    EXPECT_EQ(std::size(alle_lampen), 74u);
    for (const auto& reihe : walzen_hintergrund)
        for (gesicht_feld m : reihe) EXPECT_TRUE(lampe_an(a, m));  // backgrounds untouched
}

TEST_F(Gesicht, FreispielLampeLeuchtetNurBeiMarkiertemFreispiel) {
    const clip* lauf = a.clip_von(a.face.freispiel1);
    // Has to be an ASSERT, since the pointer is dereferenced right after it.
    ASSERT_NE(lauf, nullptr);
    EXPECT_GE(lauf->frames(), 4);
    EXPECT_EQ(lauf->frame(), 1);  // made at its first picture, which read freispiel 0
    clip c = *lauf;                // the same program, driven frame by frame
    const int32_t f = c.frames();
    // Moves on first and then runs the program of the picture reached. A jump chosen by that
    // program shows only at the following call, which is why picture 1 itself still appears in the
    // recorded sequence before 4.
    auto naechste = [&] {
        c.weiter();
        c.fuehre_aus(a);
        return c.frame();
    };
    // Dark: the first picture goes on at the fourth, skipping the lit 2 and 3.
    std::vector<int32_t> gesehen;
    // A dark pass leaves out pictures 2 and 3 and so has f - 2 steps; the loop records two passes.
    // With f = 6 that is 4, 5, 6, 1 and the same again.
    for (int i = 0; i < 2 * (f - 2); ++i) gesehen.push_back(naechste());
    std::vector<int32_t> dunkel;
    for (int pass = 0; pass < 2; ++pass) {
        for (int32_t k = 4; k <= f; ++k) dunkel.push_back(k);
        dunkel.push_back(1);
    }
    EXPECT_EQ(gesehen, dunkel);

    // Marked in the middle of a pass: lit from the next first picture on.
    EXPECT_EQ(naechste(), 4);
    // The copy stands at picture 4 here. Setting the flag changes nothing until picture 1 reads
    // it, so with f = 6 the next steps are 5, 6, 1, 2, 3.
    a.freispiel = 1;
    gesehen.clear();
    for (int32_t k = 5; k <= f + 3; ++k) gesehen.push_back(naechste());
    std::vector<int32_t> hell;
    for (int32_t k = 5; k <= f; ++k) hell.push_back(k);
    for (int32_t k : {1, 2, 3}) hell.push_back(k);
    EXPECT_EQ(gesehen, hell);

    // Cleared while lit: this pass plays out, the next one skips again.
    a.freispiel = 0;
    // The copy now stands at the lit picture 3. With f = 6 the steps are 4, 5, 6, 1, 4: the
    // cleared flag takes effect at picture 1.
    gesehen.clear();
    for (int32_t k = 4; k <= f + 2; ++k) gesehen.push_back(naechste());
    std::vector<int32_t> wieder;
    for (int32_t k = 4; k <= f; ++k) wieder.push_back(k);
    wieder.push_back(1);
    wieder.push_back(4);
    EXPECT_EQ(gesehen, wieder);
}

TEST(GesichtAssets, JederBildnameStehtNurEinmalInDerTabelle) {
    std::set<std::string_view> gesehen;
    // insert reports false in its second member when the name is already there. Names must be
    // unique because bild_id and bild_von find a picture by its name alone.
    for (const bild_asset& b : bild_tabelle) EXPECT_TRUE(gesehen.insert(b.name).second) << b.name;
    // The face's clips and plain pictures are what the face expects.
    EXPECT_TRUE(bild_info(bild_id("freispiel")).clip);
    // The free-game lamp jumps from picture 1 to picture 4, so the clip needs at least four.
    EXPECT_GE(bild_info(bild_id("freispiel")).frames, 4);
    EXPECT_TRUE(bild_info(bild_id("fenster_laden")).clip);
    for (std::span<const gesicht_block> bs : {gesicht_bloecke(), walzenfenster_bloecke()})
        for (const gesicht_block& b : bs)
            for (const gesicht_teil& t : b.teile)
                if (t.twin) {
                    // A part with a twin must use a plain picture; a clip such as freispiel may
                    // stand only in a part without one. The loop covers the blocks of the face and
                    // of the reel window.
                    EXPECT_FALSE(bild_info(t.asset).clip) << t.name;
                }
}

}  // namespace
}  // namespace glimmo
