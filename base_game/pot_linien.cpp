// Steps 1262 to 1304: the suns of a game without special games fill the three
// pot lines, one lamp a sun with a falling light and its tones; a full line
// lights its lightning pair, three full lines lead to the pot jackpot. After a
// sun win the lines are emptied instead.
#include <array>
#include <string>

#include "machine/automat.h"
#include "machine/gesicht.h"
#include "machine/schritte.h"

namespace glimmo {

namespace {

constexpr int32_t zaehlung = 1262;
constexpr int32_t abschluss = 1302;
constexpr int32_t leeren = 1303;
constexpr int32_t zur_auswertung = 1304;
constexpr int32_t auswertung = 86;
constexpr int32_t pot_jackpot = 1312;
constexpr int32_t voll = 6;      // a full line: all five rows and its jackpot lamp
constexpr int32_t geleert = -1;  // emptied by a sun win of this spin

// One pot line: its count and its suns to add, the win positions it counts,
// its line step s (the unit runs s to s + 8), where a line that takes nothing
// goes on, its arrow and its lamps counted from the bottom (positions 1 to 6:
// rows 5 to 1, then the jackpot lamp).
struct pot_linie {
    ganz zustand::*linie;
    ganz zustand::*sonnen;
    std::array<std::string zustand::*, 2> felder;  // nullptr: no second position
    int32_t schritt;
    int32_t weiter;
    gesicht_feld pfeil;
    std::array<gesicht_feld, voll> von_unten;
};

constexpr pot_linie linien[] = {
    {&zustand::pot_line_1, &zustand::pot_1, {&zustand::w1, &zustand::w2}, 1272, 1281,
     &gesicht::pfeil_1_on,
     {&gesicht::pot_1_5_on, &gesicht::pot_1_4_on, &gesicht::pot_1_3_on, &gesicht::pot_1_2_on,
      &gesicht::pot_1_1_on, &gesicht::pot_jackpot_1_on}},
    {&zustand::pot_line_2, &zustand::pot_2, {&zustand::w5, nullptr}, 1282, 1292,
     &gesicht::pfeil_2_on,
     {&gesicht::pot_2_5_on, &gesicht::pot_2_4_on, &gesicht::pot_2_3_on, &gesicht::pot_2_2_on,
      &gesicht::pot_2_1_on, &gesicht::pot_jackpot_2_on}},
    {&zustand::pot_line_3, &zustand::pot_3, {&zustand::w3, &zustand::w4}, 1292, 1301,
     &gesicht::pfeil_3_on,
     {&gesicht::pot_3_5_on, &gesicht::pot_3_4_on, &gesicht::pot_3_3_on, &gesicht::pot_3_2_on,
      &gesicht::pot_3_1_on, &gesicht::pot_jackpot_3_on}},
};

// One step of the falling light: its offset from s, its tone, the position it
// lights and the position it leaves (0: none). The lamp left goes dark, with
// the tone, only when it lies above the line's count; the first tone always sounds.
struct fall_stufe {
    int32_t versatz;
    klang ton;
    int32_t lit;
    int32_t verlassen;
};

constexpr fall_stufe fall_licht[] = {
    {2, klang::pot_1s, 6, 0}, {3, klang::pot_2s, 5, 6}, {4, klang::pot_3s, 4, 5},
    {5, klang::pot_4s, 3, 4}, {6, klang::pot_5s, 2, 3}, {7, klang::pot_6s, 1, 2},
};
constexpr int32_t einheit_ende = 8;  // offset of the step that starts the next unit

// The lightning pair that a full line lights after its units.
struct blitz_paar {
    int32_t schritt;
    ganz zustand::*linie;
    std::array<gesicht_feld, 2> lampen;
};

constexpr blitz_paar blitz_paare[] = {
    {1281, &zustand::pot_line_1, {&gesicht::blitz_2a_on, &gesicht::blitz_5a_on}},
    {1301, &zustand::pot_line_3, {&gesicht::blitz_1a_on, &gesicht::blitz_6a_on}},
};

void lampe_auf(automat& a, const pot_linie& l, int32_t position, bool an) {
    lampe(a, l.von_unten[static_cast<size_t>(position - 1)], an);
}

// Step 1262: the suns of each line counted; a full line takes none.
void pot_zaehlung(automat& a) {
    a.button_stop = 0;
    bool zaehlt = false;
    for (const pot_linie& l : linien) {
        int32_t n = 0;
        for (std::string zustand::*f : l.felder)
            if (f && a.*f == "pot") ++n;
        if (a.*l.linie == voll) n = 0;
        a.*l.sonnen = n;
        zaehlt = zaehlt || n != 0;
    }
    if (zaehlt) a.blinken = "pot";
    a.springe(a.pot_line_1 == geleert ? leeren : linien[0].schritt);
}

// Steps 1272, 1282, 1292: a line with a sun to add and room for it starts a unit.
void linien_schritt(automat& a) {
    const int32_t s = a.schritt();
    if (s != linien[0].schritt) lampen(a, pfeile, false);
    for (const pot_linie& l : linien) {
        if (l.schritt != s) continue;
        if (a.*l.sonnen == 0 || a.*l.linie == voll) {
            a.springe(l.weiter);
            continue;
        }
        lampe(a, l.pfeil, true);
        a.*l.linie += 1;
        a.*l.sonnen -= 1;
    }
}

// Steps s + 2 to s + 7 of each line: the falling light (pot_fall_licht).
void pot_fall_licht(automat& a) {
    const int32_t s = a.schritt();
    for (const pot_linie& l : linien)
        for (const fall_stufe& f : fall_licht) {
            if (l.schritt + f.versatz != s) continue;
            const int32_t k = a.*l.linie;
            if (f.verlassen == 0 || k < f.verlassen) {
                a.toene().spiele(f.ton);
                if (f.verlassen != 0) lampe_auf(a, l, f.verlassen, false);
            }
            lampe_auf(a, l, f.lit, true);
        }
}

// Steps s + 8: the next unit while suns are left for the line.
void einheit_weiter(automat& a) {
    for (const pot_linie& l : linien)
        if (l.schritt + einheit_ende == a.schritt() && a.*l.sonnen > 0) a.springe(l.schritt);
}

// Steps 1281 and 1301: a full line lights its lightning pair.
void blitz_pruefung(automat& a) {
    for (const blitz_paar& b : blitz_paare)
        if (b.schritt == a.schritt() && a.*b.linie == voll)
            for (gesicht_feld m : b.lampen) lampe(a, m, true);
}

// Step 1302: three full lines lead to the pot jackpot, any other spin to the evaluation.
void pot_abschluss(automat& a) {
    lampen(a, pfeile, false);
    const bool alle_voll = a.pot_line_1 > voll - 1 && a.pot_line_2 > voll - 1 &&
                           a.pot_line_3 > voll - 1;
    a.springe(alle_voll ? pot_jackpot : auswertung);
}

// Step 1303: after a sun win every line empty and every pot and lightning lamp dark.
void pot_leeren(automat& a) {
    pot_linien_leeren(a);
    lampen(a, blitzlampen, false);
    lampen(a, potlampen, false);
}

// Step 1304: on to the evaluation.
void pot_zur_auswertung(automat& a) { a.springe(auswertung); }

}  // namespace

void pot_linien_schritte(schritt_plan& t) {
    schritt_plan::phase p(t, "pot_linien_fuellung");
    p.schritt(zaehlung, pot_zaehlung, "pot_zaehlung");
    for (const pot_linie& l : linien) {
        p.schritt(l.schritt, linien_schritt, "linien_schritt");
        for (const fall_stufe& f : fall_licht)
            p.schritt(l.schritt + f.versatz, pot_fall_licht, "pot_fall_licht");
        p.schritt(l.schritt + einheit_ende, einheit_weiter, "einheit_weiter");
    }
    for (const blitz_paar& b : blitz_paare) p.schritt(b.schritt, blitz_pruefung, "blitz_pruefung");
    p.schritt(abschluss, pot_abschluss, "pot_abschluss");
    p.schritt(leeren, pot_leeren, "pot_leeren");
    p.schritt(zur_auswertung, pot_zur_auswertung, "pot_zur_auswertung");
}

}  // namespace glimmo
