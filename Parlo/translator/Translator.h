#pragma once

#include "Parlo/translator/PhonemePlayer.h"

namespace parlo {

// Reads the zero-terminated English text once, left to right, and hands every
// phoneme code of it, in speaking order, to the callback. Not re-entrant.
void TranslateText(const char* text, PhonemeCallback callback);

} // namespace parlo
