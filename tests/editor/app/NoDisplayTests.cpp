// Without a display to open, the Editor and every program with the global
// application object end at start with a message and exit code 1. The
// toolkit deletes its application object when it cannot start, which used
// to free the global one and abort the program.
#include <string>

#include <gtest/gtest.h>

#include "tests/editor/support/ChildRun.h"

namespace editor::test {

namespace {

struct NoDisplayCase {
    const char* display;
    const char* message;
};

constexpr NoDisplayCase kNoDisplayCases[] = {
    {"", "no display to show windows on (DISPLAY is not set)"},
    // A display number no server listens on.
    {":98765", "cannot open the display \":98765\" to show windows on"},
};

}  // namespace

TEST(NoDisplay, TheEditorSaysSoAndEndsWithOne)
{
    for (const NoDisplayCase& c : kNoDisplayCases) {
        SCOPED_TRACE(std::string("DISPLAY=") + c.display);
        const ChildRunResult run =
            RunProgram(ThisProgramFolder() + "Editor", {}, {{"DISPLAY", c.display}, {"WAYLAND_DISPLAY", ""}});
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find(std::string("Editor: ") + c.message), std::string::npos) << run.output;
    }
}

TEST(NoDisplay, AProgramWithTheGlobalApplicationObjectSaysSoAndEndsWithOne)
{
    for (const NoDisplayCase& c : kNoDisplayCases) {
        SCOPED_TRACE(std::string("DISPLAY=") + c.display);
        // Any test name: the program ends before it runs a test.
        const ChildRunResult run =
            RunTestInChildProcess("NoDisplay.Child", {{"DISPLAY", c.display}, {"WAYLAND_DISPLAY", ""}});
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

}  // namespace editor::test
