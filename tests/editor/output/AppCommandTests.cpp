// The "app:" filter of the result-page control and the bounded page wait.
#include <gtest/gtest.h>

#include "Editor/output/HtmlCtrl.h"
#include "Editor/output/PageWait.h"

namespace editor::test {

// Only a leading "app:", in any letter case, makes a command. The rest of the address is handed
// back byte for byte; for non-commands the output is not checked.
TEST(AppCommandPrefix, IsComparedOverFourBytesWithoutLetterCase)
{
    struct Case {
        const char* address;
        bool isCommand;
        const char* command;
    };
    const Case cases[] = {
        {"app:Beep", true, "Beep"},
        {"APP:Beep", true, "Beep"},
        {"aPp:Minimise", true, "Minimise"},
        {"app:beep", true, "beep"},
        {"app:", true, ""},
        {"app:%20Beep ", true, "%20Beep "},  // nothing decoded or trimmed
        {"app", false, ""},
        {"ap", false, ""},
        {"", false, ""},
        {"apple", false, ""},
        {"app/Beep", false, ""},
        {"http://example.org/app:Beep", false, ""},
        {"file:///tmp/app:Beep", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        // The marker shows that a command of "" was really written, as with "app:".
        std::string command = "unchanged";
        EXPECT_EQ(CHtmlCtrl::IsAppCommand(c.address, &command), c.isCommand);
        if (c.isCommand) {
            EXPECT_EQ(command, c.command);
        }
    }
}

namespace {

// Counts each call WaitForPage makes to its three callbacks. The reading reports complete only on
// the pass numbered completeAtReading; 0 never matches because readings start at 1.
struct CountedWait {
    int dispatches = 0, readings = 0, sleeps = 0;
    int completeAtReading = 0;  // 0: never

    int Run()
    {
        return editor::output::WaitForPage(
            {[this] { ++dispatches; }, [this] { return ++readings == completeAtReading; }, [this] { ++sleeps; }});
    }
};

}  // namespace

TEST(PageWait, CompleteAtOnceCostsOneDispatchAndNoSleep)
{
    CountedWait wait{.completeAtReading = 1};
    EXPECT_EQ(wait.Run(), 1);
    EXPECT_EQ(wait.dispatches, 1);
    EXPECT_EQ(wait.sleeps, 0);
}

// Five passes each dispatch and read, with a sleep after each of the first four only, and the
// result is the pass count, 5.
TEST(PageWait, SleepsBetweenReadingsUntilComplete)
{
    CountedWait wait{.completeAtReading = 5};
    EXPECT_EQ(wait.Run(), 5);
    EXPECT_EQ(wait.dispatches, 5);
    EXPECT_EQ(wait.sleeps, 4);
}

// When the page never completes, every one of the 3000 passes reads and sleeps, including a sleep
// after the last reading, and the result is 3000.
TEST(PageWait, GivesUpAfterThreeThousandPasses)
{
    CountedWait wait;
    EXPECT_EQ(wait.Run(), 3000);
    EXPECT_EQ(wait.readings, 3000);
    EXPECT_EQ(wait.sleeps, 3000);
}

}  // namespace editor::test
