// Steps 1402 to 1479: the start-button draw, which trades the 6 or 8 special
// games standing on a red ladder for a draw over ten prize lamps of both
// ladders; and its offer blinker, the clip knopf_start_blinken_9.
#include <array>

#include "machine/automat.h"
#include "machine/gesicht.h"
#include "kernel/pruefung.h"
#include "machine/schritte.h"
#include "top_feature/clip_programme.h"
#include "top_feature/phasenregeln.h"

namespace glimmo {

namespace {

// --- steps ----------------------------------------------------------------------------------
constexpr int32_t eintritt = 1402;
constexpr int32_t auftakt = 1403, auftakt_bis = 1417;
constexpr int32_t licht_auf = 1418, licht_von = 1419, licht_bis = 1468, licht_aus = 1469;
constexpr int32_t ziehung = 1470, ziehung_blink_bis = 1478;
constexpr int32_t weichen_schritt = 1479;

// The ten prizes in the order of the running light: lamp, code, the draw
// threshold above which it is drawn, and the set-up step of its section.
struct preis {
    gesicht_feld lampe;
    double code;
    int32_t ueber;
    int32_t einstieg;
};
constexpr preis preise[] = {
    {&gesicht::a3s_on, 300, 0, 357},       {&gesicht::a4s_on, 400, 58, 1017},
    {&gesicht::a6s_on, 600, 68, 357},      {&gesicht::a8s_on, 800, 78, 1017},
    {&gesicht::a12s_on, 1200, 88, 357},    {&gesicht::a16s_on, 1600, 90, 1017},
    {&gesicht::a24s_on, 2400, 92, 357},    {&gesicht::a32s_on, 3200, 94, 1017},
    {&gesicht::a20j_on, 20001, 96, 494},   {&gesicht::a30j_on, 30001, 98, 1154},
};

// The ten prize lamps, in the light's order.
constexpr auto startknopf_preislampen = [] {
    std::array<gesicht_feld, std::size(preise)> l{};
    for (size_t i = 0; i < l.size(); ++i) l[i] = preise[i].lampe;
    return l;
}();

constexpr gesicht_feld rote_panels[] = {&gesicht::panel_rot_rechts_on,
                                        &gesicht::panel_rot_links_on};
constexpr gesicht_feld startlampen[] = {&gesicht::knopf_start_rechts_on,
                                        &gesicht::knopf_start_links_on};

// The offer: the code standing on a red ladder and the start lamp of its side.
struct angebot {
    double code;
    gesicht_feld startlampe;
};
constexpr angebot angebote[] = {{600, &gesicht::knopf_start_rechts_on},
                                {800, &gesicht::knopf_start_links_on}};

const angebot* angebot_von(double code) {
    for (const angebot& o : angebote)
        if (o.code == code) return &o;
    return nullptr;
}

const preis* preis_von(double code) {
    for (const preis& p : preise)
        if (p.code == code) return &p;
    return nullptr;
}

// The first draw of a game without sun win or pot jackpot stops the sounds and
// starts its own music.
bool erste_ziehung(const automat& a) { return a.ausspielung_knopf_again == 1; }

// --- the draw ----------------------------------------------------------------------------------

// 1402: the standing special games are given up; every button withdrawn.
void eintritt_schritt(automat& a) {
    a.risiko_vorgabe = 0;
    a.button_start = 0;
    a.button_stop = 0;
    a.button_risiko = 0;
    a.ausspielung_knopf = 0;
    a.ausspielung_knopf_again += 1;
    lampen(a, startlampen, false);
    lampen(a, rote_panels, true);
    lampen(a, startknopf_preislampen, false);
}

// 1404-1417 (and 1403): the prize lamps on at the odd steps, off at the even ones.
void ausspielung_auftakt(automat& a) {
    lampen(a, startknopf_preislampen, !spitze::gerade(a.schritt()));
    lampen(a, rote_panels, true);
}

// 1403: the intro sound, after a stop of all sounds at the game's first draw.
void auftakt_schritt(automat& a) {
    if (erste_ziehung(a)) a.toene().ton_stopp();
    a.toene().spiele(klang::ausspielung_start_knopf);
    ausspielung_auftakt(a);
}

// 1418: the draw's music at the game's first draw; risk becomes live to stop the light.
void licht_auf_schritt(automat& a) {
    if (erste_ziehung(a)) a.toene().ton_schleife(klang::ausspielung_4);
    a.risikoleiter_abstoppen = 0;
    a.button_risiko = 1;
}

// 1419-1468: five passes over the ten prize lamps; a risk decision stops the light.
void startknopf_lauflicht(automat& a) {
    const auto i =
        static_cast<size_t>((a.schritt() - licht_von) % std::ssize(startknopf_preislampen));
    spitze::nur_lampe(a, startknopf_preislampen, i);
    lampen(a, rote_panels, true);
    if (a.risikoleiter_abstoppen == 1) a.springe(ziehung);
}

void licht_aus_schritt(automat& a) { lampen(a, startknopf_preislampen, false); }

// 1470: the prize drawn and lit.
void ausspielung_ziehung(automat& a) {
    a.toene().spiele(klang::ausspielung_stop);
    lampen(a, startknopf_preislampen, false);
    lampen(a, rote_panels, true);
    const preis& p = spitze::gezogene_zeile(preise, preis_ziehen(a));
    a.risiko_vorgabe = p.code;
    lampe(a, p.lampe, true);
}

// 1471-1478: the drawn lamp on at the even steps; the prize lamps off at the odd ones.
void ziehung_blink(automat& a) {
    if (spitze::gerade(a.schritt())) {
        if (const preis* p = preis_von(a.risiko_vorgabe)) lampe(a, p->lampe, true);
    } else {
        lampen(a, startknopf_preislampen, false);
        lampen(a, rote_panels, true);
    }
}

// 1479: on into the set-up of the drawn prize's section.
void weiche(automat& a) {
    const preis* p = preis_von(a.risiko_vorgabe);
    GLIMMO_PRUEFE(p != nullptr, "no prize of the start-button draw for %.0f", a.risiko_vorgabe);
    if (p) a.springe(p->einstieg);
}

// --- the offer blinker -----------------------------------------------------------------------

bool angeboten(const automat& a) { return a.knopf_ausspielung == 1; }

// Own step 1: away from 600 and 800 Start is withdrawn and the lit own steps are skipped.
void blinker_1(automat& a, clip& c) {
    if (!angeboten(a) || angebot_von(a.risiko_vorgabe)) return;
    a.button_start = 0;
    c.springe(4);
}

// Own step 2: at 600 or 800 Start is live and that side's start lamp lights.
void blinker_2(automat& a, clip&) {
    if (!angeboten(a)) return;
    if (const angebot* o = angebot_von(a.risiko_vorgabe)) {
        a.button_start = 1;
        lampe(a, o->startlampe, true);
    }
}

// Own step 4: both start lamps dark.
void blinker_4(automat& a, clip&) {
    if (angeboten(a)) lampen(a, startlampen, false);
}

constexpr frame_aktion blinker_programm[] = {{1, blinker_1}, {2, blinker_2}, {4, blinker_4}};

}  // namespace

void startknopf_ausspielung_schritte(schritt_plan& t) {
    schritt_plan::phase p(t, "startknopf_ausspielung");
    p.schritt(eintritt, eintritt_schritt, "eintritt");
    p.schritt(auftakt, auftakt_schritt, "ausspielung_auftakt");
    p.schritte(auftakt + 1, auftakt_bis, ausspielung_auftakt, "ausspielung_auftakt");
    p.schritt(licht_auf, licht_auf_schritt, "licht_auf");
    p.schritte(licht_von, licht_bis, startknopf_lauflicht, "startknopf_lauflicht");
    p.schritt(licht_aus, licht_aus_schritt, "licht_aus");
    p.schritt(ziehung, ausspielung_ziehung, "ausspielung_ziehung");
    p.schritte(ziehung + 1, ziehung_blink_bis, ziehung_blink, "ziehung_blink");
    p.schritt(weichen_schritt, weiche, "weiche");
}

clip_programm knopf_start_blinken_clip_programm(asset_id asset) {
    if (asset == bild_id("knopf_start_blinken_9")) return blinker_programm;
    return {};
}

}  // namespace glimmo
