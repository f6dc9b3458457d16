/*
 * Turns a pointer position in the window into a point on the face and hands it to the control
 * found there. Window points go through the placement from lage_im_fenster first; steuerpult then
 * works in face coordinates only. Presses, moves and releases share one hit search, zeiger_unter,
 * which yields the picture and its pointer control, if it has one. The picture remembered by a
 * press is the only state carried between events, and the release compares against it to decide on
 * a click.
 */
#include "platform/sdl/zeiger.h"

#include <algorithm>

#include "machine/bildnamen.h"
#include "machine/layout.h"

namespace glimmo::sdl {

namespace {

constexpr klick_zuordnung klicks[] = {
    {"button_start_automatik_4", "rssAutomatik"},
    {"button_start_3", "rssStart"},
    {"button_stop_5", "rssStop"},
    {"_button_set", "rssClick_menu"},
    {"rss_close", "rssClick_close"},
    {"rss_restart", "rssClick_restart"},
    {"rss_full_screen", "rssClick_full_screen"},
    {"btn_exit", "rssClick_exit"},
};

// Holds a pointer to a member, so the picture number is read from the given machine when
// steuerpult is built, not at each event.
struct griff_zuordnung {
    bild_nr automat::*griff;
    std::string_view handler;
};
constexpr griff_zuordnung griff_klicks[] = {
    {&automat::button_risiko_rechts, "rssRisiko_R"},
    {&automat::button_risiko_links, "rssRisiko_L"},
};

// The slider in whose measure a pointer control's x is given, and its knob. Every
// other control (the window's background, the close control) takes the first
// slider's: both sliders stand at one x.
struct regler_zuordnung {
    std::string_view steuerung, regler, knopf;
};
constexpr regler_zuordnung regler_tabelle[] = {
    {"slider2.head", "slider2", "slider2.head"},
    {"slider2", "slider2", "slider2.head"},
};
constexpr regler_zuordnung erster_regler{"", "slider", "slider.head"};

}  // namespace

std::span<const klick_zuordnung> klick_tabelle() { return klicks; }

double regler_mass(const automat& a, const umrisse& u, std::string_view steuerung, float x) {
    const regler_zuordnung* z = &erster_regler;
    for (const regler_zuordnung& r : regler_tabelle)
        if (r.steuerung == steuerung) z = &r;
    const szene& s = a.bilder();
    const bild_nr regler = bild_mit_namen(a, z->regler);
    if (!s.gibt_es(regler)) return x;
    // With the slider at x 100 and a knob 20 wide, face x 150 gives 150 - 100 - 10 = 40. A missing
    // knob takes nothing off.
    double mass = static_cast<double>(x) - static_cast<double>(s.objekt(regler).x);
    const bild_nr knopf = bild_mit_namen(a, z->knopf);
    if (s.gibt_es(knopf)) mass -= u.breite(s.objekt(knopf).asset, s.objekt(knopf).frame) / 2.0;
    return mass;
}

gesicht_lage lage_im_fenster(int breite, int hoehe, bool fuellen) {
    const float b = static_cast<float>(std::max(breite, 1)), h = static_cast<float>(std::max(hoehe, 1));
    if (fuellen) return {0, 0, b, h};
    // The smaller scale wins, so the whole face fits. A window twice the face's width and three
    // times its height gives s = 2, leaving half a face height free above and below.
    const float s = std::min(b / gesicht_breite, h / gesicht_hoehe);
    const float gb = gesicht_breite * s, gh = gesicht_hoehe * s;
    return {(b - gb) / 2, (h - gh) / 2, gb, gh};
}

std::optional<punkt> fenster_zu_gesicht(const gesicht_lage& l, float wx, float wy) {
    if (l.b <= 0 || l.h <= 0) return std::nullopt;
    const punkt p{(wx - l.x) * gesicht_breite / l.b, (wy - l.y) * gesicht_hoehe / l.h};
    // The right and bottom edges are exclusive: a point exactly at gesicht_breite already lies
    // beside the face.
    if (p.x < 0 || p.y < 0 || p.x >= gesicht_breite || p.y >= gesicht_hoehe) return std::nullopt;
    return p;
}

punkt gesicht_zu_fenster(const gesicht_lage& l, float fx, float fy) {
    return {l.x + fx * l.b / gesicht_breite, l.y + fy * l.h / gesicht_hoehe};
}

steuerpult::steuerpult(const automat& a, const umrisse& u, std::span<const klick_handler> handler,
                       std::span<const zeiger_steuerung> zeiger)
    : umrisse_(u), zeiger_(zeiger), klick_je_asset_(bild_anzahl, nullptr) {
    auto handler_namens = [&](std::string_view name) -> klick_fn {
        for (const klick_handler& h : handler)
            if (h.name == name) return h.fn;
        return nullptr;  // not (yet) in this build: the picture is no control
    };
    for (const klick_zuordnung& k : klicks)
        if (auto id = bild_von(k.asset)) klick_je_asset_[*id] = handler_namens(k.handler);
    for (const griff_zuordnung& g : griff_klicks)
        if (a.*g.griff != kein_bild) griffe_.push_back({a.*g.griff, handler_namens(g.handler)});
}

// A handle entry decides even when its function is nullptr; the asset's entry is not consulted
// then.
steuerpult::klick_fn steuerpult::klick_von(bild_nr nr, asset_id asset) const {
    for (const griff& g : griffe_)
        if (g.nr == nr) return g.fn;
    return klick_je_asset_[asset];
}

const zeiger_steuerung* steuerpult::zeiger_von(const automat& a, bild_nr nr) const {
    for (const zeiger_steuerung& z : zeiger_)
        if (bild_mit_namen(a, z.name) == nr) return &z;
    return nullptr;
}

const zeiger_steuerung* steuerpult::zeiger_unter(const automat& a, punkt p, bild_nr& nr) const {
    const szene& s = a.bilder();
    const std::vector<bild_nr>& folge = s.zeichenfolge();
    // Backwards through the draw order, since the picture drawn last lies on top. One that is no
    // control is skipped and lets the pointer through to those below.
    for (auto it = folge.rbegin(); it != folge.rend(); ++it) {
        if (!s.gezeigt(*it)) continue;
        const bild& b = s.objekt(*it);
        const rechteck r = umrisse_.umriss(b.asset, b.frame);
        if (r.leer() || !r.enthaelt(p.x - b.x, p.y - b.y)) continue;
        const zeiger_steuerung* z = zeiger_von(a, *it);
        if (!z && !klick_von(*it, b.asset)) continue;
        nr = *it;
        return z;
    }
    nr = kein_bild;
    return nullptr;
}

bild_nr steuerpult::ziel(const automat& a, punkt p) const {
    bild_nr nr = kein_bild;
    zeiger_unter(a, p, nr);
    return nr;
}

void steuerpult::druecken(automat& a, punkt p) {
    // Sets gedrueckt_ before the handler runs; a press beside every control resets it to
    // kein_bild.
    const zeiger_steuerung* z = zeiger_unter(a, p, gedrueckt_);
    if (z && z->druecken) z->druecken(a, regler_mass(a, umrisse_, z->name, p.x));
}

void steuerpult::bewegen(automat& a, punkt p) {
    bild_nr nr = kein_bild;
    const zeiger_steuerung* z = zeiger_unter(a, p, nr);
    if (z && z->ziehen) z->ziehen(a, regler_mass(a, umrisse_, z->name, p.x));
}

void steuerpult::loslassen(automat& a, punkt p) {
    bild_nr nr = kein_bild;
    const zeiger_steuerung* z = zeiger_unter(a, p, nr);
    const bild_nr vorher = gedrueckt_;
    gedrueckt_ = kein_bild;
    if (nr == kein_bild) return;
    // Taken before the release handler runs, because that handler may remove the picture. The
    // click below needs the asset, and is dropped if the picture is gone.
    const asset_id asset = a.bilder().objekt(nr).asset;
    if (z && z->loslassen) z->loslassen(a, regler_mass(a, umrisse_, z->name, p.x));
    if (nr != vorher || !a.bilder().gibt_es(nr)) return;
    if (klick_fn fn = klick_von(nr, asset)) fn(a);
}

}  // namespace glimmo::sdl
