// The face as a scene of pictures: the core owns this model, a host only reads
// it to draw. Objects keep their creation order; the draw order is separate.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "assets/assets.h"

namespace glimmo {

// Handle of a scene object; -1 is no object.
using bild_nr = int32_t;
inline constexpr bild_nr kein_bild = -1;

class clip;

// What a host reads of an object to draw it. Kept small: the records of a
// whole face fit the processor's first cache; a text field's text lies apart.
struct bild {
    asset_id asset = 0;
    int16_t frame = 1;       // current frame (clips), 1 for a plain picture
    float x = 0, y = 0;      // place on the face, top-left corner
    bool im_bild = true;     // in view (shown) or moved out of view
    bool lebt = false;       // false once removed
    int16_t lauf = -1;       // the clip that shows its frames here, -1 for none
    // A part of a clip's pictures: seen only while that clip stands on a frame
    // from `von_frame` to `bis_frame`.
    int16_t von_frame = 0, bis_frame = 0;
    bild_nr teil_von = -1;
};
// A face of about a thousand objects in 24 KB.
static_assert(sizeof(bild) <= 24);

class szene {
public:
    szene();

    // A new object from the asset, in view at (0, 0), on top of the draw order.
    bild_nr erzeuge(asset_id asset);
    void platziere(bild_nr nr, float x, float y);
    void zeige(bild_nr nr, bool im_bild);
    // Moves the object to draw position `tiefe` (0 = bottom, clamped to the top).
    void einfuegen(bild_nr nr, size_t tiefe);
    void entferne(bild_nr nr);
    // The frame of a plain picture; a clip's picture shows its clip's frame.
    void setze_frame(bild_nr nr, int16_t frame);
    // From now on the object shows the frame `c` stands on (read when asked for).
    void zeige_frames_von(bild_nr nr, const clip& c);
    // Makes the object a part of clip `clip`'s frames von..bis.
    void als_teil(bild_nr nr, bild_nr clip, int16_t von, int16_t bis);
    void setze_text(bild_nr nr, std::string_view text);

    bool gibt_es(bild_nr nr) const;
    // The object as a host draws it, its frame as of now.
    const bild& objekt(bild_nr nr) const {
        bild& b = objekte_[static_cast<size_t>(nr)];
        if (b.lauf >= 0) b.frame = clip_frame(b.lauf);
        return b;
    }
    // A text field's text ("" for a picture).
    const std::string& text(bild_nr nr) const { return texte_[static_cast<size_t>(nr)]; }
    // In view, and for a part, its clip in view on one of the part's frames.
    bool gezeigt(bild_nr nr) const;
    // Draw position (0 = bottom), -1 for no object.
    int32_t tiefe(bild_nr nr) const;

    // Live objects back to front, as a host draws them.
    const std::vector<bild_nr>& zeichenfolge() const;
    // The live object of the asset made last, or kein_bild.
    bild_nr letztes_von(asset_id asset) const;

private:
    int16_t clip_frame(int16_t lauf) const;

    // The draw order as a row of short blocks: a move or a removal shifts one
    // block, a draw position adds up the blocks before.
    static constexpr size_t block_groesse = 64;
    struct stelle {
        size_t folge;  // the block's place in folge_
        size_t index;  // the object's place in the block
    };
    stelle finde(bild_nr nr) const;
    void setze_ein(bild_nr nr, size_t tiefe);
    void nimm_heraus(bild_nr nr);
    size_t anzahl() const { return anzahl_; }

    mutable std::vector<bild> objekte_;  // a clip's frame is filled in when read
    std::vector<std::string> texte_;     // by object
    std::vector<int32_t> block_von_;     // by object: its block, -1 when not drawn
    std::vector<std::vector<bild_nr>> bloecke_;
    std::vector<int32_t> folge_;         // the blocks in draw order
    std::vector<int32_t> freie_bloecke_;
    size_t anzahl_ = 0;                  // objects in the draw order
    mutable std::vector<bild_nr> ordnung_;  // the draw order in one row, made when asked for
    mutable bool ordnung_gilt_ = true;
    std::vector<bild_nr> frei_;
    std::vector<const clip*> laeufe_;
};

}  // namespace glimmo
