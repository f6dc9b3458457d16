// Draws the core's scene: every picture the scene shows, in draw order, with
// its own text on top, into a target texture of the face's size, then copies
// it to the window (fit or fill).
#pragma once

#include <SDL_rect.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/bildvorrat.h"
#include "platform/sdl/textbilder.h"
#include "kernel/szene.h"

namespace glimmo::sdl {

class zeichner {
public:
    zeichner(SDL_Renderer* r, const bildvorrat& bilder, schrift& s);
    ~zeichner();
    zeichner(const zeichner&) = delete;
    zeichner& operator=(const zeichner&) = delete;

    // Whether the face texture could be made.
    bool bereit() const { return gesicht_ != nullptr; }
    // Draws the scene onto the face and the face into the window; false on an SDL error.
    bool zeichne(const szene& s, bool fuellen);
    // Draws only what changed since the last drawing: nothing when the face looks
    // the same, else the pictures over the changed area (the whole face after a
    // change of order, of the window or of most of the face); true when it drew.
    bool zeichne_falls_geaendert(const szene& s, bool fuellen);
    // The next zeichne_falls_geaendert() draws the whole face (the window was uncovered).
    void vergiss() { gezeichnet_ = false; }
    // Whole faces and partial redraws so far.
    int64_t ganze_bilder() const { return ganze_; }
    int64_t teilbilder() const { return teile_; }
    // Shows what was drawn.
    void zeige();
    // Writes the face as last drawn to a PNG file (a BMP for a name ending in ".bmp").
    bool bildschirmfoto(const std::string& datei) const;
    // The objects' texts as set so far.
    const textbilder& texte() const { return texte_; }

private:
    // One picture or text as drawn: what, where, and the pixels it may touch.
    struct zug {
        bild_nr nr = kein_bild;
        SDL_Texture* textur = nullptr;  // the frame's texture, nullptr for none
        SDL_FRect ziel{};
        SDL_Texture* text = nullptr;    // its text's texture, nullptr for none
        SDL_FRect text_ziel{};
        uint64_t text_kennung = 0;      // the text and its look, as set
        SDL_Rect flaeche{};             // every pixel the two may touch
        bool operator==(const zug& z) const;
    };
    // What the scene shows now, in draw order, into `jetzt_`.
    void sammle(const szene& s);
    // The area to draw again from `zuletzt_` to `jetzt_`; false when only a whole face will do.
    bool geaendert(SDL_Rect& flaeche);
    // Draws the moves of `jetzt_` that touch `flaeche` (all of them for nullptr).
    bool male(const SDL_Rect* flaeche);
    // Copies the face into the window (or the render target), fit or fill.
    bool ins_fenster(bool fuellen);
    // The same through a window-sized picture kept for the last faces: a face seen
    // again (a lamp blinking back) is copied as it was, pixel for pixel, without
    // scaling it again. The window holds the face last shown, which differs from
    // this one only in `flaeche` (face pixels): only the window pixels that area
    // reaches are copied.
    bool ins_fenster_gemerkt(bool fuellen, const SDL_Rect& flaeche);
    // The window pixels a face area reaches when scaled into the window; the whole
    // window where the window's pixels do not last from one showing to the next.
    SDL_Rect im_fenster(const SDL_Rect& flaeche, int breite, int hoehe, bool fuellen) const;

    // The window as it looked with a face: its pixels and what the face held.
    struct fensterbild {
        SDL_Texture* textur = nullptr;
        int b = 0, h = 0;
        bool fuellen = false;
        std::vector<zug> liste;
        uint64_t benutzt = 0;  // when last shown, for replacing the oldest
    };

    SDL_Renderer* r_;
    const bildvorrat& bilder_;
    textbilder texte_;
    SDL_Texture* gesicht_ = nullptr;
    std::vector<zug> jetzt_, zuletzt_;   // what is shown now, and what the face holds
    std::vector<uint32_t> in_jetzt_, in_zuletzt_;  // by object: the pass it was seen in
    uint32_t durchgang_ = 0;
    bool gezeichnet_ = false;            // the face holds `zuletzt_`
    int fenster_b_ = 0, fenster_h_ = 0;  // the window it was copied into
    bool fuellen_ = false;
    int64_t ganze_ = 0, teile_ = 0;
    std::array<fensterbild, 2> fensterbilder_;
    uint64_t fensteruhr_ = 0;
    bool fenster_bleibt_ = false;  // the software renderer keeps the window's pixels
};

}  // namespace glimmo::sdl
