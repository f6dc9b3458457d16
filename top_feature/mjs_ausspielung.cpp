// Steps 565 to 764: the glimmo feature above both win ladders. An intro over the
// mjs arc, a light over its seven lamps, the draw of a start prize, the mjs
// ladder's risk game and the payout of an mjs series.
#include <iterator>

#include "machine/automat.h"
#include "machine/gesicht.h"
#include "machine/knoepfe.h"
#include "kernel/pruefung.h"
#include "machine/schritte.h"
#include "ladders/sektion.h"
#include "top_feature/phasenregeln.h"

namespace glimmo {

namespace {

// --- steps ----------------------------------------------------------------------------------
constexpr int32_t eintritt = 565;         // entry from the top lamp of a jumbo section
constexpr int32_t auftakt_bis = 603;      // last intro blink step
constexpr int32_t licht_von = 605, licht_bis = 678;
constexpr int32_t ziehung = 679;
constexpr int32_t einstieg = 689;         // set-up of the ladder
constexpr int32_t abstieg = 720;          // down half of every cycle
constexpr int32_t zaehler_schritt = 723;
constexpr int32_t rueckkehr = 724;
constexpr int32_t gewonnen = 726, gewonnen_weiter = 737;
constexpr int32_t verloren = 740, verloren_weiter = 748;
constexpr int32_t annahme = 751, annahme_schluss = 759;
constexpr int32_t auszahlung = 760, auszahl_pruefung = 762, auszahl_ende = 763,
                  auszahl_schluss = 764;
constexpr int32_t jumbo_rechts_20 = 495;  // level step of 20 jumbo games, right jumbo section
constexpr int32_t lampen_aus_schritt = 32;

// --- the mjs ladder -------------------------------------------------------------------------
// One step of the ladder: its code (mjs games times 1000 plus 1), its lamp, the
// draw threshold above which it is drawn, its level step (0: paid at once), its
// rung, the lamps lit in turn during its cycle, and the codes after a won and a
// lost risk.
struct mjs_stufe {
    double code;
    int32_t spiele;
    gesicht_feld lampe;
    int32_t ueber;
    int32_t stufenschritt;
    int32_t sprosse;
    gesicht_feld gewinnziel, verlustziel;
    double hoch, runter;
};

// A loss at 50 leaves the ladder with 20 jumbo games of the right jumbo section.
constexpr double fall_code = 20001;
constexpr gesicht_feld fall_lampe = &gesicht::a20j_on;

constexpr mjs_stufe stufen[] = {
    {50001, 50, &gesicht::a50mjs_on, 0, 690, 1, &gesicht::a60mjs_on, fall_lampe, 60001, fall_code},
    {60001, 60, &gesicht::a60mjs_on, 80, 695, 2, &gesicht::a70mjs_on, &gesicht::a50mjs_on, 70001,
     50001},
    {70001, 70, &gesicht::a70mjs_on, 92, 700, 3, &gesicht::a80mjs_on, &gesicht::a60mjs_on, 80001,
     60001},
    {80001, 80, &gesicht::a80mjs_on, 93, 705, 4, &gesicht::a90mjs_on, &gesicht::a70mjs_on, 90001,
     70001},
    {90001, 90, &gesicht::a90mjs_on, 94, 710, 4, &gesicht::a100mjs_on, &gesicht::a80mjs_on,
     100001, 80001},
    {100001, 100, &gesicht::a100mjs_on, 95, 715, 4, &gesicht::a150mjs_on, &gesicht::a50mjs_on,
     150001, 50001},
    {150001, 150, &gesicht::a150mjs_on, 98, 0, 0, nullptr, nullptr, 0, 0},
};

// The target that the right preset names, for its values 9 to 15; any other value names none.
constexpr int32_t automatik_ziele[] = {50, 60, 70, 80, 90, 100, 150};
constexpr int32_t automatik_erste = 9;

// Where the ladder's polls go: won, lost, take.
constexpr abfrage_ziele ziele{gewonnen, verloren, annahme};

// The risk automatic acts from the third cycle; the counter stays when it risks.
constexpr zaehler_regel zaehlung{.automatik_ab = 2,
                                 .nach_automatik = zaehler_regel::kein_zaehlerstand};

// The lamps that blink in the intro, and the arc with the 20 jumbo lamp.
constexpr gesicht_feld logo_und_bogen[] = {
    &gesicht::logo_glimmo_on, &gesicht::a50mjs_on, &gesicht::a60mjs_on, &gesicht::a70mjs_on,
    &gesicht::a80mjs_on,      &gesicht::a90mjs_on, &gesicht::a100mjs_on, &gesicht::a150mjs_on};
constexpr gesicht_feld bogen_und_a20j[] = {
    &gesicht::a50mjs_on, &gesicht::a60mjs_on, &gesicht::a70mjs_on, &gesicht::a80mjs_on,
    &gesicht::a90mjs_on, &gesicht::a100mjs_on, &gesicht::a150mjs_on, &gesicht::a20j_on};

// A blink of the lamp of the pending code: on at the steps of one parity, the
// family off at the others.
struct code_blink {
    int32_t von, bis;
    bool an_gerade;
    lampen_familie aus;
    std::string_view rolle;
};
constexpr code_blink code_blinks[] = {
    {680, 687, false, mjs_bogen, "ziehung_blink"},         // the drawn prize
    {727, 735, false, bogen_und_a20j, "aufstieg_blink"},   // the step won
    {741, 747, false, bogen_und_a20j, "abstieg_blink"},    // the step fallen to
    {752, 758, true, mjs_bogen, "nahme_blink"},            // the prize taken
};

const mjs_stufe* stufe_von(double code) {
    for (const mjs_stufe& s : stufen)
        if (s.code == code) return &s;
    return nullptr;
}

gesicht_feld lampe_von(double code) {
    if (code == fall_code) return fall_lampe;
    const mjs_stufe* s = stufe_von(code);
    return s ? s->lampe : nullptr;
}

int32_t automatik_ziel(int32_t vorwahl) {
    const int32_t i = vorwahl - automatik_erste;
    return i >= 0 && i < static_cast<int32_t>(std::size(automatik_ziele))
               ? automatik_ziele[static_cast<size_t>(i)]
               : 0;
}

// --- phases -----------------------------------------------------------------------------------

// The poll: won, lost, take, each with its own request; the last one found decides.
void mjs_abfrage(automat& a) { risiko_abfrage(a, ziele); }

// On by the code: its level step, the take for the top prize, the right jumbo
// section for 20 jumbo games.
void weiter_zum_code(automat& a) {
    if (a.risiko_vorgabe == fall_code) {
        a.springe(jumbo_rechts_20);
        return;
    }
    const mjs_stufe* s = stufe_von(a.risiko_vorgabe);
    GLIMMO_PRUEFE(s != nullptr, "no mjs step for the code %.0f", a.risiko_vorgabe);
    if (s) a.springe(s->stufenschritt != 0 ? s->stufenschritt : annahme);
}

// Intro: the logo and the arc on at the even steps, off at the odd ones.
void ausspielung_auftakt(automat& a) { lampen(a, logo_und_bogen, spitze::gerade(a.schritt())); }

// 565: the jumbo section's music ends; the intro begins dark.
void eintritt_schritt(automat& a) {
    a.toene().ton_stopp();
    ausspielung_auftakt(a);
}

// 566: the entry sound and the first on-phase.
void festvolk_schritt(automat& a) {
    a.toene().spiele(klang::festvolk);
    ausspielung_auftakt(a);
}

// 604: the feature's music; the light may be stopped, Stop is withdrawn.
void musik_schritt(automat& a) {
    a.toene().ton_schleife(klang::House_is_it);
    a.risikoleiter_abstoppen = 0;
    a.button_stop = 0;
}

// 605-678: one lamp at a time, from 150 down to 50; a risk decision stops it.
void mjs_lauflicht(automat& a) {
    const auto i = static_cast<size_t>((a.schritt() - licht_von) % std::ssize(mjs_bogen));
    spitze::nur_lampe(a, mjs_bogen, std::size(mjs_bogen) - 1 - i);
    if (a.risikoleiter_abstoppen == 1) a.springe(ziehung);
}

// 679: the start prize drawn and lit.
void ausspielung_ziehung(automat& a) {
    a.toene().spiele(klang::ausspielung_stop);
    lampen(a, mjs_bogen, false);
    const mjs_stufe& s = spitze::gezogene_zeile(stufen, preis_ziehen(a));
    a.risiko_vorgabe = s.code;
    lampe(a, s.lampe, true);
}

void blink_des_codes(automat& a) {
    const int32_t n = a.schritt();
    for (const code_blink& b : code_blinks) {
        if (n < b.von || n > b.bis) continue;
        if (spitze::gerade(n) == b.an_gerade) {
            if (gesicht_feld l = lampe_von(a.risiko_vorgabe)) lampe(a, l, true);
        } else {
            lampen(a, b.aus, false);
        }
        return;
    }
}

// 689: Stop and risk live, old results gone, then the risk game on the prize.
void mjs_einstieg(automat& a) {
    risiko_einstieg(a);
    weiter_zum_code(a);
}

// A level step: its rung and up-half sound, its win target lit and its loss target dark.
void stufenschritt(automat& a) {
    const mjs_stufe* s = nullptr;
    for (const mjs_stufe& t : stufen)
        if (t.stufenschritt == a.schritt()) s = &t;
    GLIMMO_PRUEFE(s != nullptr, "step %d is no level step", a.schritt());
    if (!s) return;
    zyklus_oben(a, s->sprosse);
    lampe(a, s->gewinnziel, true);
    lampe(a, s->verlustziel, false);
    mjs_abfrage(a);
}

void zum_abstieg(automat& a) { a.springe(abstieg); }

// 720: the down-half sound of the rung; the loss target lit, the win target dark.
void abstieg_schritt(automat& a) {
    zyklus_unten(a);
    const mjs_stufe* s = stufe_von(a.risiko_vorgabe);
    if (!s || !s->gewinnziel) return;
    lampe(a, s->verlustziel, true);
    lampe(a, s->gewinnziel, false);
}

// 723: a cycle counted; the risk automatic from the third cycle below the
// target of the right preset; the take at the twelfth cycle, else a poll.
void zaehler(automat& a) {
    zyklus_zaehlen(a, zaehlung, a.risiko_automatik_mitte > 0 && a.risiko_manuell == 0, [&] {
        const mjs_stufe* s = stufe_von(a.risiko_vorgabe);
        return s && s->spiele < automatik_ziel(a.risiko_automatik_rechts);
    });
    zyklus_weiter(a, ziele);
}

// 726: won, one step up.
void risiko_aufstieg(automat& a) {
    a.toene().spiele(klang::win_risiko);
    a.risiko_gewonnen = 0;
    a.counter = 0;
    lampen(a, bogen_und_a20j, false);
    if (const mjs_stufe* s = stufe_von(a.risiko_vorgabe); s && s->hoch != 0)
        a.risiko_vorgabe = s->hoch;
}

// 740: lost, one step down; the music plays on.
void risiko_abstieg(automat& a) {
    a.toene().spiele(klang::lose);
    a.risiko_gewonnen = 0;
    a.counter = 0;
    lampe(a, &gesicht::glimmo_rechts_on, false);
    lampen(a, bogen_und_a20j, false);
    if (const mjs_stufe* s = stufe_von(a.risiko_vorgabe); s && s->runter != 0)
        a.risiko_vorgabe = s->runter;
}

// 751: the take: the prize becomes the mjs series to credit; the pots are emptied.
void gewinn_annahme(automat& a) {
    nahme_ton(a);
    const mjs_stufe* s = stufe_von(a.risiko_vorgabe);
    a.sonderspiele_vorgabe = s ? s->spiele : 0;
    a.mjs_sonderspiele = 1;
    lampen(a, bogen_und_a20j, false);
    pot_linien_leeren(a);
    lampen(a, blitzlampen, false);
    lampen(a, potlampen, false);
}

// 759: the pot sound before the payout.
void annahme_ende(automat& a) {
    a.toene().spiele(klang::ausspielung_pot_sound);
    lampen(a, mjs_bogen, false);
}

// 762: one special game of the series credited, while any are left; the
// count-up's pass (760) and its end (763) are the jumbo sections' own.
void auszahl_einheit(automat& a) { sonderspiele_zaehlen(a, auszahlung); }

void zu_lampen_aus(automat& a) { a.springe(lampen_aus_schritt); }

}  // namespace

void mjs_ausspielung_schritte(schritt_plan& t) {
    schritt_plan::phase p(t, "mjs_ausspielung");
    p.schritt(eintritt, eintritt_schritt, "eintritt");
    p.schritt(eintritt + 1, festvolk_schritt, "festvolk");
    p.schritte(eintritt + 2, auftakt_bis, ausspielung_auftakt, "ausspielung_auftakt");
    p.schritt(auftakt_bis + 1, musik_schritt, "musik");
    p.schritte(licht_von, licht_bis, mjs_lauflicht, "mjs_lauflicht");
    p.schritt(ziehung, ausspielung_ziehung, "ausspielung_ziehung");
    for (const code_blink& b : code_blinks) p.schritte(b.von, b.bis, blink_des_codes, b.rolle);
    p.schritt(einstieg, mjs_einstieg, "risiko_einstieg");
    for (const mjs_stufe& s : stufen) {
        if (s.stufenschritt == 0) continue;
        p.schritt(s.stufenschritt, stufenschritt, "risiko_zyklus.stufe", s.sprosse);
        p.schritte(s.stufenschritt + 1, s.stufenschritt + 3, mjs_abfrage, "risiko_zyklus.abfrage");
        p.schritt(s.stufenschritt + 4, zum_abstieg, "risiko_zyklus.zum_ab");
    }
    p.schritt(abstieg, abstieg_schritt, "risiko_zyklus.ab");
    p.schritt(zaehler_schritt, zaehler, "risiko_zyklus.zaehler");
    p.schritt(rueckkehr, weiter_zum_code, "risiko_zyklus.rueck");
    p.schritt(gewonnen, risiko_aufstieg, "risiko_aufstieg");
    p.schritt(gewonnen_weiter, weiter_zum_code, "risiko_aufstieg.ende");
    p.schritt(verloren, risiko_abstieg, "risiko_abstieg");
    p.schritt(verloren_weiter, weiter_zum_code, "risiko_abstieg.ende");
    p.schritt(annahme, gewinn_annahme, "gewinn_annahme");
    p.schritt(annahme_schluss, annahme_ende, "gewinn_annahme.ende");
    p.schritt(auszahlung, sonderspiele_ton, "auszahl_schleife.zahlung_ton");
    p.schritt(auszahl_pruefung, auszahl_einheit, "auszahl_schleife.zahlung_schleife");
    p.schritt(auszahl_ende, sonderspiele_schluss, "auszahl_schleife.zahlung_schluss");
    p.schritt(auszahl_schluss, zu_lampen_aus, "lampen_aus");
}

}  // namespace glimmo
