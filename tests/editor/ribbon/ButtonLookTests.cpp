// How the ribbon's buttons look when nothing is going on with them: the
// Style and Windows buttons come back to their idle look once their menus
// close, however they close, as the screen shows them.
#include <algorithm>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/menu.h>
#include <wx/ribbon/buttonbar.h>

#include "Editor/resources/resource.h"
#include "tests/editor/ribbon/TypingEditor.h"
#include "tests/editor/support/ChildRun.h"
#include "tests/editor/support/MainLoop.h"
#include "tests/editor/support/PictureCompare.h"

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

// What the screen shows of `rect` (screen coordinates).
wxImage OnScreen(const wxRect& rect)
{
    wxBitmap picture(rect.GetSize());
    {
        wxMemoryDC memory(picture);
        wxScreenDC screen;
        memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
    }
    return picture.ConvertToImage();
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
        int roundsOpen = 0;
        WhileModal([&] { ClickAt(window, at); },
                   [&] {
                       if (!opened)
                           return false;
                       if (roundsOpen++ == 0)
                           wxUIActionSimulator().MouseMove(Script()->GetScreenPosition() + wxPoint(200, 150));
                       // A menu takes no click for its first half second.
                       if (roundsOpen < 8)
                           return false;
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
        // Sent by a program of its own: the toolkit's simulated click waits
        // until it has been handled, which is after the menu it ends.
        {"a click elsewhere", [] { CommandOutput("xdotool click 1"); }},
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

// The tab row's About button has neither text nor picture: it shows the row
// behind it and nothing else, whatever the style.
TEST_F(ButtonLook, TabRowAboutButtonShowsOnlyTheRowBehindItInEveryStyle)
{
    StartForTyping();
    RunInMainLoop([&] {
        wxWindow* style = Ribbon().GetTabElementWindows().at(0);
        wxWindow* about = Ribbon().GetTabElementWindows().at(1);
        for (unsigned id = ID_VIEW_APPLOOK_WIN_2000; id <= ID_VIEW_APPLOOK_OFF_2007_AQUA; ++id) {
            SCOPED_TRACE(id);
            Frame()->SendCommand(id);
            Settle(300);
            const wxRect button(about->GetScreenPosition(), about->GetSize());
            // The row itself, on the same lines, left of the Style button.
            const wxImage row = OnScreen(wxRect(style->GetScreenPosition().x - 8, button.y, 1, button.height));
            const wxImage shown = OnScreen(button);
            int differing = 0;
            for (int y = 0; y < shown.GetHeight(); ++y)
                for (int x = 0; x < shown.GetWidth(); ++x)
                    differing += shown.GetRed(x, y) != row.GetRed(0, y) || shown.GetGreen(x, y) != row.GetGreen(0, y) ||
                                 shown.GetBlue(x, y) != row.GetBlue(0, y);
            EXPECT_EQ(differing, 0) << "of " << shown.GetWidth() * shown.GetHeight() << " pixels";
        }
    });
}

// How strongly the ink of a picture stands out from its middle colour: the
// largest difference of a pixel from it in any channel.
int InkContrast(const wxImage& picture)
{
    std::vector<int> reds, greens, blues;
    for (int y = 0; y < picture.GetHeight(); ++y)
        for (int x = 0; x < picture.GetWidth(); ++x) {
            reds.push_back(picture.GetRed(x, y));
            greens.push_back(picture.GetGreen(x, y));
            blues.push_back(picture.GetBlue(x, y));
        }
    const auto middle = [](std::vector<int> values) {
        std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
        return values[values.size() / 2];
    };
    const int r = middle(reds), g = middle(greens), b = middle(blues);
    int contrast = 0;
    for (size_t i = 0; i < reds.size(); ++i)
        contrast = std::max({contrast, std::abs(reds[i] - r), std::abs(greens[i] - g), std::abs(blues[i] - b)});
    return contrast;
}

// A button that its update handler disables shows its label in the style's
// disabled colour, fainter than the label of an enabled button beside it.
TEST_F(ButtonLook, DisabledButtonsShowAFainterLabelThanEnabledOnesInEveryStyle)
{
    StartForTyping();
    RunInMainLoop([&] {
        for (unsigned id = ID_VIEW_APPLOOK_WIN_2000; id <= ID_VIEW_APPLOOK_OFF_2007_AQUA; ++id) {
            SCOPED_TRACE(id);
            Frame()->SendCommand(id);
            RestPointer();
            Ribbon().UpdateCommandStates();
            Settle(300);
            // The label of each button with a small picture, right of the picture.
            int faintestEnabled = 1000, strongestDisabled = 0;
            for (unsigned command :
                 {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_FIND, ID_EDIT_REPLACE, ID_APP_ABOUT, ID_ONLINE_HELP}) {
                auto* bar = static_cast<wxRibbonButtonBar*>(Ribbon().GetElementWindow(command));
                wxRect label = bar->GetItemRect(static_cast<int>(command));
                label.x += 24;
                label.width -= 26;
                const int contrast = InkContrast(Shown(bar, label));
                if (Frame()->QueryCommandState(command).enabled)
                    faintestEnabled = std::min(faintestEnabled, contrast);
                else
                    strongestDisabled = std::max(strongestDisabled, contrast);
            }
            ASSERT_LT(faintestEnabled, 1000) << "no enabled button";
            ASSERT_GT(strongestDisabled, 0) << "no disabled button drawn";
            EXPECT_LT(strongestDisabled * 4, faintestEnabled * 3)
                << "disabled " << strongestDisabled << ", enabled " << faintestEnabled;
        }
    });
}

}  // namespace

}  // namespace editor::test
