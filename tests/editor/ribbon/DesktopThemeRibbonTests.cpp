// The ribbon and the status bar are drawn in the colours of the visual
// style alone: under the dark desktop theme they show, pixel for pixel,
// what they show under the light one, check boxes ticked and not, in each
// style, and so does the application menu; a tick stands out from its box,
// and the output pane's strip of tabs has the style's colour.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <wx/clipbrd.h>

#include "tests/editor/app/StartedEditor.h"
#include "tests/editor/support/ChildRun.h"
#include "tests/editor/support/MainLoop.h"
#include "tests/editor/support/RealInput.h"
#include "tests/editor/support/ScreenPixels.h"
#include "tests/editor/support/ScreenshotFolder.h"
#include "Editor/output/OutputWnd.h"
#include "Editor/resources/resource.h"
#include "platform/framework/looks/VisualManager.h"
#include "platform/framework/ribbon/ApplicationMenu.h"
#include "platform/framework/ribbon/RibbonCheckBox.h"

namespace editor::test {

namespace {

constexpr char kPicturesVariable[] = "QUILLABY_THEME_PICTURES";

// The styles the Style menu offers.
constexpr unsigned kMenuStyles[] = {ID_VIEW_APPLOOK_OFF_2007_BLUE, ID_VIEW_APPLOOK_OFF_2007_BLACK,
                                    ID_VIEW_APPLOOK_OFF_2007_SILVER, ID_VIEW_APPLOOK_OFF_2007_AQUA};

// Run in a process of its own, under the GTK theme the parent chose: saves
// what the ribbon and the status bar show into the parent's folder.
class ThemePicturesRun : public StartedEditor {
    void TestBody() override
    {
        const std::string folder = std::getenv(kPicturesVariable);
        wxInitAllImageHandlers();
        ASSERT_TRUE(Start({ThisProgramFolder() + "Samples/Bouncing.cpp"}));
        RunInMainLoop([&] {
            CMainFrame* frame = Frame();
            frame->SetSize(1280, 800);
            frame->Raise();
            Settle(500);
            CMFCRibbonBar& ribbon = frame->GetRibbon();
            auto* box = dynamic_cast<CRibbonCheckBox*>(ribbon.GetElementWindow(ID_VIEW_OUTPUTWND));
            ASSERT_NE(box, nullptr);
            wxWindow* script = ActiveScript();
            ASSERT_NE(script, nullptr);
            auto save = [&](wxWindow* window, const std::string& name) {
                const wxImage shown = ScreenImageOf(window, wxRect(window->GetClientSize()));
                EXPECT_TRUE(shown.SaveFile(folder + "/" + name + ".png", wxBITMAP_TYPE_PNG)) << name;
            };
            for (unsigned style : kMenuStyles) {
                SCOPED_TRACE(style);
                ASSERT_TRUE(frame->SendCommand(style));
                for (bool ticked : {true, false}) {
                    SCOPED_TRACE(ticked ? "ticked" : "not ticked");
                    if (box->GetValue() != ticked)
                        ClickOn(box);
                    // The pointer rests on the script, away from every highlight.
                    MovePointerTo(script->GetScreenRect().GetPosition() + wxPoint(300, 200));
                    Settle(300);
                    ASSERT_EQ(box->GetValue(), ticked);
                    const std::string name = std::to_string(style) + (ticked ? "-ticked" : "-clear");
                    save(&ribbon, name);
                    save(&frame->GetStatusBar(), name + "-status");
                    if (ticked) {
                        // The output pane's strip of tabs, right of its one tab:
                        // the style's colour (its tab's label keeps the art's text colour).
                        wxWindow* tabs = &frame->GetOutputPane().GetTabCtrl();
                        const wxSize size = tabs->GetClientSize();
                        const wxImage strip = ScreenImageOf(tabs, wxRect(size.x / 2, size.y - 12, size.x / 3, 8));
                        EXPECT_EQ(Html(CommonestColour(strip)),
                                  Html(CMFCVisualManager::GetInstance()->GetPalette().tabInactive));
                    }

                    wxRect boxRect = box->GetBoxRect();
                    const wxImage inside = ScreenImageOf(box, boxRect.Deflate(2));
                    const wxColour fill = CommonestColour(inside);
                    const double tick = ContrastRatio(MostContrastingColour(inside, fill), fill);
                    if (ticked)
                        EXPECT_GE(tick, 4.5) << "fill " << Html(fill);
                    else
                        EXPECT_EQ(tick, 1.0) << "fill " << Html(fill);
                }
                ribbon.ShowApplicationMenu();
                Settle(300);
                ASSERT_NE(ribbon.GetApplicationMenu(), nullptr);
                save(ribbon.GetApplicationMenu(), std::to_string(style) + "-menu");
                ribbon.CloseApplicationMenu();
            }
        });
    }
};

const bool registered = RegisterChildTest<ThemePicturesRun>("ThemePicturesRun", "Saved", __FILE__, __LINE__);

// The pictures a run of the program saved under a GTK theme.
std::string PicturesUnder(const std::string& theme, const std::string& folder)
{
    std::filesystem::create_directories(folder);
    // This process answers no clipboard requests while it waits: the
    // child's paste checks would wait for it if it owned the clipboard.
    if (wxTheClipboard->Open()) {
        wxTheClipboard->Clear();
        wxTheClipboard->Close();
    }
    const ChildRunResult run =
        RunTestInChildProcess("ThemePicturesRun.Saved", {{"GTK_THEME", theme}, {kPicturesVariable, folder}});
    EXPECT_TRUE(run.passed) << theme << ":\n" << run.output;
    return folder;
}

TEST(DesktopThemeRibbon, DrawsTheSameUnderTheDarkThemeAsUnderTheLightOne)
{
    wxInitAllImageHandlers();
    const std::string shots = ScreenshotFolder();
    const std::string light = PicturesUnder("Adwaita", shots + "/theme-light");
    const std::string dark = PicturesUnder("Adwaita:dark", shots + "/theme-dark");
    for (unsigned style : kMenuStyles)
        for (const char* state : {"-ticked", "-clear", "-ticked-status", "-clear-status", "-menu"}) {
            const std::string name = std::to_string(style) + state + ".png";
            SCOPED_TRACE(name);
            wxImage a(light + "/" + name, wxBITMAP_TYPE_PNG), b(dark + "/" + name, wxBITMAP_TYPE_PNG);
            ASSERT_TRUE(a.IsOk() && b.IsOk());
            ASSERT_EQ(a.GetSize(), b.GetSize());
            int differing = 0;
            wxPoint first(-1, -1);
            for (int y = 0; y < a.GetHeight(); ++y)
                for (int x = 0; x < a.GetWidth(); ++x)
                    if (a.GetRed(x, y) != b.GetRed(x, y) || a.GetGreen(x, y) != b.GetGreen(x, y) ||
                        a.GetBlue(x, y) != b.GetBlue(x, y)) {
                        if (differing++ == 0)
                            first = wxPoint(x, y);
                    }
            EXPECT_EQ(differing, 0) << "first at " << first.x << "," << first.y;
        }
}

}  // namespace

}  // namespace editor::test
