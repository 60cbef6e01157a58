// A result-page control's browser outlives the control's window: the
// toolkit's browser still takes its page process's connection some time after
// it is made, so it is kept hidden, without holding the program open.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/webview.h>
#include <wx/weakref.h>

#include "tests/editor/support/EventPump.h"
#include "Editor/output/HtmlCtrl.h"

namespace editor::test {

namespace {

TEST(BrowserLifetime, BrowserOfAClosedControlStaysHiddenAndLetsTheProgramEnd)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Result page");
    auto* control = new CHtmlCtrl;
    ASSERT_TRUE(control->Create(frame, wxID_ANY, wxRect(0, 0, 300, 200)));
    frame->Show();
    wxWeakRef<wxWebView> browser(dynamic_cast<wxWebView*>(control->GetBrowser()));
    ASSERT_TRUE(browser);
    control->Navigate2("about:blank");
    PumpEvents();

    // Closed at once, before the page process has surely connected.
    frame->Destroy();
    PumpEvents();

    ASSERT_TRUE(browser) << "the browser was deleted with its window";
    EXPECT_FALSE(browser->IsShown());
    auto* keeper = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(browser.get()));
    ASSERT_NE(keeper, nullptr);
    EXPECT_FALSE(keeper->IsShown());
    EXPECT_FALSE(keeper->ShouldPreventAppExit());
    // Closing every window, as the end of a program does, keeps it too.
    keeper->Close(true);
    PumpEvents();
    EXPECT_TRUE(browser);
}

}  // namespace

}  // namespace editor::test
