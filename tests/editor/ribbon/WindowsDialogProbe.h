// A watcher for StartedEditor::WhileModal: cancels the windows dialog once
// it shows and notes that it did.
#pragma once

#include <functional>

#include <wx/toplevel.h>

#include "platform/framework/windows/WindowsManagerDialog.h"

namespace editor::test {

inline std::function<bool()> CancelWindowsDialog(bool& shown)
{
    return [&shown] {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<CMFCWindowsManagerDialog*>(window)) {
                shown = true;
                dialog->EndModal(wxID_CANCEL);
                return true;
            }
        return false;
    };
}

}  // namespace editor::test
