#pragma once

#include "Parlo/tables/LetterRules.h"
#include "Parlo/translator/Translation.h"

namespace parlo {

// Plays the first rule of the list that applies at the buffer position and
// returns the position after its match text; when none applies, nothing is
// played and the position plus one is returned.
int ApplyFirstRule(Translation& t, const char* buffer, int position, const LetterRule* rules);

// Translates a word buffer (a blank, the upper-cased word, a blank) by the
// rule list of each character in turn, the trailing blank included.
void WordToPhonemes(Translation& t, const char* buffer);

}  // namespace parlo
