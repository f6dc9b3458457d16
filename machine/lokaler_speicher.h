// The local store "glimmo" of the local-store edition: twelve keys, read once at
// start-up and written with a flush on every idle pass.
#pragma once

#include "machine/feldliste.h"  // speicher_schluessel: the keys in the order they are written and read

namespace glimmo {

class automat;

// Reads the store into the twelve fields, when it holds a credit.
void speicher_lesen(automat& a);
// Writes the twelve fields as they are held (counters with the mask, to the decimal
// places they came with), then flushes.
void speicher_schreiben(automat& a);

}  // namespace glimmo
