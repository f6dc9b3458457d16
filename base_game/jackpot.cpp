// Steps 1312 to 1400: the pot jackpot of three full pot lines. An intro blinks
// the pot jackpot lamps, a lamp chase over the four ladder sections runs until
// a risk press stops it, and a draw picks the section whose ladder plays on.
#include "machine/automat.h"
#include "machine/gesicht.h"
#include "machine/schritte.h"

namespace glimmo {

namespace {

constexpr int32_t auftakt = 1312;
constexpr int32_t auftakt_ton = 1313;
constexpr int32_t blink_von = 1314, blink_bis = 1329;
constexpr int32_t scharf = 1330;
constexpr int32_t jagd_von = 1331, jagd_bis = 1396;
constexpr int32_t stopp = 1397;
constexpr int32_t ziehung = 1398;
constexpr int32_t ergebnis = 1399;
constexpr int32_t verteilung = 1400;

// The four section groups of the two ladders.
constexpr gesicht_feld jumbo_sektion_links[] = {&gesicht::panel_green_links_on, &gesicht::a30j_on,
                                                &gesicht::a60j_on, &gesicht::glimmo_on};
constexpr gesicht_feld sonderspiel_sektion_links[] = {
    &gesicht::panel_rot_links_on, &gesicht::a4s_on, &gesicht::a8s_on, &gesicht::a16s_on,
    &gesicht::a32s_on};
constexpr gesicht_feld sonderspiel_sektion_rechts[] = {
    &gesicht::panel_rot_rechts_on, &gesicht::a3s_on, &gesicht::a6s_on, &gesicht::a12s_on,
    &gesicht::a24s_on};
constexpr gesicht_feld jumbo_sektion_rechts[] = {
    &gesicht::panel_green_rechts_on, &gesicht::glimmo_rechts_on, &gesicht::a20j_on,
    &gesicht::a40j_on};

// The lamps on top of the pot columns, and the four risk-side button lamps.
constexpr gesicht_feld pot_jackpot_lampen[] = {
    &gesicht::pot_jackpot_1_on, &gesicht::pot_jackpot_2_on, &gesicht::pot_jackpot_3_on};
constexpr gesicht_feld jagd_knopflampen[] = {
    &gesicht::knopf_green_links_on, &gesicht::knopf_green_rechts_on,
    &gesicht::knopf_rot_links_on, &gesicht::knopf_rot_rechts_on};
constexpr gesicht_feld verlustlampen[] = {&gesicht::a00_on, &gesicht::a00_rechts_on};
constexpr lampen_familie sektionen[] = {jumbo_sektion_links, sonderspiel_sektion_links,
                                        sonderspiel_sektion_rechts, jumbo_sektion_rechts};

// One phase of the chase (jackpot_lauflicht): its section group, its lightning
// lamp and the lamps that take turns with it.
struct jagd_phase {
    lampen_familie sektion;
    gesicht_feld blitz;
    lampen_familie dazu;
};

constexpr jagd_phase jagd_phasen[] = {
    {jumbo_sektion_links, &gesicht::blitz_1a_on, jagd_knopflampen},
    {sonderspiel_sektion_links, &gesicht::blitz_2a_on, pot_jackpot_lampen},
    {sonderspiel_sektion_rechts, &gesicht::blitz_5a_on, jagd_knopflampen},
    {jumbo_sektion_rechts, &gesicht::blitz_6a_on, pot_jackpot_lampen},
};
constexpr int32_t phasen_anzahl = static_cast<int32_t>(std::size(jagd_phasen));

void phase_lampen(automat& a, const jagd_phase& p, bool an) {
    lampen(a, p.sektion, an);
    lampe(a, p.blitz, an);
    lampen(a, p.dazu, an);
}

// One prize of the draw: the value of `zufall` it needs to exceed, its section
// group and the step it enters, inside that section's intro.
struct preis {
    double jackpot;
    int32_t ueber;
    lampen_familie sektion;
    int32_t ziel;
};

constexpr preis preise[] = {
    {1, 0, sonderspiel_sektion_rechts, 273},
    {2, 50, sonderspiel_sektion_links, 937},
    {3, 75, jumbo_sektion_rechts, 413},
    {4, 98, jumbo_sektion_links, 1073},
};

// Step 1312: the intro opens, the ladders and loss lamps go dark. A jackpot
// game never passes the evaluation, so a Start press left from the reel run
// and a free game pending from the last game are dropped here.
void jackpot_auftakt(automat& a) {
    a.button_stop = 0;
    a.ausspielung_knopf_again = 1;
    a.ausspielung_knopf = 0;
    a.freispiel = 0;
    lampen(a, leiterlampen, false);
    lampen(a, verlustlampen, false);
}

// Step 1313: the pot music, the pot jackpot lamps dark.
void jackpot_ton(automat& a) {
    a.toene().spiele(klang::ausspielung_pot_sound);
    lampen(a, pot_jackpot_lampen, false);
}

// Steps 1314 to 1329: the pot jackpot lamps lit on the even steps.
void jackpot_blink(automat& a) { lampen(a, pot_jackpot_lampen, a.schritt() % 2 == 0); }

// Step 1330: the risk buttons now stop the chase.
void jackpot_scharf(automat& a) { a.button_risiko = 1; }

// Steps 1331 to 1396: one phase a step, the others dark; a risk press stops it.
void jackpot_lauflicht(automat& a) {
    const int32_t phase = (a.schritt() - jagd_von) % phasen_anzahl;
    for (int32_t q = 0; q < phasen_anzahl; ++q)
        if (q != phase) phase_lampen(a, jagd_phasen[q], false);
    for (int32_t q = 0; q < phasen_anzahl; ++q)
        if (q == phase) phase_lampen(a, jagd_phasen[q], true);
    if (a.risikoleiter_abstoppen == 1) a.springe(stopp);
}

// Step 1397: the chase ends; every lamp it used and every pot lamp dark.
void jackpot_stopp(automat& a) {
    a.toene().spiele(klang::win_risiko);
    lampen(a, potlampen, false);
    lampen(a, blitzlampen, false);
    lampen(a, jagd_knopflampen, false);
    for (lampen_familie s : sektionen) lampen(a, s, false);
}

// Step 1398: the pot lines emptied and the prize drawn by its thresholds.
void jackpot_ziehung(automat& a) {
    pot_linien_leeren(a);
    const int32_t i =
        letzte_ueberschrittene(preise, preis_ziehen(a), [](const preis& p) { return p.ueber; });
    if (i >= 0) a.jackpot = preise[static_cast<size_t>(i)].jackpot;
}

// Step 1399: the section of the prize lit.
void jackpot_ergebnis(automat& a) {
    for (const preis& p : preise)
        if (a.jackpot == p.jackpot) lampen(a, p.sektion, true);
}

// Step 1400: into the intro of the section of the prize.
void jackpot_verteilung(automat& a) {
    for (const preis& p : preise)
        if (a.jackpot == p.jackpot) a.springe(p.ziel);
}

}  // namespace

void jackpot_schritte(schritt_plan& t) {
    schritt_plan::phase p(t, "jackpot_ausspielung");
    p.schritt(auftakt, jackpot_auftakt, "ausspielung_auftakt");
    p.schritt(auftakt_ton, jackpot_ton, "jackpot_ton");
    p.schritte(blink_von, blink_bis, jackpot_blink, "jackpot_blink");
    p.schritt(scharf, jackpot_scharf, "knopf_freigabe");
    p.schritte(jagd_von, jagd_bis, jackpot_lauflicht, "jackpot_lauflicht");
    p.schritt(stopp, jackpot_stopp, "lauflicht_stopp");
    p.schritt(ziehung, jackpot_ziehung, "ausspielung_ziehung");
    p.schritt(ergebnis, jackpot_ergebnis, "jackpot_ergebnis");
    p.schritt(verteilung, jackpot_verteilung, "jackpot_verteilung");
}

}  // namespace glimmo
