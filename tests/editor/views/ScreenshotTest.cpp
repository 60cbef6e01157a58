// A picture of a script view, for looking at (saved when
// EDITOR_SCREENSHOT names a PNG file); checks that the component draws the
// text in its colours (drawn off screen, so other windows cannot cover it).
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "tests/editor/support/EditorFixture.h"
#include "Editor/documents/EditorDoc.h"
#include "Editor/views/EditorView.h"

namespace editor::test {

namespace {

class ScreenshotTest : public EditorFixture {};

TEST_F(ScreenshotTest, TheViewPaintsColouredText)
{
    CEditorDoc* document = Open(FixturePath("colours.cpp"));
    ASSERT_NE(document, nullptr);
    wxWindow* control = CtrlOf(document).GetSafeHwnd();
    control->Refresh();
    control->Update();
    for (int i = 0; i < 10; ++i) {
        wxMilliSleep(20);
        Pump();
    }
    wxWindow* top = m_frame;
    const wxSize size = top->GetClientSize();
    wxBitmap picture(size);
    {
        wxClientDC screen(top);
        wxMemoryDC memory(picture);
        memory.Blit(0, 0, size.GetWidth(), size.GetHeight(), &screen, 0, 0);
    }
    if (const char* file = std::getenv("EDITOR_SCREENSHOT")) {
        wxInitAllImageHandlers();
        picture.ConvertToImage().SaveFile(file, wxBITMAP_TYPE_PNG);
    }

    wxBitmap page(600, 400);
    {
        wxMemoryDC memory(page);
        memory.SetBackground(*wxWHITE_BRUSH);
        memory.Clear();
        CScintillaCtrl& ctrl = CtrlOf(document);
        Sci_RangeToFormat range{
            &memory, &memory, {0, 0, 600, 400}, {0, 0, 600, 400}, {0, static_cast<long>(ctrl.Call(SCI_GETLENGTH))}};
        ctrl.Call(SCI_FORMATRANGE, 1, reinterpret_cast<sptr_t>(&range));
    }
    const wxImage image = page.ConvertToImage();
    // Somewhere in the text area there is green (comments) and navy (keywords).
    bool green = false;
    bool navy = false;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            const int r = image.GetRed(x, y), g = image.GetGreen(x, y), b = image.GetBlue(x, y);
            green = green || (r < 60 && g > 90 && b < 60);
            navy = navy || (r < 60 && g < 60 && b > 90);
        }
    }
    EXPECT_TRUE(green);
    EXPECT_TRUE(navy);
}

}  // namespace

}  // namespace editor::test
