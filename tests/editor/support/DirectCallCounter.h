// Counts the messages a control sends through its direct-call function, by
// standing in for that function and passing every call on.
#pragma once

#include <map>

#include "Editor/scintilla/ScintillaCtrl.h"

namespace editor::test {

class DirectCallCounter {
public:
    explicit DirectCallCounter(CScintillaCtrl& control);
    ~DirectCallCounter();
    DirectCallCounter(const DirectCallCounter&) = delete;
    DirectCallCounter& operator=(const DirectCallCounter&) = delete;

    int Count(UINT message) const;
    void Reset();

private:
    CScintillaCtrl& m_control;
    SciFnDirect m_original;
};

}  // namespace editor::test
