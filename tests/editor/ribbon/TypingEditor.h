// The started Editor driven as a user drives it: real keys and clicks through
// the X server, each dispatched before the next, and the script focused for
// typing to begin with.
#pragma once

#include <string>
#include <vector>

#include <wx/stc/stc.h>
#include <wx/uiaction.h>

#include "tests/editor/app/StartedEditor.h"
#include "tests/editor/support/SimulatedInput.h"

namespace editor::test {

class TypingEditor : public StartedEditor {
protected:
    static CMFCRibbonBar& Ribbon() { return Frame()->GetRibbon(); }

    static wxStyledTextCtrl* Script() { return ActiveScript(); }

    // Keys as the user types them, each one dispatched before the next.
    static void Keys(const std::string& keys)
    {
        wxUIActionSimulator user;
        for (char key : keys) {
            InputCounter pressed(wxEVT_CHAR_HOOK);
            user.Char(key);
            pressed.WaitFor(1);
        }
    }
    // One key with modifiers (WXK_ESCAPE, WXK_DOWN, ...).
    static void Key(int keyCode, int modifiers = wxMOD_NONE)
    {
        wxUIActionSimulator user;
        InputCounter pressed(wxEVT_CHAR_HOOK);
        user.Char(keyCode, modifiers);
        pressed.WaitFor(1);
    }
    static void Alt()
    {
        wxUIActionSimulator user;
        InputCounter released(wxEVT_KEY_UP);
        user.KeyDown(WXK_ALT);
        user.KeyUp(WXK_ALT);
        released.WaitFor(1);
    }
    static void MoveTo(wxWindow* window, wxPoint at)
    {
        wxUIActionSimulator user;
        InputCounter moved(wxEVT_MOTION);
        user.MouseMove(window->ClientToScreen(at));
        moved.WaitFor(1);
    }
    static void ClickAt(wxWindow* window, wxPoint at)
    {
        MoveTo(window, at);
        wxUIActionSimulator user;
        InputCounter released(wxEVT_LEFT_UP);
        user.MouseClick();
        released.WaitFor(1);
    }

    static std::vector<std::string> ShownKeys()
    {
        std::vector<std::string> keys;
        for (const auto& tip : Ribbon().GetVisibleKeytips())
            keys.push_back(tip.keys);
        return keys;
    }

    // The editor ready for typing: its window raised and the script focused.
    void StartForTyping(std::vector<std::string> arguments = {})
    {
        ASSERT_TRUE(Start(std::move(arguments)));
        Frame()->Raise();
        Pump();
        ASSERT_NE(Script(), nullptr);
        ClickAt(Script(), wxPoint(60, 40));
        ASSERT_EQ(wxWindow::FindFocus(), Script());
        // The pointer then rests away from where the application menu opens.
        RestPointer();
    }
    static void RestPointer()
    {
        MoveTo(Script(), wxPoint(Script()->GetClientSize().x - 20, Script()->GetClientSize().y - 20));
    }
};

}  // namespace editor::test
