#pragma once

#include "Parlo/translator/Translation.h"

namespace parlo {

// Reads the zero-terminated English text once, left to right, and hands every
// phoneme code of it, in speaking order, to the callback with the context.
// Keeps nothing between calls: translations may run on any threads at once.
void TranslateText(const char* text, PhonemeCallback callback, void* context);

}  // namespace parlo
