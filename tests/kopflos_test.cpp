// The headless host as a contract: scripts in, `name=value` lines and exit codes out.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/skript.h"
#include "machine/edition.h"
#include "machine/bedienung.h"
#include "machine/feldliste.h"
#include "tests/anlauf.h"
#include "tests/freier_port.h"
#include "tests/datei.h"

namespace glimmo {
namespace {

using parameter_liste = std::map<std::string, std::string, std::less<>>;

// One shape for both ways of running a script: inside this process through `lauf`, and as a real
// child process through `programm`. In the second case `code` can also be -1, when the shell did
// not exit normally.
struct ergebnis {
    int code;
    std::string aus, fehler;
};

// The caller keeps the host, so it can set things up first, run several scripts in a row and
// inspect the machine afterwards. The streams are new for each call, so a result holds just that
// call's output, and line numbers in messages count from the start of that script.
ergebnis lauf(kopflos_lauf& l, const std::string& skript) {
    std::istringstream ein(skript);
    std::ostringstream aus, fehler;
    const int code = l.fuehre_aus(ein, aus, fehler);
    return {code, aus.str(), fehler.str()};
}

// Runs the script on a host of its own that is gone on return, for tests that need nothing but the
// text and the exit code.
ergebnis lauf(const std::string& skript, parameter_liste parameter = {}) {
    kopflos_lauf l(std::move(parameter));
    return lauf(l, skript);
}

using test::lies_datei;

// One line through the host; its output, and the line must be taken.
std::string zeile(kopflos_lauf& l, const std::string& text) {
    std::ostringstream aus;
    std::string meldung;
    // This has to be EXPECT: gtest's ASSERT macros return without a value and do not compile in a
    // function that returns a string. A refused line therefore fails the test, but the test goes
    // on with whatever output there was.
    EXPECT_EQ(l.zeile(text, aus, meldung), kopflos_lauf::ende_ok) << text << ": " << meldung;
    return aus.str();
}

TEST(kopflos, schritt_vor_und_nach_takten) {
    // `step` before the first tick shows the starting state, 0 and 0. A bare `tick` counts as one,
    // which takes the machine from 3 to 4.
    const ergebnis e = lauf("step\ntick 3\nstep\ntick\nstep\n");
    EXPECT_EQ(e.code, 0);
    EXPECT_EQ(e.aus, "step=0\nentered=0\nstep=3\nentered=3\nstep=4\nentered=4\n");
    EXPECT_EQ(e.fehler, "");
}

TEST(kopflos, kommentare_und_leere_zeilen) {
    // A `#` also ends a command in the middle of a line: `tick 2   # two ticks` still ticks twice,
    // so the script ends on step 2.
    const ergebnis e = lauf("# start\n\n   \ntick 2   # two ticks\nstep\n");
    EXPECT_EQ(e.code, 0);
    EXPECT_EQ(e.aus, "step=2\nentered=2\n");
}

TEST(kopflos, print_zaehler_ohne_maske_und_zahlen_ohne_exponent) {
    // The values probe the number format from both ends. 1e21 is above what a 64-bit integer holds
    // (about 9.2e18), so it cannot be printed by way of one, and 0.0001 must keep its leading
    // zeros. The four names printed again carry the values just set, in the order asked for.
    const ergebnis e = lauf(
        "tick\n"
        "print coins sonderspiele depot vol auszahlquote ver w_coinse\n"
        "set vol 0.6\n"
        "set spiele 1e21\n"
        "set risiko_vorgabe 0.0001\n"
        "set jackpot -2.5\n"
        "print vol spiele risiko_vorgabe jackpot\n");
    EXPECT_EQ(e.code, 0) << e.fehler;
    EXPECT_EQ(e.aus,
              "coins=1000\nsonderspiele=0\ndepot=0\nvol=30\nauszahlquote=100\nver=V2.05\n"
              "w_coinse=0.9\n"
              "vol=0.6\nspiele=1000000000000000000000\nrisiko_vorgabe=0.0001\njackpot=-2.5\n");
}

// The accepted forms of a value: a fraction given to the whole-number field `counter` is cut, not
// rounded (2.9 becomes 2), signs may be written out (-1, +12), and double quotes let a text hold a
// space or be empty.
TEST(kopflos, set_zahl_text_und_zaehler) {
    kopflos_lauf l;
    const ergebnis e = lauf(l,
                            "tick\n"
                            "set counter 2.9\n"
                            "set pot_line_1 -1\n"
                            "set w1 \"pot\"\n"
                            "set kundenid \"ab cd\"\n"
                            "set blinken \"\"\n"
                            "set coins 500\n"
                            "set sonderspiele +12\n"
                            "print counter pot_line_1 w1 kundenid blinken coins sonderspiele\n");
    EXPECT_EQ(e.code, 0) << e.fehler;
    EXPECT_EQ(e.aus,
              "counter=2\npot_line_1=-1\nw1=pot\nkundenid=ab cd\nblinken=\ncoins=500\n"
              "sonderspiele=12\n");
    // `print` shows 500, but the machine holds the counter with `zaehler_maske` added. Reading the
    // held value here checks that `set` went through the masked form instead of storing the bare
    // number.
    EXPECT_EQ(l.maschine().coins.gehalten(), 500 + zaehler_maske) << "set outright: plus the mask";
    EXPECT_EQ(l.maschine().sonderspiele.gehalten(), 12 + zaehler_maske);
}

// At namespace scope the timer's lambda can count without capturing anything. The test sets it
// back to 0 first, so a repeated run in the same process does not start with old counts.
int timer_laeufe = 0;

// With a period of 120 ms the timer is due at 120, 240, 360 and 480 ms. The script's clock stops
// just before or on these points: 119 gives no run, 120 the first, 359 the second, 360 the third,
// 460 nothing new, and 493 has passed 480 and gives the fourth.
TEST(kopflos, ms_laesst_den_timer_nur_laufen_wenn_er_faellig_ist) {
    kopflos_lauf l;
    timer_laeufe = 0;
    l.maschine().starte_timer(120, [](automat&) { ++timer_laeufe; });
    zeile(l, "ms 119");
    EXPECT_EQ(timer_laeufe, 0);
    zeile(l, "ms 1");
    EXPECT_EQ(timer_laeufe, 1);
    // Moving the clock by nothing while it stands exactly on a due time must not run the timer a
    // second time.
    zeile(l, "ms 0");
    EXPECT_EQ(timer_laeufe, 1);
    zeile(l, "ms 239");  // 359 ms
    EXPECT_EQ(timer_laeufe, 2);
    zeile(l, "ms 1");
    EXPECT_EQ(timer_laeufe, 3);
    // Ticks move the clock too, a thirtieth of a second each.
    zeile(l, "tick 3");  // 460 ms
    EXPECT_EQ(timer_laeufe, 3);
    zeile(l, "tick 1");  // 493 ms
    EXPECT_EQ(timer_laeufe, 4);
}

TEST(kopflos, until_erreicht_den_schritt) {
    // From step 5 to step 9 takes exactly four ticks, so `until 9 4` shows that the limit is
    // inclusive: arriving on the last allowed tick still counts.
    const ergebnis e = lauf("until 5\nstep\nuntil 9 4\nstep\n");
    EXPECT_EQ(e.code, 0) << e.fehler;
    EXPECT_EQ(e.aus, "step=5\nentered=5\nstep=9\nentered=9\n");
}

TEST(kopflos, until_laeuft_aus) {
    kopflos_lauf l;
    const ergebnis e = lauf(l, "tick 5\nuntil 3 10\nstep\n");
    EXPECT_EQ(e.code, 3);
    EXPECT_EQ(e.aus, "") << "the script ends at the line that ran out";
    EXPECT_EQ(e.fehler, "glimmo-headless: line 2: until 3: not entered within 10 ticks\n");
    // Starting at step 5, the machine moves away from step 3, so all ten ticks are used up: 5 + 10
    // = 15. The ticks already made stay made when the line fails.
    EXPECT_EQ(l.maschine().schritt(), 15);
}

TEST(kopflos, until_tickt_mindestens_einmal) {
    // The second line starts on step 5 already. `until` ticks before it compares, so it passes
    // through 6, 7 and 8 and runs out after its three ticks.
    const ergebnis e = lauf("until 5\nuntil 5 3\n");
    EXPECT_EQ(e.code, 3) << "standing on the step is not reaching it";
}

TEST(kopflos, zufall_erst_die_warteschlange_dann_die_saat) {
    kopflos_lauf l;
    zeile(l, "seed 7");
    // Queued values go ahead of the seeded sequence although the seed was given first, and a
    // second `zufall` line adds to the queue instead of replacing it.
    zeile(l, "zufall 0.25 0.75");
    zeile(l, "zufall 0");
    zufall_quelle& z = l.geraete().zufall;
    EXPECT_EQ(z.naechste(), 0.25);
    EXPECT_EQ(z.naechste(), 0.75);
    EXPECT_EQ(z.naechste(), 0.0);
    // A fresh sequence with the same seed must agree from its first value on. That holds only if
    // the three queued draws did not advance the seeded one.
    kopflos::zufall_folge gleiche_saat(7);
    for (int i = 0; i < 5; ++i) {
        const double u = z.naechste();
        EXPECT_EQ(u, gleiche_saat.naechste());
        EXPECT_TRUE(u >= 0 && u < 1) << u;
    }
}

TEST(kopflos, gleiche_saat_gleiche_folge) {
    kopflos_lauf a, b, c;
    zeile(a, "seed 42");
    zeile(b, "seed 42");
    zeile(c, "seed 43");
    std::vector<double> fa, fb, fc;
    for (int i = 0; i < 8; ++i) {
        fa.push_back(a.geraete().zufall.naechste());
        fb.push_back(b.geraete().zufall.naechste());
        fc.push_back(c.geraete().zufall.naechste());
    }
    EXPECT_EQ(fa, fb);
    EXPECT_NE(fa, fc);
    // Seeding again starts the sequence again.
    zeile(a, "seed 42");
    // The first host has already drawn eight values here, so getting `fa[0]` again means that
    // `seed` resets the position even when the number is unchanged.
    EXPECT_EQ(a.geraete().zufall.naechste(), fa[0]);
}

TEST(kopflos, sounds_nur_neue_ereignisse_in_ihrer_reihenfolge) {
    kopflos_lauf l;
    zeile(l, "tick");
    // The master-volume clip's level from the machine's making; making the bank plays nothing.
    EXPECT_EQ(zeile(l, "sounds"), "master=0.6\n");
    tonbank& t = l.maschine().toene();
    t.spiele(klang::coinse);
    t.ton_schleife(klang::win_20);
    t.ton_stopp();
    // The argument and the printed level are on different scales: 50 comes out as `master=1`.
    t.gesamtlautstaerke(50);
    t.spiele(klang::House_is_it);
    EXPECT_EQ(zeile(l, "sounds"),
              "play=coinse\nloop=win_20\nstop=all\nmaster=1\nplay=House_is_it\n");
    EXPECT_EQ(zeile(l, "sounds"), "");
    t.spiele(klang::lose);
    EXPECT_EQ(zeile(l, "sounds"), "play=lose\n");
}

// The held record of a long run: the newest `platz` events in order, the older
// ones counted; sounds made ready are never held.
struct ring_fall {
    const char* name;
    std::vector<int> teile;      // events fed in batches, numbered on from 0; -1: one made ready
    std::vector<int> gehalten;   // the numbers held, oldest first
    // How many numbered events must have been pushed out: those fed minus those held. Ten fed into
    // three places gives 7.
    int64_t verworfen;
};

// gtest finds this overload by the argument's type and uses it when it reports a parameter;
// without it the struct would be shown as raw bytes.
void PrintTo(const ring_fall& f, std::ostream* os) { *os << f.name; }

class ton_ring_fall : public ::testing::TestWithParam<ring_fall> {};

// The loop count of an event serves as its serial number in these tests, so the returned list
// shows both which events were kept and in what order the ring visits them.
std::vector<int> gehaltene_nummern(const kopflos::ton_ring& r) {
    std::vector<int> v;
    r.fuer_jedes([&](const kopflos::ton_ereignis& e) { v.push_back(e.durchlaeufe); });
    return v;
}

TEST_P(ton_ring_fall, haelt_die_neuesten_und_zaehlt_die_aelteren) {
    const ring_fall& f = GetParam();
    kopflos::ton_ring r(3);
    int nummer = 0;
    for (const int teil : f.teile) {
        std::vector<kopflos::ton_ereignis> neu;
        // A batch of -1 feeds a single made-ready event numbered -1 and skips the loop below. Were
        // the ring to keep it, the -1 would show up in the list of held numbers.
        if (teil < 0) neu.push_back({kopflos::ton_ereignis::art::laden, klang::coinse, -1, 0});
        for (int i = 0; i < teil; ++i) neu.push_back({kopflos::ton_ereignis::art::einmal, klang::coinse, nummer++, 1});
        r.nimm(neu);
        // `nimm` takes the events over and leaves the caller's vector empty, so the caller can go
        // on filling the same vector without feeding an event twice.
        EXPECT_TRUE(neu.empty());
    }
    EXPECT_EQ(gehaltene_nummern(r), f.gehalten);
    EXPECT_EQ(r.verworfen(), f.verworfen);
    // Emptied, it holds the next events from its start, however far it went round.
    r.leeren();
    std::vector<kopflos::ton_ereignis> neu = {{kopflos::ton_ereignis::art::stopp, {}, 100, 0},
                                              {kopflos::ton_ereignis::art::gesamt, {}, 101, 0.5}};
    r.nimm(neu);
    EXPECT_EQ(gehaltene_nummern(r), (std::vector<int>{100, 101}));
    EXPECT_EQ(r.verworfen(), 0);
}

// In the wrapping case the batches 2, 2, 2, 1 and 3 number the events 0 to 9; three places keep 7,
// 8 and 9 and seven are dropped. In the last case the three made-ready events leave room for 0, 1
// and 2, with nothing dropped.
const ring_fall ring_faelle[] = {
    {"weniger_als_platz", {2}, {0, 1}, 0},
    {"genau_der_platz", {3}, {0, 1, 2}, 0},
    {"einer_zu_viel", {4}, {1, 2, 3}, 1},
    {"in_teilen_mehrmals_herum", {2, 2, 2, 1, 3}, {7, 8, 9}, 7},
    {"bereitgemachte_zaehlen_nicht", {-1, 1, -1, 2, -1}, {0, 1, 2}, 0},
};

// The case name becomes the end of the test name, so gtest requires it to be unique within the
// table and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(kopflos, ton_ring_fall, ::testing::ValuesIn(ring_faelle),
                         [](const auto& info) { return std::string(info.param.name); });

#if GLIMMO_IO == 2
// Automatic play of a seeded machine, from a fresh host.
void automatisch(kopflos_lauf& l) {
    // The seed comes before the first tick so that any draw during start-up is already repeatable.
    // The comparison of two hosts in the long-stretch test relies on both playing exactly the same
    // game.
    zeile(l, "seed 3");
    zeile(l, "tick 40");
    zeile(l, "set start_automatik 1");
}

// A long run keeps only what is not printed yet.
TEST(kopflos, sounds_gibt_gedruckte_ereignisse_frei) {
    kopflos_lauf l;
    automatisch(l);
    for (int runde = 0; runde < 20; ++runde) {
        zeile(l, "tick 3000");
        // Read before `sounds`, which empties the record. One printed line per held event also
        // rules out a `dropped=` line, since that would make the count one too many.
        const size_t gehalten = l.toene().groesse();
        EXPECT_GT(gehalten, 0u) << "round " << runde << " plays";
        const std::string gedruckt = zeile(l, "sounds");
        EXPECT_EQ(static_cast<size_t>(std::count(gedruckt.begin(), gedruckt.end(), '\n')), gehalten)
            << "round " << runde << ": every event held is printed";
        EXPECT_EQ(l.toene().groesse(), 0u) << "round " << runde;
    }
}

// A stretch longer than the host holds prints one line with how many events it
// dropped, then the newest ones: the same as a script printing every few
// thousand ticks saw at the end of that stretch.
TEST(kopflos, sounds_eines_zu_langen_abschnitts_nennt_die_verworfenen) {
    // 140 stretches of 5000 ticks are 700 000 ticks, so one stretch brings roughly 490 events.
    // That must stay well within `sounds_platz` while the sum exceeds it; a change to the capacity
    // or to how often the game plays sounds may need new numbers here.
    constexpr int abschnitte = 140, takte = 5000;  // some 68 000 events
    kopflos_lauf oft, einmal;
    automatisch(oft);
    automatisch(einmal);
    std::vector<std::string> alle;
    for (int i = 0; i < abschnitte; ++i) {
        zeile(oft, "tick " + std::to_string(takte));
        std::istringstream gedruckt(zeile(oft, "sounds"));
        for (std::string z; std::getline(gedruckt, z);) alle.push_back(z);
    }
    // This has to stop the test: with fewer lines than `sounds_platz` the unsigned subtraction
    // further down would wrap round to a huge count.
    ASSERT_GT(alle.size(), kopflos_lauf::sounds_platz) << "the stretch outgrows what is held";
    EXPECT_TRUE(std::none_of(alle.begin(), alle.end(), [](const std::string& z) { return z.starts_with("dropped="); }))
        << "a stretch of " << takte << " ticks is printed whole";

    zeile(einmal, "tick " + std::to_string(abschnitte * takte));
    EXPECT_EQ(einmal.toene().groesse(), kopflos_lauf::sounds_platz);
    const size_t verworfen = alle.size() - kopflos_lauf::sounds_platz;
    std::string erwartet = "dropped=" + std::to_string(verworfen) + "\n";
    // The frequently printed host supplies the full list, so skipping its first `verworfen` lines
    // leaves exactly the newest `sounds_platz` ones, which the other host must still hold.
    for (size_t i = verworfen; i < alle.size(); ++i) (erwartet += alle[i]) += '\n';
    EXPECT_EQ(zeile(einmal, "sounds"), erwartet);
    // The count starts again with the next stretch.
    zeile(einmal, "tick 3000");
    EXPECT_FALSE(zeile(einmal, "sounds").starts_with("dropped="));
}
#endif  // GLIMMO_IO == 2

TEST(kopflos, trace_zeigt_jeden_betretenen_schritt) {
    kopflos_lauf l;
    // Ticks 4 and 5 fall in the stretch with the trace off and leave a gap. Switching it on again
    // does not make up for them: the next line is step 6. Steps without a first name show `-` in
    // its place.
    const ergebnis e = lauf(l, "trace on\ntick 3\ntrace off\ntick 2\ntrace on\nuntil 8\nstep\n");
    EXPECT_EQ(e.code, 0) << e.fehler;
    EXPECT_EQ(e.aus,
              "trace=1 einschalten grundstellung\n"
              "trace=2 einschalten aufbau_gesicht\n"
              "trace=3 einschalten aufbau_walzen\n"
              "trace=6 einschalten aufbau_einstellungen\n"
              "trace=7 - warteschritt\n"
              "trace=8 - warteschritt\n"
              "step=8\nentered=8\n");
    // The trace is still on from the script before, so the empty output comes from the halt and
    // not from a trace that is off.
    l.maschine().halte();
    EXPECT_EQ(zeile(l, "tick 2"), "") << "no step is entered while the sequence halts";
}

TEST(kopflos, frame_eines_layout_clips) {
    // Frames count from 1 and move on by one per tick in a running clip: two ticks take
    // `button_start_3` to 3, while `volume_6` stands still. After five ticks the three-frame loop
    // is at 5 mod 3 + 1 = 3.
    const ergebnis e = lauf(
        "frame button_start_3 volume_6 risiko_automatik_11\n"
        "tick 2\n"
        "frame button_start_3 volume_6\n"
        "tick 3\n"
        "frame risiko_automatik_11\n");
    EXPECT_EQ(e.code, 0) << e.fehler;
    EXPECT_EQ(e.aus,
              "button_start_3=1\nvolume_6=1\nrisiko_automatik_11=1\n"
              "button_start_3=3\nvolume_6=1\n"
              "risiko_automatik_11=3\n");  // a three-frame loop, frame 1 again after 3
}

// Lamps that share one asset answer each by its own name on the face.
TEST(kopflos, lamp_und_shown_nach_dem_namen_im_gesicht) {
    kopflos_lauf l;
    server_da(l.geraete());
    const ergebnis e = lauf(l,
        "until 32\n"
        "set pot_line_2 6\n"
        "set pot_line_3 1\n"
        "tick\n"
        "lamp pot_2_5 pot_jackpot_2 pot_3_5 pot_3_4 pot_jackpot_3 a00_rechts\n"
        "shown pfeil_2 serie_red\n");
    EXPECT_EQ(e.code, 0) << e.fehler;
    EXPECT_EQ(e.aus,
              "pot_2_5=on\npot_jackpot_2=on\npot_3_5=on\npot_3_4=off\npot_jackpot_3=off\n"
              "a00_rechts=off\npfeil_2=shown\nserie_red=hidden\n");
}

TEST(kopflos, kundenid_aus_dem_parameter) {
    // The parameter is readable before the first tick and is not overwritten by it. Without the
    // parameter the field is empty after a tick, not an error.
    EXPECT_EQ(lauf("print kundenid\ntick\nprint kundenid\n", {{"kundenid", "4711"}}).aus,
              "kundenid=4711\nkundenid=4711\n");
    EXPECT_EQ(lauf("tick\nprint kundenid\n").aus, "kundenid=\n");
}

// A line the host cannot take: exit 2, its number and a message on the error
// stream, and nothing after it runs.
struct fehler_fall {
    const char* name;
    const char* zeile;
    const char* meldung;
};

void PrintTo(const fehler_fall& f, std::ostream* os) { *os << f.zeile; }

// Messages are compared whole, so the lists of handlers and controls spelled out here must follow
// when one is added, removed or reordered. Several cases sit right on a limit: 1000000000001 is
// one above the largest `ms`, `zufall` refuses 1 itself, and 1481 is refused as a step. Names are
// case-sensitive, with near misses offered as suggestions.
const fehler_fall fehler_faelle[] = {
    {"unbekannter_befehl", "bogus 1", "unknown command bogus"},
    {"unbekanntes_feld_print", "print coins nosuch", "no field named nosuch (`fields` lists them all)"},
    {"unbekanntes_feld_set", "set nosuch 1", "no field named nosuch (`fields` lists them all)"},
    {"feld_vertippt", "print koins", "no field named koins; did you mean coins? (`fields` lists them all)"},
    {"feld_gross_geschrieben", "set Coins 1",
     "no field named Coins; did you mean coins? (`fields` lists them all)"},
    {"tonpegel_vertippt", "print w_coinsee",
     "no field named w_coinsee; did you mean w_coinse or coins? (`fields` lists them all)"},
    {"tonpegel_nicht_setzbar", "set gesamtlautstaerke 1",
     "no field named gesamtlautstaerke (`fields` lists them all)"},
    {"unbekannter_handler", "press rssNope",
     "no click handler named rssNope in this build "
     "(handlers: rssAutomatik, rssStart, rssRisiko_R, rssRisiko_L, rssStop, rssClick_menu, "
     "rssClick_close, rssClick_restart, rssClick_full_screen, rssClick_exit)"},
    {"handler_ohne_vorsilbe", "press automatik",
     "no click handler named automatik in this build; did you mean rssAutomatik? "
     "(handlers: rssAutomatik, rssStart, rssRisiko_R, rssRisiko_L, rssStop, rssClick_menu, "
     "rssClick_close, rssClick_restart, rssClick_full_screen, rssClick_exit)"},
    {"handler_anders_geschrieben", "press rssClick_Exit",
     "no click handler named rssClick_Exit in this build; did you mean rssClick_exit? "
     "(handlers: rssAutomatik, rssStart, rssRisiko_R, rssRisiko_L, rssStop, rssClick_menu, "
     "rssClick_close, rssClick_restart, rssClick_full_screen, rssClick_exit)"},
    {"unbekannte_steuerung", "pointer press nosuch 3",
     "no pointer control named nosuch in this build "
     "(controls: slider.head, slider2.head, slider, slider2, fenster_bg, rss_close)"},
    {"steuerung_vertippt", "pointer move slider.hed 3",
     "no pointer control named slider.hed in this build; "
     "did you mean slider.head, slider2.head or slider? "
     "(controls: slider.head, slider2.head, slider, slider2, fenster_bg, rss_close)"},
    {"zahl_in_textfeld", "set w1 5", "w1 does not take a number"},
    {"text_in_zahlfeld", "set coins \"x\"", "coins does not take a text"},
    {"weder_zahl_noch_text", "set coins abc", "set: not a number or a text in double quotes: abc"},
    {"offener_text", "set w1 \"pot", "unterminated text"},
    {"unbekanntes_bild", "frame nosuch", "no picture named nosuch on the face"},
    {"tick_keine_zahl", "tick x", "usage: tick [N]"},
    {"tick_negativ", "tick -1", "usage: tick [N]"},
    {"ms_negativ", "ms -5", "usage: ms N (0 to 10^12)"},
    {"ms_zu_gross", "ms 1000000000001", "usage: ms N (0 to 10^12)"},
    {"zufall_ausserhalb", "zufall 0.5 1", "zufall: not in [0, 1): 1"},
    {"until_schritt_0", "until 0", "until: no step 0"},
    {"until_nach_dem_letzten", "until 1481", "until: no step 1481"},
    {"trace_weder_noch", "trace maybe", "usage: trace on|off"},
    {"seed_keine_zahl", "seed x", "usage: seed N"},
};

class kopflos_fehler : public ::testing::TestWithParam<fehler_fall> {};

TEST_P(kopflos_fehler, exit_2_mit_zeilennummer) {
    const fehler_fall& f = GetParam();
    // The bad line stands between two `step` lines. The first proves that earlier lines took
    // effect, the missing output of the second that the run stopped, and the position fixes the
    // line number at 2.
    const ergebnis e = lauf(std::string("step\n") + f.zeile + "\nstep\n");
    EXPECT_EQ(e.code, 2);
    EXPECT_EQ(e.fehler, std::string("glimmo-headless: line 2: ") + f.meldung + "\n");
    EXPECT_EQ(e.aus, "step=0\nentered=0\n") << "the lines before it ran, none after it";
}

INSTANTIATE_TEST_SUITE_P(kopflos, kopflos_fehler, ::testing::ValuesIn(fehler_faelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(kopflos, fields_nennt_jedes_feld_das_set_und_print_nehmen) {
    kopflos_lauf l;
    const std::string liste = zeile(l, "fields");
    std::istringstream zeilen(liste);
    std::string z;
    size_t felder = 0;
    while (std::getline(zeilen, z)) {
        if (z.starts_with("field=")) {
            ++felder;
            // The 6 is the length of `field=`, as the 11 below is that of `print_only=`. `zeile`
            // itself fails the test if `print` refuses the name.
            zeile(l, "print " + z.substr(6));  // every field listed is one print takes
        } else {
            ASSERT_TRUE(z.starts_with("print_only=")) << z;
            zeile(l, "print " + z.substr(11));
        }
    }
    // The loop shows that listed names work; comparing the count with the table catches a field
    // the listing leaves out.
    EXPECT_EQ(felder, feldliste().size());
    EXPECT_NE(liste.find("field=coins\n"), std::string::npos);
    EXPECT_NE(liste.find("print_only=gesamtlautstaerke\nprint_only=w_"), std::string::npos);
}

// `until` on a machine whose sequence halted: nothing starts it again, so it
// ends at once, saying where the machine stands (exit 3).
struct halt_fall {
    const char* name;
    const char* skript;
    bool ladefehler;  // the load request, once out, ends in a network error
    // The complete error stream with prefix and newline, unlike the message in `fehler_fall`.
    const char* meldung;
};

void PrintTo(const halt_fall& f, std::ostream* os) { *os << f.name; }

const halt_fall halt_faelle[] = {
    // A web start-up whose server never answers: after 41 load checks the error window.
    {"laden_ohne_antwort", "tick\nset io 0\nuntil 32\nstep\n", false,
     "glimmo-headless: line 3: until 32: the machine halted at step 15\n"},
    // The load request fails: "Server nicht erreichbar!" and a halt where it arrives.
    {"laden_mit_netzfehler", "until 32\nstep\n", true,
     "glimmo-headless: line 1: until 32: the machine halted at step 9\n"},
};

class kopflos_halt : public ::testing::TestWithParam<halt_fall> {};

TEST_P(kopflos_halt, until_endet_mit_dem_halt) {
    const halt_fall& f = GetParam();
    kopflos_lauf l;
    if (f.ladefehler) {
        zeile(l, "tick");
        zeile(l, "set io 0");
        zeile(l, "until 9");
        ASSERT_TRUE(l.geraete().http.antworte(false, "")) << "the load request went out";
    }
    const ergebnis e = lauf(l, f.skript);
    // The same code as for a limit that ran out; a caller can tell the two apart by the message
    // alone.
    EXPECT_EQ(e.code, 3);
    EXPECT_EQ(e.fehler, f.meldung);
    EXPECT_EQ(e.aus, "") << "the script ends at that line";
}

INSTANTIATE_TEST_SUITE_P(kopflos, kopflos_halt, ::testing::ValuesIn(halt_faelle),
                         [](const auto& info) { return std::string(info.param.name); });

#if GLIMMO_IO == 2
// The settings window's exit ends the run at once, as the game host closes:
// no later line runs and the idle loop's next pass does not write the store.
// Closing the window instead lets that pass write it.
TEST(kopflos, exit_im_einstellungsfenster_beendet_den_lauf) {
    // The closing run is the counterpart of the exit run: it shows that 200 further ticks do write
    // the store, so an unchanged file after the exit means something.
    for (const bool beenden : {true, false}) {
        SCOPED_TRACE(beenden ? "exit" : "close");
        const std::string pfad = ::testing::TempDir() + "glimmo_kopflos_quit_" +
                                 std::to_string(::getpid()) + (beenden ? "_exit" : "_close");
        // A leftover file under the same name would make the check that the idle loop wrote the
        // store pass without any write.
        std::remove(pfad.c_str());
        kopflos_lauf l({}, pfad);
        // The new count is set last, with no tick after it, so a later idle pass has a change to
        // write and a wrongly written store would differ from `vorher`.
        const ergebnis offen = lauf(l, "until 33\npress rssClick_menu\ntick 10\nset coins 555\n");
        ASSERT_EQ(offen.code, 0) << offen.fehler;
        const std::string vorher = lies_datei(pfad);
        ASSERT_NE(vorher, "") << "the idle loop wrote the store";
        const ergebnis e = lauf(
            l, std::string(beenden ? "press rssClick_exit" : "press rssClick_close") + "\ntick 200\nstep\n");
        EXPECT_EQ(e.code, 0) << e.fehler;
        EXPECT_EQ(e.fehler, "");
        if (beenden) {
            EXPECT_EQ(e.aus, "quit=1\n");
            EXPECT_EQ(lies_datei(pfad), vorher) << "nothing written after the quit";
        } else {
            // The store holds the counter with its mask.
            EXPECT_NE(lies_datei(pfad).find("coins=" + zahl_text(555 + zaehler_maske) + "\n"), std::string::npos)
                << lies_datei(pfad);
        }
        std::remove(pfad.c_str());
    }
}
#endif  // GLIMMO_IO == 2

// --- the real program ----------------------------------------------------------------

ergebnis programm(const std::string& optionen, const std::string& skript, bool ueber_stdin) {
    // The counter keeps the files of successive calls apart, and the process id those of test
    // processes running at the same time.
    static int nummer = 0;
    const std::string basis = ::testing::TempDir() + "glimmo_kopflos_" +
                              std::to_string(::getpid()) + "_" + std::to_string(++nummer);
    const std::string skript_datei = basis + ".skript";
    const std::string aus = basis + ".aus", fehler = basis + ".fehler";
    // The stream is a temporary and closes at the end of this statement, so the script is
    // completely on disk before the child opens it.
    std::ofstream(skript_datei) << skript;
    // The paths are quoted for the shell, but `optionen` is not, so that it splits into separate
    // words: `--param kundenid=4711` arrives as two arguments. The script is either redirected to
    // standard input or passed as the last argument.
    const std::string befehl = std::string("'") + GLIMMO_HEADLESS_EXE + "' " + optionen +
                               (ueber_stdin ? " < '" : " '") + skript_datei + "' > '" + aus +
                               "' 2> '" + fehler + "'";
    const int status = std::system(befehl.c_str());
    ergebnis e{WIFEXITED(status) ? WEXITSTATUS(status) : -1, lies_datei(aus), lies_datei(fehler)};
    std::remove(skript_datei.c_str());
    std::remove(aus.c_str());
    std::remove(fehler.c_str());
    return e;
}

struct programm_fall {
    const char* name;
    const char* optionen;
    const char* skript;
    bool ueber_stdin;
    int code;
    const char* aus;
    const char* fehler_enthaelt;  // "" for an empty error stream
};

void PrintTo(const programm_fall& f, std::ostream* os) { *os << f.name; }

// These cases check what in-process tests cannot: the options and the exit code as the shell sees
// it. `version` runs no script line, and the last case reaches step 9 (8 + 1 ticks), so the
// refused exit did not stop the run.
const programm_fall programm_faelle[] = {
    {"ende_0", "", "tick 3\nstep\nprint coins\n", false, 0, "step=3\nentered=3\ncoins=1000\n", ""},
    {"skript_von_stdin", "", "tick 2\nstep\n", true, 0, "step=2\nentered=2\n", ""},
    {"zeile_falsch_ende_2", "", "step\nbogus\nstep\n", false, 2, "step=0\nentered=0\n",
     "line 2: unknown command bogus"},
    {"until_laeuft_aus_ende_3", "", "tick\nuntil 9 4\nstep\n", false, 3, "",
     "line 2: until 9: not entered within 4 ticks"},
    {"param_kundenid", "--param kundenid=4711", "tick\nprint kundenid\n", false, 0,
     "kundenid=4711\n", ""},
    {"param_ohne_gleich", "--param kundenid", "step\n", false, 2, "", "--param needs NAME=VALUE"},
    {"unbekannte_option", "--bogus", "step\n", false, 2, "", "unknown option --bogus"},
    // The script comes in on standard input, so the option is the last word.
    {"store_ohne_datei", "--store", "step\n", true, 2, "", "glimmo-headless: --store needs a file\n"},
    {"param_ohne_wert", "--param", "step\n", true, 2, "", "glimmo-headless: --param needs NAME=VALUE\n"},
    {"version", "--version", "step\n", false, 0, "glimmo-headless V2.05\n", ""},
    // The settings window's exit ends the run; with the window closed it does nothing.
    {"exit_beendet", "", "tick 8\npress rssClick_menu\ntick 10\npress rssClick_exit\nstep\n", false, 0,
     "quit=1\n", ""},
    {"exit_bei_geschlossenem_fenster", "", "tick 8\npress rssClick_exit\ntick\nstep\n", false, 0,
     "step=9\nentered=9\n", ""},
};

class kopflos_programm : public ::testing::TestWithParam<programm_fall> {};

TEST_P(kopflos_programm, ende_und_ausgabe) {
    const programm_fall& f = GetParam();
    const ergebnis e = programm(f.optionen, f.skript, f.ueber_stdin);
    EXPECT_EQ(e.code, f.code) << e.fehler;
    EXPECT_EQ(e.aus, f.aus);
    // An empty text is found in any string, so the case without errors needs its own exact
    // comparison.
    if (*f.fehler_enthaelt == '\0') {
        EXPECT_EQ(e.fehler, "");
    } else {
        EXPECT_NE(e.fehler.find(f.fehler_enthaelt), std::string::npos) << e.fehler;
    }
}

INSTANTIATE_TEST_SUITE_P(kopflos, kopflos_programm, ::testing::ValuesIn(programm_faelle),
                         [](const auto& info) { return std::string(info.param.name); });

// The help names every option, command, click handler and pointer control of
// this build, the store as the run would use it and the edition; -h is the same.
TEST(kopflos_programm_hilfe, nennt_optionen_befehle_namen_store_und_edition) {
    const ergebnis e = programm("--store hilfe.store --help", "", false);
    EXPECT_EQ(e.code, 0);
    EXPECT_EQ(e.fehler, "");
    EXPECT_TRUE(e.aus.starts_with("usage: glimmo-headless [OPTION]... [SCRIPT]\n")) << e.aus;
    // `step` and `store` are searched with a line break and indent in front, since the bare words
    // also occur elsewhere in the help, as in `--store FILE`. Handler and control names get a
    // leading space to tie the match to the start of a word.
    std::vector<std::string> gesucht = {"--store FILE", "--param NAME=VALUE", "--help, -h", "--version"};
    for (const char* befehl : {"seed N", "zufall U...", "set FIELD VALUE", "press HANDLER",
                               "pointer press|move|release CONTROL [X]", "tick [N]", "ms N",
                               "until STEP [MAX]", "wait [MS]", "\n  step ", "print FIELD...", "fields",
                               "lamp NAME...", "shown NAME...", "frame NAME...", "sounds", "\n  store ",
                               "trace on|off"})
        gesucht.emplace_back(befehl);
    for (const klick_handler& h : klick_handler_liste()) gesucht.emplace_back(std::string(1, ' ') += h.name);
    for (const zeiger_steuerung& z : zeiger_steuerungen()) gesucht.emplace_back(std::string(1, ' ') += z.name);
    char ordner[4096];
    // The child inherits this process's working directory, so the relative store name must be
    // shown resolved against it.
    ASSERT_NE(::getcwd(ordner, sizeof ordner), nullptr);
    std::string store = "Store: not used by this edition";
    if (edition == 2) ((store = "Store: ") += ordner) += "/hilfe.store\n";
    gesucht.push_back(store);
    std::string art = "Edition: " + std::to_string(edition);
    if (edition == 2) art += ", the local-store edition";
    else ((art += ", a web edition; server ") += edition_link) += '\n';
    gesucht.push_back(art);
    for (const std::string& g : gesucht) EXPECT_NE(e.aus.find(g), std::string::npos) << g;

    // Here the store follows the help option and the text must still be identical, so options
    // after `-h` are read before the help is printed.
    EXPECT_EQ(programm("-h --store hilfe.store", "", false).aus, e.aus);
    if (edition == 2) {
        EXPECT_NE(programm("--help", "", false).aus.find("Store: in memory"), std::string::npos);
    }
}

// A web start-up whose server refuses: `until` says the machine halted.
TEST(kopflos_programm_halt, until_sagt_dass_die_maschine_steht) {
    const std::string link = "http://127.0.0.1:" + std::to_string(freier_port()) + "/glimmo/glimmo3.php";
    // The address is given as a quoted text, like any text field, which makes `until` the fourth
    // line of the script.
    const ergebnis e = programm("", "tick\nset io 0\nset link \"" + link + "\"\nuntil 32\nstep\n", false);
    EXPECT_EQ(e.code, 3);
    EXPECT_EQ(e.aus, "");
    // The search ends before the step number, which leaves open where exactly the refused
    // connection stops the machine.
    EXPECT_NE(e.fehler.find("line 4: until 32: the machine halted at step "), std::string::npos) << e.fehler;
}

}  // namespace
}  // namespace glimmo
