// Runs a test scenario inside the application's real main loop, as the
// program runs its commands: wxApp::OnRun, which the program's main calls.
// Outside it a GUI test has no running loop, and a nested wxApp::Yield then
// behaves unlike the program's (each call makes a loop of its own, so waits
// inside waits dispatch); inside it the loop is the active one and a Yield
// within a Yield returns at once, as in the program.
//
//     RunInMainLoop([&] {
//         Compile();          // runs as a command does: from the loop
//         EXPECT_EQ(...);
//     });
//
// The scenario is called once, from a timer of the loop, so it starts as a
// click or key would: not inside a yield or idle handling. When it returns,
// the loop ends and RunInMainLoop returns; events still queued then stay
// queued. A fatal assertion inside the scenario returns from it and ends the
// loop too; an exception is carried out and rethrown after the loop. When
// the scenario closes the last main window, the loop ends as the program's
// would, after the scenario has returned.
//
// A scenario that never returns hangs the test program (ctest's time-out
// ends it): there is no safe way to break into a handler that does not end.
#pragma once

#include <functional>

namespace editor::test {

void RunInMainLoop(const std::function<void()>& scenario);

// True while a scenario of RunInMainLoop runs.
bool InMainLoop();

}  // namespace editor::test
