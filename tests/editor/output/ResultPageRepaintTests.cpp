// The result page is drawn again where a window that covered it went away:
// read back from the screen, the pane shows the page as it did before.
#include <cstdlib>
#include <string>

#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/webview.h>

#include "tests/editor/compile/CompileFixture.h"
#include "platform/framework/core/MessageBoxDialog.h"
#include "tests/editor/support/MainLoop.h"
#include "Editor/views/FindReplaceState.h"

namespace editor::test {

namespace {

// The pixels of a screen rectangle as the display holds them, read by the X
// server's own image request (ImageMagick's import of the root window).
wxImage ScreenPixels(const wxRect& rect, const std::string& file)
{
    const std::string command = "import -window root -crop " + std::to_string(rect.width) + "x" +
                                std::to_string(rect.height) + "+" + std::to_string(rect.x) + "+" +
                                std::to_string(rect.y) + " +repage png:'" + file + "'";
    if (std::system(command.c_str()) != 0)
        return wxImage();
    wxImage image;
    image.LoadFile(file, wxBITMAP_TYPE_PNG);
    return image;
}

int DifferingPixels(const wxImage& a, const wxImage& b)
{
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize())
        return -1;
    int differing = 0;
    const unsigned char* p = a.GetData();
    const unsigned char* q = b.GetData();
    for (int i = 0; i < a.GetWidth() * a.GetHeight(); ++i)
        differing += p[3 * i] != q[3 * i] || p[3 * i + 1] != q[3 * i + 1] || p[3 * i + 2] != q[3 * i + 2];
    return differing;
}

class ResultPageRepaint : public CompileFixture {
protected:
    // The window at `where` covered the page in `covered`; once it has
    // gone, the page shows there what it showed before.
    void ExpectDrawnAgain(const wxRect& pane, const wxImage& before, const wxRect& where, const wxImage& covered)
    {
        EXPECT_GT(DifferingPixels(covered, before), 1000) << "nothing covered the page";
        const wxImage after = ScreenPixels(pane, m_folder + "/after.png");
        // (The scroll bar at the page's right edge fades by itself.)
        wxRect was = where.Intersect(pane);
        was.Offset(-pane.GetPosition());
        ASSERT_FALSE(was.IsEmpty());
        EXPECT_EQ(DifferingPixels(after.GetSubImage(was), before.GetSubImage(was)), 0)
            << "the page is not drawn again where the window was; see " << m_folder;
    }
    // The Find dialog over the pane, then closed.
    void ExpectDrawnAgainAfterFind(const wxRect& pane, const wxImage& before)
    {
        ActiveView()->ShowFindReplaceDialog(TRUE);
        ASSERT_NE(editor::views::FindReplaceState.dialog, nullptr);
        wxTopLevelWindow* find = nullptr;
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<wxDialog*>(window);
                dialog && dialog->IsShown() && dialog->GetTitle() == "Find")
                find = dialog;
        ASSERT_NE(find, nullptr);
        Wait(300);
        find->Move(pane.GetTopLeft() + wxPoint(200, 5));
        Wait(600);
        const wxRect findRect = find->GetScreenRect();
        const wxImage covered = ScreenPixels(pane, m_folder + "/covered-find.png");
        find->Close();
        Wait(1000);
        ExpectDrawnAgain(pane, before, findRect, covered);
    }
    static void Wait(int milliseconds)
    {
        wxStopWatch watch;
        while (watch.Time() < milliseconds) {
            Pump(1);
            wxMilliSleep(10);
        }
    }
};

TEST_F(ResultPageRepaint, BeforeAnyPageThePaneIsDrawnAgainWhereTheFindDialogWas)
{
    SetScript("x");
    RunInMainLoop([&] {
        Frame()->Raise();
        Wait(1500);
        const wxRect pane = ResultPage().GetScreenRect();
        const wxImage before = ScreenPixels(pane, m_folder + "/before.png");
        ASSERT_TRUE(before.IsOk());
        ExpectDrawnAgainAfterFind(pane, before);
    });
}

TEST_F(ResultPageRepaint, WhereADialogCoveredThePageItIsDrawnAgain)
{
    SetScript("x");
    RunInMainLoop([&] {
        Compile();
        ASSERT_NE(ResultPage().GetPageText().find("Compiled 1 bytes."), std::string::npos);
        auto* browser = dynamic_cast<wxWebView*>(ResultPage().GetBrowser());
        ASSERT_NE(browser, nullptr);
        Frame()->Raise();
        Wait(1500);
        const wxRect pane = browser->GetScreenRect();
        const wxImage before = ScreenPixels(pane, m_folder + "/before.png");
        ASSERT_TRUE(before.IsOk());

        // The page's "app:" link with an unknown command shows a real
        // message box, owned by the page; it is read while shown, then
        // closed with Enter.
        wxRect boxRect;
        wxImage covered;
        platform::core::SetMessageBoxHandler([&](const std::string& text, const std::string& caption, UINT type) {
            // Dragged over the page first, as a user moves a box that hides
            // something; read while it covers the page; then closed.
            wxTimer timer;
            int step = 0;
            timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
                auto* box = dynamic_cast<wxDialog*>(wxGetTopLevelParent(wxWindow::FindFocus()));
                if (step++ == 0) {
                    if (box)
                        box->Move(pane.GetTopLeft() + wxPoint(20, 10));
                    return;
                }
                timer.Stop();
                if (box)
                    boxRect = box->GetScreenRect();
                covered = ScreenPixels(pane, m_folder + "/covered.png");
                wxUIActionSimulator().Char(WXK_RETURN);
            });
            timer.Start(600);
            return platform::core::RunMessageBox(text, caption, type);
        });
        browser->RunScript("document.getElementById('empty').click();");
        Wait(1500);
        ASSERT_FALSE(boxRect.IsEmpty()) << "no message box";
        ExpectDrawnAgain(pane, before, boxRect, covered);

        // The Find dialog (modeless) over the page, then closed.
        ExpectDrawnAgainAfterFind(pane, before);
    });
}

}  // namespace

}  // namespace editor::test
