// How the ribbon's buttons look when nothing is going on with them: the
// Style and Windows buttons come back to their idle look once their menus
// close, however they close, as the screen shows them.
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/menu.h>
#include <wx/ribbon/buttonbar.h>

#include "Editor/resources/resource.h"
#include "tests/editor/ribbon/TypingEditor.h"
#include "tests/editor/support/MainLoop.h"

namespace editor::test {

namespace {

// What `window` shows of `rect` (its client coordinates), read back from the display.
wxImage Shown(wxWindow* window, const wxRect& rect)
{
    wxBitmap picture(rect.GetSize());
    {
        wxMemoryDC memory(picture);
        wxClientDC shown(window);
        memory.Blit(0, 0, rect.width, rect.height, &shown, rect.x, rect.y);
    }
    return picture.ConvertToImage();
}

// The share of pixels in which two pictures of one size differ.
double DifferingShare(const wxImage& a, const wxImage& b)
{
    const size_t pixels = static_cast<size_t>(a.GetWidth()) * static_cast<size_t>(a.GetHeight());
    size_t differing = 0;
    for (size_t i = 0; i < 3 * pixels; i += 3)
        differing += a.GetData()[i] != b.GetData()[i] || a.GetData()[i + 1] != b.GetData()[i + 1] ||
                     a.GetData()[i + 2] != b.GetData()[i + 2];
    return pixels ? static_cast<double>(differing) / static_cast<double>(pixels) : 1.0;
}

class ButtonLook : public TypingEditor {
protected:
    // A button with a drop-down: its window, the part of it the button
    // covers, and the point that opens its menu.
    struct MenuButton {
        const char* name;
        wxWindow* window;
        wxRect rect;
        wxPoint menuPoint;
    };

    static std::vector<MenuButton> MenuButtons()
    {
        wxWindow* style = Ribbon().GetTabElementWindows().front();
        wxWindow* bar = Ribbon().GetElementWindow(ID_WINDOW_MANAGER);
        const wxRect windows = static_cast<wxRibbonButtonBar*>(bar)->GetItemRect(ID_WINDOW_MANAGER);
        return {
            {"Style", style, wxRect(style->GetClientSize()), wxPoint(10, style->GetClientSize().y / 2)},
            // The arrow part of the large Windows button, at its bottom.
            {"Windows", bar, windows, wxPoint(windows.x + windows.width / 2, windows.GetBottom() - 4)},
        };
    }

    // Clicks `at` in `window`, which opens a menu; once it shows, the
    // pointer moves away onto the script, as it does on the way to an
    // entry, and `close` ends the menu.
    static void OpenAndClose(wxWindow* window, wxPoint at, const std::function<void()>& close)
    {
        bool opened = false;
        auto onOpen = [&](wxMenuEvent& event) {
            event.Skip();
            opened = true;
        };
        Frame()->Bind(wxEVT_MENU_OPEN, onOpen);
        bool movedAway = false;
        WhileModal([&] { ClickAt(window, at); },
                   [&] {
                       if (!opened)
                           return false;
                       if (!movedAway) {
                           // The menu takes the pointer once it is up: it closes on the next round.
                           wxUIActionSimulator().MouseMove(Script()->GetScreenPosition() + wxPoint(200, 150));
                           movedAway = true;
                           return false;
                       }
                       close();
                       return true;
                   });
        Frame()->Unbind(wxEVT_MENU_OPEN, onOpen);
        EXPECT_TRUE(opened);
    }
};

TEST_F(ButtonLook, StyleAndWindowsButtonsLookIdleAgainAfterTheirMenusClose)
{
    StartForTyping({WriteFile("Scene.cpp", "int main() {}\n")});
    struct Closing {
        const char* how;
        std::function<void()> close;
    };
    const Closing closings[] = {
        // The Style menu's first entry is the current style; the Windows
        // menu's only one opens a second window.
        {"choosing the first entry",
         [] { wxUIActionSimulator().Char(WXK_DOWN), wxUIActionSimulator().Char(WXK_RETURN); }},
        {"Escape", [] { wxUIActionSimulator().Char(WXK_ESCAPE); }},
    };
    RunInMainLoop([&] {
        Settle(200);
        for (const MenuButton& button : MenuButtons()) {
            SCOPED_TRACE(button.name);
            const wxImage idle = Shown(button.window, button.rect);
            for (const Closing& closing : closings) {
                SCOPED_TRACE(closing.how);
                OpenAndClose(button.window, button.menuPoint, closing.close);
                RestPointer();
                Settle(200);
                EXPECT_EQ(DifferingShare(Shown(button.window, button.rect), idle), 0.0);
            }
        }
    });
}

}  // namespace

}  // namespace editor::test
