// Links of a real result page clicked in the running Editor: "app:" links
// run their command and leave the page; other links are followed.
#include "tests/editor/compile/CompileFixture.h"

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/webview.h>

namespace editor::test {

namespace {

// Stands in as the application's main window to see Minimise arrive, since
// a virtual X server without a window manager never minimises anything.
class MinimiseWatcher : public wxFrame {
public:
    MinimiseWatcher() : wxFrame(nullptr, wxID_ANY, "watcher") {}
    void Iconize(bool iconize) override { minimised = minimised || iconize; }
    bool minimised = false;
};

}  // namespace

class ResultPageLinks : public CompileFixture {
protected:
    void SetUp() override
    {
        CompileFixture::SetUp();
        SetScript("links");
        Compile();
        m_page = ResultPage().GetLocationURL();
        ASSERT_NE(ResultPage().GetPageText().find("Compiled 5 bytes."), std::string::npos);
    }

    void Click(const std::string& id)
    {
        auto* browser = dynamic_cast<wxWebView*>(ResultPage().GetBrowser());
        ASSERT_NE(browser, nullptr);
        browser->RunScript("document.getElementById('" + id + "').click();");
        wxStopWatch watch;
        while (watch.Time() < 400) {
            Pump(1);
            wxMilliSleep(10);
        }
    }

    // Waits for the control to show another address than the result page.
    std::string FollowedTo(int waitMs = 3000)
    {
        wxStopWatch watch;
        while (ResultPage().GetLocationURL() == m_page && watch.Time() < waitMs) {
            Pump(1);
            wxMilliSleep(10);
        }
        return ResultPage().GetLocationURL();
    }

    std::string m_page;
};

TEST_F(ResultPageLinks, BeepInAnyPrefixCaseBeepsAndKeepsThePage)
{
    for (const char* id : {"beep", "beep-upper"}) {
        SCOPED_TRACE(id);
        m_beeps.clear();
        Click(id);
        EXPECT_EQ(m_beeps, std::vector<UINT>{MB_ICONINFORMATION});
        EXPECT_TRUE(m_boxes.empty());
        EXPECT_EQ(ResultPage().GetLocationURL(), m_page);
    }
}

TEST_F(ResultPageLinks, OtherCommandsShowTheirTextAsUnexpected)
{
    struct Case {
        const char* id;
        const char* text;
    };
    for (const Case& c : {Case{"beep-lower", "beep"}, Case{"minimize", "Minimize"}, Case{"empty", ""}}) {
        SCOPED_TRACE(c.id);
        m_boxes.clear();
        Click(c.id);
        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_EQ(m_boxes[0].text, c.text);
        EXPECT_EQ(m_boxes[0].caption, "Unexpected Command");
        EXPECT_EQ(m_boxes[0].type, MB_ICONQUESTION | MB_OK);
        EXPECT_TRUE(m_beeps.empty());
        EXPECT_EQ(ResultPage().GetLocationURL(), m_page);
    }
}

TEST_F(ResultPageLinks, MinimiseMinimisesTheMainWindow)
{
    wxWindow* previousTop = wxTheApp->GetTopWindow();
    auto* watcher = new MinimiseWatcher;
    wxTheApp->SetTopWindow(watcher);
    Click("minimise");
    const bool minimised = watcher->minimised;
    wxTheApp->SetTopWindow(previousTop);
    watcher->Destroy();

    EXPECT_TRUE(minimised);
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(ResultPage().GetLocationURL(), m_page);
}

TEST_F(ResultPageLinks, RelativeAndWebLinksAreFollowed)
{
    Click("relative");
    EXPECT_EQ(FollowedTo(), CHtmlView::AddressToUrl(m_workFolder + "apple"));
    EXPECT_TRUE(m_boxes.empty());

    ResultPage().Navigate2(m_page);
    Frame()->GetOutputPane().WaitForPageLoaded();
    // A web address is no command: nothing runs, the browser tries it.
    Click("web");
    EXPECT_TRUE(m_beeps.empty());
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(ResultPageLinks, PaneHoldsOneBuildTabThatFollowsItsSize)
{
    COutputWnd& pane = Frame()->GetOutputPane();
    ASSERT_EQ(pane.GetTabCtrl().GetTabsNum(), 1);
    EXPECT_EQ(pane.GetTabCtrl().GetTabLabel(0), "Build");
    EXPECT_EQ(pane.GetTabCtrl().GetLocation(), CMFCTabCtrl::LOCATION_BOTTOM);

    pane.OnSize(0, 420, 180);
    EXPECT_EQ(pane.GetTabCtrl().GetSize(), wxSize(420, 180));
}

// The Build tab is detachable as far as wxAUI goes (a tab group of its own,
// another notebook); the flag is each tab's, so the dragged tab decides.
TEST_F(ResultPageLinks, BuildTabIsDetachableAndTheDraggedTabDecides)
{
    constexpr long kDetaching = wxAUI_NB_TAB_SPLIT | wxAUI_NB_TAB_EXTERNAL_MOVE;
    CMFCTabCtrl& tabs = Frame()->GetOutputPane().GetTabCtrl();
    EXPECT_TRUE(tabs.IsTabDetachable(0));
    EXPECT_EQ(tabs.GetWindowStyleFlag() & kDetaching, kDetaching);

    CMFCTabCtrl other;
    ASSERT_TRUE(other.Create(CMFCTabCtrl::STYLE_FLAT, wxRect(0, 0, 200, 100), Frame(), 77));
    other.AddTab(new wxPanel(&other), "fixed", 0, false);
    other.AddTab(new wxPanel(&other), "loose", 0, true);
    EXPECT_EQ(other.GetWindowStyleFlag() & kDetaching, 0);
    for (const int tab : {1, 0}) {
        wxAuiNotebookEvent drag(wxEVT_AUINOTEBOOK_BEGIN_DRAG, other.GetId());
        drag.SetSelection(tab);
        drag.SetEventObject(&other);
        other.ProcessWindowEvent(drag);
        EXPECT_EQ((other.GetWindowStyleFlag() & kDetaching) != 0, tab == 1) << tab;
    }
}

}  // namespace editor::test
