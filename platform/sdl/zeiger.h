// Pointer input: window coordinates to face coordinates (fit or fill), and the
// routing of presses, moves and releases to the machine's named controls.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "machine/automat.h"
#include "machine/bedienung.h"
#include "platform/sdl/leinwand.h"

namespace glimmo::sdl {

// Where the face lies in a window: its top-left corner and its drawn size.
struct gesicht_lage {
    float x = 0, y = 0, b = 0, h = 0;
};

// The face in a window of `breite` x `hoehe`: whole and centred with its aspect
// kept ("show all"), or stretched over the whole window (`fuellen`).
gesicht_lage lage_im_fenster(int breite, int hoehe, bool fuellen);
// A window point as a face point; nothing when it lies beside the face.
std::optional<punkt> fenster_zu_gesicht(const gesicht_lage& l, float wx, float wy);
// A face point as a window point.
punkt gesicht_zu_fenster(const gesicht_lage& l, float fx, float fy);

// Where a picture can be hit: the box of its visible pixels in a frame; and
// the width it is drawn at.
class umrisse {
public:
    virtual ~umrisse() = default;
    virtual rechteck umriss(asset_id asset, int32_t frame) const = 0;
    virtual int breite(asset_id asset, int32_t frame) const = 0;
};

// Which picture is which control, by asset name and click-handler name.
struct klick_zuordnung {
    std::string_view asset;
    std::string_view handler;
};
// The panel buttons and the settings window's controls. The two risk buttons
// share their asset and are told apart by their layout handles instead.
std::span<const klick_zuordnung> klick_tabelle();

// The x a pointer control is handed for face x `x`: in its slider's own measure
// (face x minus the slider's x), less half the knob's drawn width, so that the
// knob centres on the pointer. Without its slider the face x itself.
double regler_mass(const automat& a, const umrisse& u, std::string_view steuerung, float x);

// Routes pointer events on the face to the control under the pointer: the
// topmost picture the scene shows that is a control. A click is a press and a
// release on the same picture. Presses, moves and releases also reach the
// pointer control whose name the machine gives that picture at the time of
// the event, with x in its slider's measure; a release over no pointer control
// calls none (a drag stays on).
class steuerpult {
public:
    steuerpult(const automat& a, const umrisse& u, std::span<const klick_handler> klicks,
               std::span<const zeiger_steuerung> zeiger);

    void druecken(automat& a, punkt p);
    void bewegen(automat& a, punkt p);
    void loslassen(automat& a, punkt p);
    // The control picture under face point p, or kein_bild.
    bild_nr ziel(const automat& a, punkt p) const;

private:
    using klick_fn = void (*)(automat&);
    klick_fn klick_von(bild_nr nr, asset_id asset) const;
    const zeiger_steuerung* zeiger_von(const automat& a, bild_nr nr) const;
    // The control picture under p in `nr` (kein_bild for none), and its pointer
    // control (nullptr for a click control only).
    const zeiger_steuerung* zeiger_unter(const automat& a, punkt p, bild_nr& nr) const;

    const umrisse& umrisse_;
    std::span<const zeiger_steuerung> zeiger_;
    std::vector<klick_fn> klick_je_asset_;
    struct griff {
        bild_nr nr;
        klick_fn fn;
    };
    std::vector<griff> griffe_;  // controls known by their handle, ahead of the asset
    bild_nr gedrueckt_ = kein_bild;
};

}  // namespace glimmo::sdl
