/*
 * Runs a scenario from a one-shot timer inside wxApp::OnRun, sets a flag while it runs, and ends
 * the loop when it returns. An exception is caught inside the timer handler, so it does not unwind
 * through the loop, and is rethrown after OnRun returns.
 */
#include "tests/editor/support/MainLoop.h"

#include <exception>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/timer.h>

#include <gtest/gtest.h>

namespace editor::test {

namespace {

bool g_inMainLoop = false;

}  // namespace

bool InMainLoop()
{
    return g_inMainLoop;
}

void RunInMainLoop(const std::function<void()>& scenario)
{
    ASSERT_FALSE(g_inMainLoop) << "RunInMainLoop does not nest";
    ASSERT_EQ(wxEventLoopBase::GetActive(), nullptr) << "a loop runs already";

    std::exception_ptr failure;
    bool ran = false;
    wxTimer start;
    start.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        ran = true;
        g_inMainLoop = true;
        try {
            scenario();
        } catch (...) {
            failure = std::current_exception();
        }
        g_inMainLoop = false;
        wxTheApp->ExitMainLoop();
    });
    start.StartOnce(1);
    wxTheApp->OnRun();
    start.Stop();

    EXPECT_TRUE(ran) << "the main loop ended before the scenario started";
    if (failure)
        std::rethrow_exception(failure);
}

}  // namespace editor::test
