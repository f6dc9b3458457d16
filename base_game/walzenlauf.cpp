// Steps 36 to 85: the reels of one game, from the game start with its stake to
// the sun count that hands the game on. Reel 1 stops first, then reel 3, then
// reel 2; each stop bounces for three steps. Reel 1's stop opens the manual
// restart and the stop button, step 65 the automatic restart; a jumbo game may
// spin reel 2 once more.
#include "base_game/walzenlauf.h"

#include "base_game/walzenregeln.h"
#include "machine/automat.h"
#include "machine/gesicht.h"
#include "machine/schritte.h"
#include "machine/walzenfenster.h"

namespace glimmo {

namespace {

// The timeline of the run.
constexpr int32_t spielbeginn_schritt = 36;
constexpr int32_t erste_haelfte_schritt = 43;
constexpr int32_t zweite_haelfte_schritt = 46;
constexpr int32_t walze_1_schritt = 50;
constexpr int32_t neustart_abfrage_von = 54, neustart_abfrage_bis = 64;
constexpr int32_t neustart_automatik_schritt = 65;
constexpr int32_t walze_3_schritt = 66;
constexpr int32_t wiederdrehen_schritt = 69;  // where the jumbo re-spin comes back in
constexpr int32_t walze_2_abfrage_von = 70, walze_2_abfrage_bis = 74;
constexpr int32_t walze_2_erster_schritt = 75;
constexpr int32_t walze_2_schritt = 81;
constexpr int32_t sonnen_schritt = 85;
// Where the run hands the game on.
constexpr int32_t pot_linien_schritt = 1262;

constexpr double halber_einsatz = 10;  // cents, taken twice
constexpr int stopp_versatz = 2;       // a stopping reel stands 2 pixels low
// The bounce on the three steps after a stop: 1 up, 1 down, at rest.
constexpr int nachlauf_versatz[3] = {-1, 1, 0};

// Off at every game start.
constexpr gesicht_feld spielbeginn_aus[] = {
    &gesicht::logo_glimmo_on,       &gesicht::lady_links_on,        &gesicht::lady_rechts_on,
    &gesicht::a00_on,               &gesicht::a00_rechts_on,        &gesicht::knopf_start_links_on,
    &gesicht::knopf_start_rechts_on};

bool erster_lauf(const automat& a) { return a.walze_neustart == 0; }

// The reel's symbol pictures and lit twins out of view.
void walze_verbergen(automat& a, int walze) {
    for (const symbol_platz& p : symbolband)
        if (p.walze == walze) lampe(a, p.feld, false);
}

// A reel stop: a drawn position, the backgrounds off, the new pictures 2 low.
void walze_halten(automat& a, int walze) {
    int32_t pos = ganzzahl(runden(a.geraete().zufall.naechste() * 24));
    if (pos == 24) pos = 0;
    hintergruende_aus(a, walze);
    walzenbild(a, walze, pos, stopp_versatz);
    a.toene().spiele(klang::walzen_stop1);
}

// One step of the bounce after the stop at step `stopp`.
template <int walze, int32_t stopp>
void nachlauf(automat& a) {
    walze_versetzen(a, walze, nachlauf_versatz[a.schritt() - stopp - 1]);
}

// Step 36: every reel spins; the last game's flags are reset.
void spielbeginn(automat& a) {
    lampen(a, symbolbilder, false);
    const walzenfarbe farbe = serienfarbe(a);
    for (int walze = 1; walze <= 3; ++walze) zeige_hintergrund(a, walze, farbe);
    if (!erster_lauf(a)) a.toene().spiele(klang::walzen_neustart);

    a.gewinn_blink = 0;
    a.start_game = 1;
    a.risiko_level = 0;
    a.risiko_nehmen = 0;
    a.jumbo_neustart = 0;
    a.button_stop = 0;
    a.abstopen = 0;
    a.risiko_links = 0;
    a.risiko_rechts = 0;
    a.risiko_vorgabe = 0;
    a.risikoleiter_abstoppen = 0;
    a.schlaufe_risiko_automatik = 0;
    a.jackpot = 0;
    a.ausspielung_knopf = 0;
    a.knopf_ausspielung = 0;
    a.ausspielung_knopf_again = 0;
    a.risiko_manuell = 0;
    if (a.auszahlquote > 100) a.auszahlquote = 100;
    if (a.mjs_sonderspiele > 0) {
        a.freispiel = 1;
        a.jumbo_sonderspiele = 1;
    }
    if (a.pot_line_1 == -1) {
        pot_linien_leeren(a);
    }

    serienlampe(a);
    lampen(a, spielbeginn_aus, false);
    if (a.risiko_automatik_rechts == 0) lampen(a, leiterlampen, true);
    pot_anzeige(a);
}

// Steps 43 and 46: half the stake each, none in a free game or a restarted run;
// step 43 counts the game.
template <bool zaehlt>
void einsatz(automat& a) {
    if (!erster_lauf(a)) return;
    if (a.freispiel == 0) a.coins.aendern(-halber_einsatz);
    if (zaehlt) a.spiele += 1;
}

// Step 50: reel 1 stops; Start (first run only) and Stop go live.
void walze_1_stopp(automat& a) {
    walze_halten(a, 1);
    if (erster_lauf(a)) a.button_start = 1;
    a.button_stop = 1;
}

// Steps 54 to 64: a manual restart, then an early stop of reel 3; the later wins.
void neustart_abfrage(automat& a) {
    if (a.walze_neustart_anzahl == 1 && erster_lauf(a)) {
        a.walze_neustart_anzahl = 2;
        a.button_start = 0;
        a.walze_neustart = 1;
        a.springe(spielbeginn_schritt);
    }
    if (a.button_stop == 1 && a.abstopen == 1) {
        a.button_stop = 0;
        a.springe(walze_3_schritt);
    }
}

// Step 65: the automatic restart by reel 1's win rows, in a first run only.
void neustart_automatik(automat& a) {
    if (!erster_lauf(a)) return;
    const int sonnen = (reihen_symbol(a, 1, 2) == "pot") + (reihen_symbol(a, 1, 3) == "pot");
    const bool neustart = (a.restart_automatik == 1 && sonnen == 0) ||
                          (a.restart_automatik == 2 && sonnen < 2);
    if (!neustart) return;
    a.walze_neustart = 1;
    a.button_start = 0;
    a.springe(spielbeginn_schritt);
}

// Step 66: reel 3 stops; a stop press not yet acted on is dropped.
void walze_3_stopp(automat& a) {
    walze_halten(a, 3);
    a.abstopen = 0;
    a.button_start = 0;
    a.button_stop = 1;
}

// Steps 70 to 74: an early stop of reel 2 (through its first stop with special games).
void walze_2_abfrage(automat& a) {
    if (a.button_stop != 1 || a.abstopen != 1) return;
    a.button_stop = 0;
    a.springe(mit_sonderspielen(a) ? walze_2_erster_schritt : walze_2_schritt);
}

// Step 75: reel 2's first stop in a jumbo game; on a gold field it stands.
void walze_2_erster_stopp(automat& a) {
    if (!jumbo_spiel(a) || a.jumbo_neustart != 0) return;
    walze_halten(a, 2);
    if (goldfeld(a)) a.jumbo_neustart = 2;
}

// Steps 76 to 78: the bounce of that first stop.
void walze_2_erster_nachlauf(automat& a) {
    if (jumbo_spiel(a) && (a.jumbo_neustart == 0 || a.jumbo_neustart == 2))
        nachlauf<2, walze_2_erster_schritt>(a);
}

// Step 81: reel 2 stops, unless a jumbo game's first stop stands or is spun again.
void walze_2_stopp(automat& a) {
    lies_gewinnpositionen(a, a, false);
    a.win_line = (!linienwert(a).empty() || goldfeld(a)) ? 1 : 0;
    if (jumbo_spiel(a) && a.jumbo_neustart == 0) {
        if (a.win_line == 1) return;  // the first stop stands with its line
        a.jumbo_neustart = 1;
        walze_verbergen(a, 2);
        zeige_hintergrund(a, 2, serienfarbe(a));
        a.toene().spiele(klang::walzen_neustart);
        a.springe(wiederdrehen_schritt);
    } else if (a.jumbo_neustart != 2) {
        walze_halten(a, 2);
    } else {
        a.springe(sonnen_schritt);  // the first stop stands on its gold field
    }
}

// Step 85: the blinker starts, the suns are counted; without special games the
// pot lines come next, with them the evaluation.
void sonnen_zaehlung(automat& a) {
    a.gewinn_blink = 1;
    a.licht_sonder = 0;
    lies_gewinnpositionen(a, a, false);
    zaehle_sonnen(a);
    if (const int32_t code = sonnenregel(a); code != 0) {
        sonnengewinn(a, code);
        a.ausspielung_knopf_again = 1;
    }
    if (!mit_sonderspielen(a)) a.springe(pot_linien_schritt);
}

}  // namespace

walzenfarbe serienfarbe(const zustand& z) {
    if (!mit_sonderspielen(z)) return walzenfarbe::schlicht;
    if (z.mjs_sonderspiele == 1) return walzenfarbe::blau;
    return z.jumbo_sonderspiele > 0 ? walzenfarbe::gruen : walzenfarbe::rot;
}

void walzenlauf_schritte(schritt_plan& t) {
    schritt_plan::phase p(t, "walzenlauf");
    p.schritt(spielbeginn_schritt, spielbeginn, "spielbeginn");
    p.schritt(erste_haelfte_schritt, einsatz<true>, "einsatz");
    p.schritt(zweite_haelfte_schritt, einsatz<false>, "einsatz");

    p.schritt(walze_1_schritt, walze_1_stopp, "walze_1_stopp");
    p.schritte(walze_1_schritt + 1, walze_1_schritt + 3, nachlauf<1, walze_1_schritt>, "nachlauf");
    p.schritte(neustart_abfrage_von, neustart_abfrage_bis, neustart_abfrage, "neustart_abfrage");
    p.schritt(neustart_automatik_schritt, neustart_automatik, "neustart_automatik");

    p.schritt(walze_3_schritt, walze_3_stopp, "walze_3_stopp");
    p.schritte(walze_3_schritt + 1, walze_3_schritt + 3, nachlauf<3, walze_3_schritt>, "nachlauf");
    p.schritte(walze_2_abfrage_von, walze_2_abfrage_bis, walze_2_abfrage, "walze_2_abfrage");

    p.schritt(walze_2_erster_schritt, walze_2_erster_stopp, "walze_2_erster_stopp");
    p.schritte(walze_2_erster_schritt + 1, walze_2_erster_schritt + 3, walze_2_erster_nachlauf,
               "walze_2_erster_nachlauf");
    p.schritt(walze_2_schritt, walze_2_stopp, "walze_2_stopp");
    p.schritte(walze_2_schritt + 1, walze_2_schritt + 3, nachlauf<2, walze_2_schritt>, "nachlauf");
    p.schritt(sonnen_schritt, sonnen_zaehlung, "sonnen_zaehlung");
}

}  // namespace glimmo
