// The ribbon's tooltips, shown by resting the real pointer on an element:
// a popup of the ribbon's own right under the element, on the screen, in
// the visual style's colours, with the element's title and description.
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/ribbon/buttonbar.h>

#include "tests/editor/app/StartedEditor.h"
#include "tests/editor/support/MainLoop.h"
#include "tests/editor/support/RealInput.h"
#include "tests/editor/support/ScreenPixels.h"
#include "Editor/resources/resource.h"
#include "platform/framework/looks/VisualManager.h"
#include "platform/framework/ribbon/RibbonToolTip.h"

namespace editor::test {

namespace {

using platform::ribbon::CRibbonToolTip;
using platform::ribbon::PlaceUnder;

// One element to hover, the tip it must show, and where the frame stands.
struct HoverCase {
    const char* name;
    // Computed from the live ribbon after the frame is placed, since the layout follows the frame.
    std::function<wxRect(CMFCRibbonBar&)> element;  // on the screen
    const char* title;
    const char* description;
    bool frameAtScreenEdge;  // the frame's right edge on the screen's
};

// The item's rect is in the bar's client coordinates, so its corner is moved to screen
// coordinates; an empty rect when the bar is missing, which the test asserts against.
wxRect CompileButton(CMFCRibbonBar& ribbon)
{
    auto* bar = dynamic_cast<wxRibbonButtonBar*>(ribbon.GetElementWindow(ID_COMPILE));
    if (!bar)
        return {};
    const wxRect rect = bar->GetItemRect(ID_COMPILE);
    return wxRect(bar->ClientToScreen(rect.GetPosition()), rect.GetSize());
}

// The first tab row window's screen rect, or an empty rect when the tab row has none.
wxRect StyleButton(CMFCRibbonBar& ribbon)
{
    return ribbon.GetTabElementWindows().empty() ? wxRect() : ribbon.GetTabElementWindows()[0]->GetScreenRect();
}

// The last case repeats Style with the frame against the screen's right edge, where the tip has to
// move left to fit.
const HoverCase kHoverCases[] = {
    {"File", [](CMFCRibbonBar& ribbon) { return ribbon.GetApplicationButtonWindow()->GetScreenRect(); }, "File", "",
     false},
    {"Compile", CompileButton, "Compile", "Compile the script for previewing and export to AVI format", false},
    {"Style", StyleButton, "Modify Visual Style", "Choose one of the Office 2007 themes", false},
    {"Style at the screen's right edge", StyleButton, "Modify Visual Style", "Choose one of the Office 2007 themes",
     true},
};

using RibbonToolTip = StartedEditor;

TEST_F(RibbonToolTip, ShowsUnderTheElementThePointerRestsOn)
{
    ASSERT_TRUE(Start());
    RunInMainLoop([&] {
        CMainFrame* frame = Frame();
        CMFCRibbonBar& ribbon = frame->GetRibbon();
        const CRibbonToolTip& tips = ribbon.GetToolTip();
        // The client area of the first display bounds where every tip must lie.
        const wxRect screen = wxDisplay(0u).GetClientArea();
        for (const HoverCase& hover : kHoverCases) {
            SCOPED_TRACE(hover.name);
            // GetRight is inclusive: on a 1920-wide area from 0, x is 1919 + 1 - 1000 = 920, so
            // the frame spans 920 to 1919.
            frame->SetSize(hover.frameAtScreenEdge ? screen.GetRight() + 1 - 1000 : screen.x, screen.y, 1000, 700);
            frame->Raise();
            // From somewhere else, so the element sees the pointer come.
            MovePointerTo(frame->GetScreenRect().GetPosition() + wxPoint(500, 400));
            // Lets any tip from the previous case go before asserting that none is shown.
            Settle(300);
            ASSERT_FALSE(tips.IsShown());
            const wxRect element = hover.element(ribbon);
            ASSERT_FALSE(element.IsEmpty());
            const wxPoint middle(element.x + element.width / 2, element.y + element.height / 2);
            // A step of two pixels onto the middle gives the element motion inside it.
            MovePointerTo(middle - wxPoint(2, 0));
            MovePointerTo(middle);
            // Waits up to 3000 ms, in 50 ms steps, for the tip to appear.
            for (int waited = 0; waited < 3000 && !tips.IsShown(); waited += 50)
                Settle(50);
            ASSERT_TRUE(tips.IsShown());

            EXPECT_EQ(tips.GetShownTip().title, hover.title);
            EXPECT_EQ(tips.GetShownTip().description, hover.description);
            const wxRect tip = tips.GetShownRect();
            EXPECT_EQ(tips.GetShownAnchor(), element);
            // Right under the element, from its left edge unless the screen ends first.
            EXPECT_GT(tip.GetTop(), element.GetBottom());
            // GetBottom is inclusive, so the tip starts 1 to 6 pixels below the element.
            EXPECT_LE(tip.GetTop(), element.GetBottom() + 6);
            EXPECT_TRUE(screen.Contains(tip)) << tip.x << "," << tip.y << " " << tip.width << "x" << tip.height;
            if (hover.frameAtScreenEdge) {
                // Against the edge the tip ends on the screen's last column and starts left of the
                // element.
                EXPECT_EQ(tip.GetRight(), screen.GetRight());
                EXPECT_LT(tip.GetLeft(), element.GetLeft());
            } else {
                EXPECT_EQ(tip.GetLeft(), element.GetLeft());
            }
            EXPECT_GT(tip.width, 20);
            // Drawn in the style's colours, once the popup has painted.
            const std::string background = Html(CMFCVisualManager::GetInstance()->GetPalette().menuBackground);
            std::string shown = Html(CommonestColour(ScreenImage(tip)));
            // Re-reads the screen for up to 3000 ms until the commonest colour is the palette's
            // menu background.
            for (int waited = 0; waited < 3000 && shown != background; waited += 50) {
                Settle(50);
                shown = Html(CommonestColour(ScreenImage(tip)));
            }
            EXPECT_EQ(shown, background);
        }

        // Leaving the element takes its tip away.
        MovePointerTo(frame->GetScreenRect().GetPosition() + wxPoint(500, 400));
        Settle(300);
        EXPECT_FALSE(tips.IsShown());
    });
}

TEST_F(RibbonToolTip, GoesWhenTheElementIsPressed)
{
    ASSERT_TRUE(Start());
    RunInMainLoop([&] {
        CMFCRibbonBar& ribbon = Frame()->GetRibbon();
        wxWindow* file = ribbon.GetApplicationButtonWindow();
        MovePointerTo(file->GetScreenRect().GetPosition() + wxPoint(10, 10));
        MovePointerTo(file->GetScreenRect().GetPosition() + wxPoint(12, 12));
        for (int waited = 0; waited < 3000 && !ribbon.GetToolTip().IsShown(); waited += 50)
            Settle(50);
        ASSERT_TRUE(ribbon.GetToolTip().IsShown());
        // The press lands on the spot the pointer already rests on.
        ClickAt(file, wxPoint(12, 12));
        Settle(800);
        // The menu opened; the tip went and stays away while the pointer rests.
        EXPECT_NE(ribbon.GetApplicationMenu(), nullptr);
        EXPECT_FALSE(ribbon.GetToolTip().IsShown());
        ribbon.CloseApplicationMenu();
    });
}

// With a 200x40 tip: an element at y 50, height 30 gives y 82; at x 950 the tip would pass 1000,
// so x is 1000 - 200 = 800; at x -30 it is held at 0; at y 660 the element ends at 690, a tip
// under it would pass 700, so it goes above at 660 - 40 - 2 = 618.
TEST(RibbonToolTipPlace, UnderTheElementAndOnTheScreen)
{
    const wxRect screen(0, 0, 1000, 700);
    const wxSize tip(200, 40);
    struct Case {
        const char* name;
        wxRect element;
        wxPoint expected;
    };
    const Case cases[] = {
        {"room everywhere", {100, 50, 60, 30}, {100, 82}},
        {"at the right edge", {950, 50, 50, 30}, {800, 82}},
        {"left of the screen", {-30, 50, 60, 30}, {0, 82}},
        {"at the bottom: above it", {100, 660, 60, 30}, {100, 618}},
    };
    for (const Case& place : cases) {
        SCOPED_TRACE(place.name);
        EXPECT_EQ(PlaceUnder(place.element, tip, screen), place.expected);
    }
}

}  // namespace

}  // namespace editor::test
