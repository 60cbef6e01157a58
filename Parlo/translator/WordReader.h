#pragma once

#include "Parlo/translator/Translation.h"

namespace parlo {

// Reads a run of letters and apostrophes from the current character on and speaks it.
void ReadWord(Translation& t);

}  // namespace parlo
