// The recent-file list: at most eight, newest first, as "File1".."File8",
// and never stored in part, even when the program is killed while it writes.
#include "tests/editor/app/StartedEditor.h"

#include <algorithm>
#include <csignal>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>

#include "platform/framework/app/RecentFileList.h"
#include "tests/editor/support/ChildRun.h"

namespace editor::test {

using RecentFiles = StartedEditor;

TEST_F(RecentFiles, KeepsTheEightNewestFirstInTheSettings)
{
    ASSERT_TRUE(Start());
    std::vector<std::string> scripts;
    for (int i = 1; i <= 10; ++i)
        scripts.push_back(WriteFile("Script" + std::to_string(i) + ".cpp", "// " + std::to_string(i) + "\n"));
    for (const auto& script : scripts)
        ASSERT_NE(theApp.OpenDocumentFile(script), nullptr) << script;
    Pump();

    std::vector<std::string> expected = {scripts[9], scripts[8], scripts[7], scripts[6],
                                         scripts[5], scripts[4], scripts[3], scripts[2]};
    EXPECT_EQ(theApp.GetRecentFileList()->GetFiles(), expected);
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(StoredValue("Recent File List", "File" + std::to_string(i + 1)), expected[i]);
    EXPECT_EQ(StoredValue("Recent File List", "File9"), "<missing>");
}

TEST_F(RecentFiles, ListOfAnEarlierRunIsReadBackInOrder)
{
    WriteSettings("[Recent File List]\nFile1=/scripts/b.cpp\nFile2=\nFile3=/scripts/a.cpp\nFile9=/scripts/z.cpp\n");
    ASSERT_TRUE(Start());
    EXPECT_EQ(theApp.GetRecentFileList()->GetFiles(), (std::vector<std::string>{"/scripts/b.cpp", "/scripts/a.cpp"}));
}

namespace {

// Waits until `count` new versions of the settings were renamed into place
// (or `patience` passed); false when fewer came.
bool WaitForStoredVersions(int watch, int count, std::chrono::milliseconds patience)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    int seen = 0;
    while (seen < count) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd p{watch, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0)
            return false;
        alignas(inotify_event) char buffer[4096];
        const ssize_t length = ::read(watch, buffer, sizeof buffer);
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->len > 0 && std::string(event->name) == "Editor.ini")
                ++seen;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return true;
}

}  // namespace

TEST_F(RecentFiles, AStartKilledWhileItOpensEightFilesLeavesAWholeList)
{
    std::vector<std::string> scripts;
    std::string list = "[Recent File List]\n";
    for (int i = 1; i <= 8; ++i) {
        scripts.push_back(WriteFile("Kill" + std::to_string(i) + ".cpp", "// " + std::to_string(i) + "\n"));
        list += "File" + std::to_string(i) + "=" + scripts.back() + "\n";
    }
    std::vector<std::string> sorted = scripts;
    std::sort(sorted.begin(), sorted.end());
    WriteSettings(list);
    const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, (m_folder + "/config/Quillaby").c_str(), IN_MOVED_TO), 0);

    // Each start is killed after a later one of its writes of the settings.
    for (int kill = 0; kill < 20; ++kill) {
        SCOPED_TRACE("killed after " + std::to_string(1 + kill % 10) + " writes");
        const int editor = StartProgram(ThisProgramFolder() + "Editor", scripts, {});
        ASSERT_GT(editor, 0);
        WaitForStoredVersions(watch, 1 + kill % 10, std::chrono::seconds(20));
        ::kill(editor, SIGKILL);
        ::waitpid(editor, nullptr, 0);
        CProfileStore store(SettingsPath());
        std::vector<std::string> stored;
        for (const auto& entry : store.GetEntryNames("Recent File List"))
            stored.push_back(store.GetString("Recent File List", entry));
        std::sort(stored.begin(), stored.end());
        ASSERT_EQ(stored, sorted);
    }
    ::close(watch);
}

}  // namespace editor::test
