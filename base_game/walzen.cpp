/*
 * Fills the 24 places of each strip and the pattern, gold at 0, 2, up to 22.
 */
#include "base_game/walzen.h"

namespace glimmo {

void setze_streifen(walzen_felder& f) {
    for (size_t i = 0; i < 24; ++i) {
        f.walze_1[i] = walze_1_daten[i];
        f.walze_2[i] = walze_2_daten[i];
        f.walze_3[i] = walze_3_daten[i];
        f.muster[i] = i % 2 == 0 ? "gold" : "";
    }
}

}  // namespace glimmo
