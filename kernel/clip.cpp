#include "kernel/clip.h"

namespace glimmo {

void clip::fuehre_aus(automat& a) {
    const int32_t f = leiste_.aktuell();
    for (const frame_aktion& fa : programm_)
        if (fa.frame == f) fa.aktion(a, *this);
}

}  // namespace glimmo
