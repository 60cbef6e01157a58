// Letter case of Unicode characters, whatever the user's locale.
#pragma once

namespace platform::os {

// The lower-case form of a Unicode character (É gives é); characters without
// one, and values that are no character, come back unchanged.
char32_t FoldCase(char32_t character);

}  // namespace platform::os
