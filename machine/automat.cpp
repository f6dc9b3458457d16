#include "machine/automat.h"

#include "base_game/walzen.h"
#include "machine/edition.h"
#include "kernel/pruefung.h"

namespace glimmo {

automat::automat(plattform p) : p_(p), ton_(p.ton), folge_(die_schritt_tabelle()) {
    timer_.reserve(4);
    grundwerte();
    lege_layout_an();
}

void automat::grundwerte() {
    io = edition;                               // the edition and the version
    ver = std::string(version_text);
    static_cast<zustand&>(*this) = zustand{};   // every default
    setze_streifen(*this);                      // reel strips and gold pattern
    kundenid = p_.host.startparameter("kundenid");
    link = (io == 0 || io == 1) ? std::string(edition_link) : std::string();
}

void automat::lege_layout_an() {
    struct platz {
        bild_nr automat::*feld;
        asset_id asset;
        float x, y;
    };
    // The panel buttons along the bottom edge, the controller clips beside the face.
    static constexpr platz layout[] = {
        {&automat::button_risiko_links, bild_id("button_risiko_1"), 24, 1150},
        {&automat::button_start_automatik_4, bild_id("button_start_automatik_4"), 160, 1150},
        {&automat::button_start_3, bild_id("button_start_3"), 296, 1150},
        {&automat::button_stop_5, bild_id("button_stop_5"), 432, 1150},
        {&automat::button_risiko_rechts, bild_id("button_risiko_1"), 568, 1150},
        {&automat::volume_6, bild_id("volume_6"), 0, 0},
        {&automat::gewinn_blinken_7, bild_id("gewinn_blinken_7"), 0, 0},
        {&automat::lichtspiel_win_8, bild_id("lichtspiel_win_8"), 0, 0},
        {&automat::knopf_start_blinken_9, bild_id("knopf_start_blinken_9"), 0, 0},
        {&automat::lichtspiel_sonderspiele_10, bild_id("lichtspiel_sonderspiele_10"), 0, 0},
        {&automat::risiko_automatik_11, bild_id("risiko_automatik_11"), 0, 0},
    };
    for (const platz& p : layout) {
        bild_nr nr = generateMCByString(p.asset);
        szene_.platziere(nr, p.x, p.y);
        this->*p.feld = nr;
    }
}

int32_t automat::takt() {
    clips_.beginne();  // clips made during this tick start next tick
    const int32_t schritt = folge_.takt(*this);
    clips_.schritte(*this);
    return schritt;
}

void automat::uhr(int64_t jetzt_us) {
    jetzt_us_ = jetzt_us;
    for (;;) {
        timer* faellig = nullptr;
        for (timer& t : timer_)
            if (t.faellig_us <= jetzt_us_ && (!faellig || t.faellig_us < faellig->faellig_us))
                faellig = &t;
        if (!faellig) return;
        faellig->faellig_us += faellig->intervall_us;
        faellig->fn(*this);
    }
}

void automat::starte_timer(int32_t ms, void (*fn)(automat&)) {
    const int64_t intervall = int64_t{ms} * 1000;
    GLIMMO_PRUEFE(intervall > 0, "a timer needs a positive interval");
    timer_.push_back({intervall, jetzt_us_ + intervall, fn});
}

bild_nr automat::generateMCByString(asset_id asset) {
    const bild_nr nr = szene_.erzeuge(asset);
    const bild_asset& info = bild_info(asset);
    if (info.clip) {
        const size_t index = clips_.size();
        clip& c = clips_.neu(nr, info.frames, clip_programm_fuer(asset));  // frame 1, at once
        szene_.zeige_frames_von(nr, c);
        c.fuehre_aus(*this);
        clips_.plane(index);
    }
    return nr;
}

bild_nr automat::generateMCByString(std::string_view name) {
    const auto id = bild_von(name);
    GLIMMO_PRUEFE(id.has_value(), "no picture asset named %.*s", static_cast<int>(name.size()),
                  name.data());
    return id ? generateMCByString(*id) : kein_bild;
}

const clip* automat::clip_von(bild_nr nr) const {
    for (const clip& c : clips_)
        if (c.bild() == nr) return &c;
    return nullptr;
}

}  // namespace glimmo
