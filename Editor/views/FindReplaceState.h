// The find-and-replace state that all editor views share for the run, and
// the registered message through which the find dialog reports.
#pragma once

#include <string>

#include "platform/framework/core/WinTypes.h"

class CScintillaFindReplaceDlg;

namespace editor::views {

struct FindReplaceStateRecord {
    // The open find or replace dialog; not owned (the dialog frees itself).
    CScintillaFindReplaceDlg* dialog = nullptr;
    // Kind of the dialog last created: TRUE find, FALSE replace.
    BOOL findOnly = TRUE;
    std::string findText;
    std::string replaceText;
    BOOL matchCase = FALSE;
    BOOL searchDown = TRUE;
    BOOL wholeWord = FALSE;
    BOOL regularExpression = FALSE;
};

// A registered window message number, fixed when the global is built.
class RegisteredMessage {
public:
    explicit RegisteredMessage(const char* name);
    operator UINT() const { return m_number; }

private:
    UINT m_number;
};

extern FindReplaceStateRecord FindReplaceState;
// The number of the registered message "commdlg_FindReplace".
extern const RegisteredMessage FindReplaceMessage;

}  // namespace editor::views
