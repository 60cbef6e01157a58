// Searching a range of the editing component, with letter case ignored also
// for letters beyond ASCII: this build's component folds only ASCII letters,
// so "été" would never find "ÉTÉ" in UTF-8 text.
#pragma once

#include "Editor/scintilla/ScintillaCtrl.h"

namespace editor::views {

// SCI_FINDTEXT with the given search flags over find.chrg (backwards when
// cpMin > cpMax); fills find.chrgText and gives the match's start, or -1.
// A plain search without SCFIND_MATCHCASE for a text with non-ASCII
// characters compares characters by their lower-case forms; everything else
// is the component's own search.
long FindTextInRange(CScintillaCtrl& control, int searchFlags, Sci_TextToFind& find);

// True when FindTextInRange searches by itself rather than through the
// component for these flags and this text.
bool SearchesFolded(CScintillaCtrl& control, int searchFlags, const char* findText);

}  // namespace editor::views
