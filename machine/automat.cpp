/*
 * Builds the machine and drives it on two separate clocks: takt() advances the step sequence and
 * the clips by one tick, while uhr() runs the repeating timers on the host's microseconds.
 * Pictures come from generateMCByString, which also starts a clip where the asset has one.
 */
#include "machine/automat.h"

#include "machine/walzen.h"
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
    // Replaces only the zustand base; clips, timers and the step sequence keep their state.
    static_cast<zustand&>(*this) = zustand{};   // every default
    setze_streifen(*this);                      // reel strips and gold pattern
    kundenid = p_.host.startparameter("kundenid");
    link = web(*this) ? std::string(edition_link) : std::string();
}

void automat::lege_layout_an() {
    for (const layout_clip& l : layout_clips) {
        const bild_nr nr = generateMCByString(l.asset);
        szene_.platziere(nr, l.x, l.y);
        this->*l.feld = nr;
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
    // One timer per pass, the earliest due first, so a late call catches up in order: a 120 ms
    // timer not served for 360 ms runs three times.
    for (;;) {
        timer* faellig = nullptr;
        for (timer& t : timer_)
            if (t.faellig_us <= jetzt_us_ && (!faellig || t.faellig_us < faellig->faellig_us))
                faellig = &t;
        if (!faellig) return;
        // Moved on before the call, because fn may start a timer and the growing vector would
        // leave `faellig` dangling.
        faellig->faellig_us += faellig->intervall_us;
        faellig->fn(*this);
    }
}

void automat::starte_timer(int32_t ms, void (*fn)(automat&)) {
    const int64_t intervall = int64_t{ms} * 1000;
    // With an interval of zero the loop in uhr() would never end.
    GLIMMO_PRUEFE(intervall > 0, "a timer needs a positive interval");
    timer_.push_back({intervall, jetzt_us_ + intervall, fn});
}

bild_nr automat::generateMCByString(asset_id asset) {
    const bild_nr nr = szene_.erzeuge(asset);
    const bild_asset& info = bild_info(asset);
    if (info.clip) {
        // Taken before the clip is added, so it still names this clip if frame 1 makes others.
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
