// Another program that keeps the settings' lock (a real process of its own)
// neither stops the Editor's window nor costs it a value: a write waits for
// the lock a few seconds, says so, and the value is stored once the lock is
// free again.
#include "tests/editor/app/StartedEditor.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>

#include "tests/editor/support/ChildRun.h"

namespace editor::test {

namespace {

// True while some process holds an exclusive lock on `path`.
bool IsLocked(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return locked;
}

size_t Occurrences(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

using SettingsLock = StartedEditor;

TEST_F(SettingsLock, HeldByAnotherProgramTheWindowStillShowsAndTheValuesAreStoredLater)
{
    WriteSettings("[Settings]\nPreviewPages=2\n");
    const std::string lock = SettingsPath() + ".lock";
    const int holder = StartProgram("flock", {"--no-fork", lock, "sleep", "60"}, {});
    ASSERT_GT(holder, 0);
    for (int i = 0; i < 500 && !IsLocked(lock); ++i)
        wxMilliSleep(10);
    ASSERT_TRUE(IsLocked(lock));

    ::testing::internal::CaptureStderr();
    const auto before = std::chrono::steady_clock::now();
    const bool started = Start();
    const auto took = std::chrono::steady_clock::now() - before;
    const std::string said = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(started);
    EXPECT_TRUE(Frame()->IsShown());
    EXPECT_LT(took, std::chrono::seconds(8));
    // Said once, though several values waited.
    EXPECT_EQ(Occurrences(said, lock), 1u) << said;
    // Read without the lock; the program's own value is kept, not stored yet.
    EXPECT_EQ(theApp.GetPreviewPages(), 2u);
    EXPECT_EQ(theApp.GetProfileInt("Workspace", "ApplicationLook", 0), 215);
    EXPECT_EQ(StoredValue("Workspace", "ApplicationLook"), "<missing>");

    ::kill(holder, SIGTERM);
    ::waitpid(holder, nullptr, 0);
    CloseMainWindow();
    // The next write stored what waited, beside its own values and the file's.
    EXPECT_EQ(StoredValue("Workspace", "ApplicationLook"), "215");
    EXPECT_NE(StoredValue("Workspace/MainFrame", "Placement"), "<missing>");
    EXPECT_EQ(StoredValue("Settings", "PreviewPages"), "2");
}

}  // namespace

}  // namespace editor::test
