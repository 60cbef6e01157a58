// The result page's browser comes from a module loaded beside the program,
// made when the event loop first idles or when it is first needed; a
// program folder without the module shows why the page cannot be shown.
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/webview.h>

#include <dlfcn.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>

#include "tests/editor/support/ChildRun.h"
#include "tests/editor/support/EventPump.h"
#include "platform/framework/html/BrowserWidget.h"
#include "Editor/output/HtmlCtrl.h"

namespace editor::test {

namespace {

struct PageInFrame {
    PageInFrame()
    {
        frame = new wxFrame(nullptr, wxID_ANY, "Result page");
        control = new CHtmlCtrl;
        created = control->Create(frame, wxID_ANY, wxRect(0, 0, 300, 200));
        frame->Show();
    }
    ~PageInFrame() { frame->Destroy(); }
    wxFrame* frame;
    CHtmlCtrl* control;
    bool created;
};

bool ModuleLoaded()
{
    void* handle = ::dlopen((ThisProgramFolder() + platform::html::kBrowserModuleName).c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        ::dlclose(handle);
    return handle != nullptr;
}

// Neither the browser's libraries nor WebKit's processes come before the
// first page.
TEST(LazyBrowser, ModuleLoadedAndBrowserMadeForTheFirstPage)
{
    // (A browser made by an earlier test of this process loaded it already.)
    const bool loadedBefore = ModuleLoaded();
    PageInFrame page;
    ASSERT_TRUE(page.created);
    PumpEvents();
    if (!loadedBefore) {
        EXPECT_FALSE(ModuleLoaded());
    }
    EXPECT_FALSE(page.control->HasBrowser());
    page.control->Navigate2("about:blank");
    EXPECT_TRUE(ModuleLoaded());
    ASSERT_TRUE(page.control->HasBrowser());
    EXPECT_NE(dynamic_cast<wxWebView*>(page.control->GetBrowser()), nullptr);
    EXPECT_EQ(page.control->BrowserError(), "");
}

TEST(LazyBrowser, APageAskedForBeforeIdleMakesItAtOnce)
{
    PageInFrame page;
    ASSERT_TRUE(page.created);
    page.control->Navigate2("about:blank");
    ASSERT_TRUE(page.control->HasBrowser());
    EXPECT_EQ(page.control->GetReadyState(), READYSTATE_LOADING);
    // Idle does not make a second one.
    wxWindow* browser = page.control->GetBrowser();
    PumpEvents();
    EXPECT_EQ(page.control->GetBrowser(), browser);
}

// Runs in a copy of the test program that has no module beside it.
class WithoutModule : public ::testing::Test {
    void TestBody() override
    {
        PageInFrame page;
        ASSERT_TRUE(page.created);
        PumpEvents();  // the first idle already finds the module missing
        EXPECT_NE(page.control->BrowserError(), "");
        page.control->Navigate2("about:blank");
        EXPECT_FALSE(page.control->HasBrowser());
        EXPECT_NE(page.control->BrowserError().find(platform::html::kBrowserModuleName), std::string::npos)
            << page.control->BrowserError();
        // Nothing will ever load: waits must not run out their passes.
        EXPECT_EQ(page.control->GetReadyState(), READYSTATE_COMPLETE);
        std::string shown;
        for (wxWindow* child : page.control->GetChildren())
            if (auto* label = dynamic_cast<wxStaticText*>(child))
                shown += label->GetLabel().utf8_string();
        EXPECT_EQ(shown.rfind("The result page cannot be shown: ", 0), 0u) << shown;
        EXPECT_NE(shown.find(platform::html::kBrowserModuleName), std::string::npos);
    }
};

const bool registered = RegisterChildTest<WithoutModule>("LazyBrowserRun", "WithoutModule", __FILE__, __LINE__);

TEST(LazyBrowser, AMissingModuleIsShownInThePane)
{
    char folder[] = "/tmp/editor-no-module-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const std::string program = PlaceFileInFolder(ThisProgramPath(), folder);
    ASSERT_FALSE(program.empty());
    const ChildRunResult run = RunProgram(program, {"--gtest_filter=LazyBrowserRun.WithoutModule"},
                                          {{kChildTestVariable, "LazyBrowserRun.WithoutModule"}});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("[       OK ] LazyBrowserRun.WithoutModule"), std::string::npos) << run.output;
    // The error goes to the standard error stream as well.
    EXPECT_NE(run.output.find("The result page cannot be shown: "), std::string::npos);
    ::unlink(program.c_str());
    ::rmdir(folder);
}

}  // namespace

}  // namespace editor::test
