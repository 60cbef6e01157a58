// The panels of the category "&Home" stand in one row of one height, their
// labels on one baseline, as the screen shows them: at start and after every
// style, with and without a window manager, at the desktop scales 1 and 2.
// Each combination runs in a process of its own on an X server of its own.
#include <algorithm>

#include <wx/dcclient.h>
#include <wx/image.h>
#include <wx/ribbon/art.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>

#include "Editor/resources/resource.h"
#include "tests/editor/app/StartedEditor.h"
#include "tests/editor/support/ChildRun.h"
#include "tests/editor/support/MainLoop.h"
#include "tests/editor/support/PrivateDisplay.h"
#include "tests/editor/support/ScreenshotFolder.h"

namespace editor::test {

namespace {

constexpr char kShotPrefixVariable[] = "QUILLABY_RIBBON_SHOT_PREFIX";

// One panel as the screen shows it.
struct ShownPanel {
    std::string label;
    wxRect rect;           // in the page, in the toolkit's units
    int labelBottom = -1;  // the lowest screen row of the label's ink, in the server's pixels
};

// A row of a picture between columns `from` and `to` shows ink: pixels that
// stand out from the row's own middle colour, but not across it (a line).
bool RowHasInk(const wxImage& picture, int from, int to, int y)
{
    std::vector<int> brightness;
    for (int x = from; x < to; ++x)
        brightness.push_back(picture.GetRed(x, y) + picture.GetGreen(x, y) + picture.GetBlue(x, y));
    if (brightness.empty())
        return false;
    std::vector<int> sorted = brightness;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() / 2), sorted.end());
    const int middle = sorted[sorted.size() / 2];
    const auto standingOut =
        std::count_if(brightness.begin(), brightness.end(), [&](int b) { return std::abs(b - middle) > 150; });
    return standingOut > 0 && standingOut * 10 < static_cast<long>(brightness.size()) * 6;
}

// The panels of the first page, with the bottom of their labels found in the
// picture of the screen: the lowest row with ink across the
// panel's label band (the part outside its client area, above or below it as
// the art places it).
std::vector<ShownPanel> ShownPanels(CMainFrame* frame, const wxImage& screen)
{
    wxRibbonPage* page = frame->GetRibbon().GetRibbonControl()->GetPage(0);
    const double scale = page->GetContentScaleFactor();
    const auto physical = [scale](double units) { return static_cast<int>(units * scale + 0.5); };
    std::vector<ShownPanel> panels;
    for (wxWindow* child : page->GetChildren()) {
        auto* panel = dynamic_cast<wxRibbonPanel*>(child);
        if (!panel || !panel->IsShown())
            continue;
        ShownPanel shown{panel->GetLabel().utf8_string(), panel->GetRect()};
        wxClientDC dc(panel);
        wxPoint offset;
        const wxSize client = panel->GetArtProvider()->GetPanelClientSize(dc, panel, panel->GetSize(), &offset);
        const bool labelAbove = offset.y > shown.rect.height - offset.y - client.y;
        const int bandTop = labelAbove ? 0 : offset.y + client.y;
        const int bandBottom = labelAbove ? offset.y : shown.rect.height;
        const wxPoint origin = panel->GetScreenPosition();
        const int from = physical(origin.x + shown.rect.width * 0.05);
        const int to = physical(origin.x + shown.rect.width * 0.95);
        for (int y = std::min(physical(origin.y + bandBottom), screen.GetHeight()) - 1;
             y >= physical(origin.y + bandTop); --y)
            if (RowHasInk(screen, from, to, y)) {
                shown.labelBottom = y;
                break;
            }
        panels.push_back(shown);
    }
    return panels;
}

std::ostream& operator<<(std::ostream& out, const ShownPanel& panel)
{
    return out << panel.label << " at " << panel.rect.x << "," << panel.rect.y << " " << panel.rect.width << "x"
               << panel.rect.height << ", label down to row " << panel.labelBottom;
}

// Child: starts the Editor and looks at its panels at start and after each style.
class PanelRowProcess : public StartedEditor {
    void TestBody() override
    {
        ASSERT_TRUE(Start());
        wxInitAllImageHandlers();
        const char* prefix = std::getenv(kShotPrefixVariable);
        RunInMainLoop([&] {
            const auto expectOneRow = [&](const std::string& when) {
                SCOPED_TRACE(when);
                Settle(400);
                const std::string path = ScreenshotFolder() + "/" + (prefix ? prefix : "panels") + "-" + when + ".png";
                ASSERT_TRUE(CaptureScreen(path));
                wxImage screen(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG);
                ASSERT_TRUE(screen.IsOk());
                const std::vector<ShownPanel> panels = ShownPanels(Frame(), screen);
                ASSERT_EQ(panels.size(), 5u);
                for (const ShownPanel& panel : panels) {
                    SCOPED_TRACE(::testing::PrintToString(panel));
                    EXPECT_EQ(panel.rect.y, panels[0].rect.y);
                    EXPECT_EQ(panel.rect.height, panels[0].rect.height);
                    EXPECT_GE(panel.labelBottom, 0) << "no label found";
                    // No label has a descender; round letters reach a pixel past the line.
                    EXPECT_NEAR(panel.labelBottom, panels[0].labelBottom, 1);
                }
            };
            expectOneRow("start");
            for (unsigned id = ID_VIEW_APPLOOK_WIN_2000; id <= ID_VIEW_APPLOOK_OFF_2007_AQUA; ++id) {
                Frame()->SendCommand(id);
                expectOneRow(std::to_string(id));
            }
        });
    }
};
const bool kPanelRowProcess =
    RegisterChildTest<PanelRowProcess>("PanelRowChild", "AtStartAndAfterEachStyle", __FILE__, __LINE__);

struct DisplayCase {
    int scale;
    bool windowManager;
};

std::string CaseName(const DisplayCase& c)
{
    return "scale" + std::to_string(c.scale) + (c.windowManager ? "-openbox" : "-bare");
}

TEST(PanelRow, OneHeightAndOneLabelBaselineAtStartAndAfterEachStyle)
{
    const DisplayCase cases[] = {{1, false}, {1, true}, {2, false}, {2, true}};
    for (const DisplayCase& c : cases) {
        SCOPED_TRACE(CaseName(c));
        // 1280 by 800 in the desktop's units.
        PrivateDisplay display(1280 * c.scale, 800 * c.scale, c.windowManager);
        ASSERT_EQ(display.Failure(), "");
        const ChildRunResult run = RunTestInChildProcess(
            "PanelRowChild.AtStartAndAfterEachStyle",
            {{"DISPLAY", display.Name()}, {"GDK_SCALE", std::to_string(c.scale)}, {kShotPrefixVariable, CaseName(c)}});
        EXPECT_TRUE(run.passed) << run.output;
    }
}

}  // namespace

}  // namespace editor::test
