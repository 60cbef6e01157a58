// The main of every GUI test program: lists tests without a display, runs
// them inside a started wx (the program's own application object when it is
// linked in, otherwise a plain one), then closes every window and cleans up.
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/debug.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/toplevel.h>

#include "platform/framework/app/ProgramArguments.h"
#include "Editor/scintilla/ScintillaWindowClass.h"

namespace editor::test {

namespace {

void CloseAllWindows()
{
    for (int round = 0; round < 10 && !wxTopLevelWindows.empty(); ++round) {
        for (wxWindow* window : wxTopLevelWindows)
            window->Close(true);
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }
}

}  // namespace

int Main(int argc, char** argv)
{
    // InitGoogleTest takes its own options out of argv: ask it, not argv,
    // whether this run only lists the tests (no display is needed for that).
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    // A static application object of the program registered itself; it is
    // not ours to delete, so it is detached again before the clean-up.
    const bool staticApp = wxApp::GetInstance() != nullptr;
    if (!staticApp)
        wxApp::SetInstance(new wxApp);
    // The toolkit is given an argv it can convert, as the program gives it
    // (a run from a folder whose name is no UTF-8).
    std::vector<char*> arguments = platform::app::ToolkitArguments(argc, argv);
    if (!wxEntryStart(argc, arguments.data()))
        return 1;
    editor::scintilla::RegisterScintillaWindowClass();
    // A failed wx check fails the running test instead of opening a dialog.
    wxSetAssertHandler([](const wxString& file, int line, const wxString& function, const wxString& condition,
                          const wxString& message) {
        ADD_FAILURE_AT(file.utf8_string().c_str(), line) << "wx check failed in " << function.utf8_string() << ": "
                                                         << condition.utf8_string() << " " << message.utf8_string();
    });

    // Logged errors go to stderr: a log dialog would wait for a click that
    // never comes.
    delete wxLog::SetActiveTarget(new wxLogStderr);

    const int result = RUN_ALL_TESTS();

    CloseAllWindows();
    if (staticApp)
        wxApp::SetInstance(nullptr);
    wxEntryCleanup();
    return result;
}

}  // namespace editor::test

int main(int argc, char** argv)
{
    return editor::test::Main(argc, argv);
}
