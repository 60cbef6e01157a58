// The message box as the class library's platform shows it: the icon its
// flags ask for beside the text, the buttons in the order Yes, No, Cancel
// (or OK, Cancel) with the first one the default, no minimise or maximise
// box, and wide enough for its caption. GTK's own message dialog has none
// of these (it orders buttons No, Cancel, Yes and draws no icon).
#pragma once

#include <string>
#include <vector>

#include <wx/dialog.h>

#include "platform/framework/core/WinTypes.h"

class wxButton;

namespace platform::core {

class MessageBoxDialog : public wxDialog {
public:
    MessageBoxDialog(wxWindow* parent, const std::string& text, const std::string& caption, UINT type);

    // The buttons left to right, and the answer (IDYES, ...) of each.
    const std::vector<wxButton*>& GetButtons() const { return m_buttons; }
    // The answer of a button's window id.
    static int AnswerOf(int buttonId);

private:
    std::vector<wxButton*> m_buttons;
};

// Shows the box modally over the application's active window; the window that
// had the keyboard gets it back. Gives the answer (IDOK, IDYES, ...).
int RunMessageBox(const std::string& text, const std::string& caption, UINT type);

}  // namespace platform::core
