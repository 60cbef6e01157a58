// Pictures of the main window in each of the nine visual styles, chosen
// through the program's own commands; saved as screenshots/style-<id>.png
// beside the test program, and no two of them alike.
#include <sys/stat.h>

#include <set>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "tests/editor/app/StartedEditor.h"
#include "tests/editor/support/PictureCompare.h"
#include "tests/editor/support/ScreenshotFolder.h"
#include "platform/framework/looks/VisualManager.h"
#include "platform/os/ModulePath.h"
#include "Editor/resources/resource.h"

namespace editor::test {

namespace {

// Copies what a window shows on the display into `into` at `at`.
void CopyShown(wxWindow* window, wxMemoryDC& into, const wxPoint& at)
{
    wxClientDC shown(window);
    const wxSize size = window->GetClientSize();
    into.Blit(at.x, at.y, size.GetWidth(), size.GetHeight(), &shown, 0, 0);
}

// What the main window shows now, read back from the display: its client
// area and the status bar below it.
wxImage Grab(CMainFrame* frame)
{
    const wxSize client = frame->GetClientSize();
    wxWindow* status = &frame->GetStatusBar();
    const int statusHeight = status->IsShown() ? status->GetClientSize().GetHeight() : 0;
    wxBitmap picture(client.GetWidth(), client.GetHeight() + statusHeight);
    {
        wxMemoryDC memory(picture);
        CopyShown(frame, memory, {0, 0});
        if (statusHeight > 0)
            CopyShown(status, memory, {0, client.GetHeight()});
    }
    return picture.ConvertToImage();
}

struct Colours {
    size_t distinct;
    double darkShare;  // of pixels darker than 16 in every channel
};

Colours CountColours(const wxImage& image)
{
    std::set<unsigned> seen;
    size_t dark = 0;
    const unsigned char* rgb = image.GetData();
    const size_t pixels = static_cast<size_t>(image.GetWidth()) * static_cast<size_t>(image.GetHeight());
    for (size_t i = 0; i < pixels; ++i) {
        const unsigned char r = rgb[3 * i], g = rgb[3 * i + 1], b = rgb[3 * i + 2];
        seen.insert((unsigned{r} << 16) | (unsigned{g} << 8) | b);
        dark += r < 16 && g < 16 && b < 16;
    }
    return {seen.size(), pixels ? static_cast<double>(dark) / static_cast<double>(pixels) : 1.0};
}

using StyleScreenshots = StartedEditor;

TEST_F(StyleScreenshots, EachOfTheNineStylesPaintsTheWindowDifferently)
{
    ASSERT_TRUE(Start());
    CMainFrame* frame = Frame();
    frame->SetSize(1200, 800);
    frame->Raise();
    Settle(500);
    wxInitAllImageHandlers();
    const std::string folder = ScreenshotFolder();

    std::vector<std::pair<unsigned, wxImage>> pictures;
    for (unsigned id = ID_VIEW_APPLOOK_WIN_2000; id <= ID_VIEW_APPLOOK_OFF_2007_AQUA; ++id) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(frame->SendCommand(id));
        EXPECT_EQ(theApp.m_applicationLook, static_cast<int>(id));
        Settle(400);
        wxImage picture = Grab(frame);
        ASSERT_TRUE(picture.IsOk());
        const std::string path = folder + "/style-" + std::to_string(id) + ".png";
        EXPECT_TRUE(picture.SaveFile(path, wxBITMAP_TYPE_PNG)) << path;
        // Painted content: many colours, hardly anything black.
        Colours colours = CountColours(picture);
        EXPECT_GT(colours.distinct, 50u);
        EXPECT_LT(colours.darkShare, 0.2);
        pictures.emplace_back(id, std::move(picture));
    }

    for (size_t i = 0; i < pictures.size(); ++i)
        for (size_t j = i + 1; j < pictures.size(); ++j) {
            ASSERT_EQ(pictures[i].second.GetSize(), pictures[j].second.GetSize());
            EXPECT_GT(DifferingShare(pictures[i].second, pictures[j].second), 0.02)
                << pictures[i].first << " and " << pictures[j].first << " look alike";
        }
}

}  // namespace

}  // namespace editor::test
