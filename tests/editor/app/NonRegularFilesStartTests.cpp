// The real program named a pipe or a device at its start, or handed one by a
// later start: it says the file is not a regular file, at once, and goes on
// answering; the pipe never holds it up waiting for a writer.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <wx/docview.h>

#include "tests/editor/app/StartedEditor.h"
#include "tests/editor/support/ChildRun.h"
#include "tests/editor/support/NonRegularFiles.h"
#include "platform/shell/SingleInstance.h"

extern char** environ;

namespace editor::test {

namespace {

// The command's output without its line end.
std::string OutputLine(const std::string& command)
{
    std::string output = CommandOutput(command);
    return output.substr(0, output.find('\n'));
}

// The Editor program started on one file, ended when the object goes.
class RunningEditor {
public:
    explicit RunningEditor(const std::string& file)
    {
        const std::string program = ThisProgramFolder() + "Editor";
        std::vector<char*> argv = {const_cast<char*>(program.c_str()), const_cast<char*>(file.c_str()), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (::posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~RunningEditor()
    {
        if (m_pid > 0 && !m_ended) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    pid_t Pid() const { return m_pid; }

    // The first window it shows within `seconds`, as xdotool names it; empty
    // when it showed none.
    std::string VisibleWindow(int seconds) const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < deadline && !Ended()) {
            const std::string id =
                OutputLine("xdotool search --onlyvisible --pid " + std::to_string(m_pid) + " 2>/dev/null | head -n 1");
            if (!id.empty())
                return id;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return {};
    }

    // Whether it ended within `seconds`.
    bool EndsWithin(int seconds)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!Ended() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return Ended();
    }

private:
    bool Ended() const
    {
        if (!m_ended && m_pid > 0 && ::waitpid(m_pid, nullptr, WNOHANG) == m_pid)
            m_ended = true;
        return m_ended;
    }

    pid_t m_pid = -1;
    mutable bool m_ended = false;
};

class SpecialFilesStart : public StartedEditor {
protected:
    void SetUp() override
    {
        StartedEditor::SetUp();
        platform::shell::StopSingleInstanceServer();
        m_disk = std::make_unique<PrivateDisk>(m_folder + "/nodes", "1m");
    }
    void TearDown() override
    {
        StartedEditor::TearDown();
        platform::shell::StopSingleInstanceServer();
        m_disk.reset();
    }

    struct Node {
        const char* name;
        std::string path;
        bool made;
    };
    std::vector<Node> Nodes() const
    {
        const std::string fifo = FifoPath();
        const std::string zero = m_disk->Folder() + "/zero.cpp";
        return {{"named pipe", fifo, MakeFifo(fifo)}, {"device", zero, MakeZeroDevice(zero)}};
    }
    std::string FifoPath() const { return m_disk->Folder() + "/pipe.cpp"; }

    std::unique_ptr<PrivateDisk> m_disk;
};

TEST_F(SpecialFilesStart, AStartOnAPipeOrADeviceShowsTheFailureAndEnds)
{
    if (!m_disk->Mounted())
        GTEST_SKIP() << "no file system can be mounted here (needs root)";
    for (const Node& node : Nodes()) {
        SCOPED_TRACE(node.name);
        ASSERT_TRUE(node.made);
        RunningEditor editor(node.path);
        ASSERT_GT(editor.Pid(), 0);
        const PipeUnblocker unblocker(FifoPath(), 15);
        // The message box, shown before the main window.
        const std::string window = editor.VisibleWindow(10);
        if (window.empty()) {
            ADD_FAILURE() << "no window: the program waits";
            continue;
        }
        EXPECT_EQ(OutputLine("xdotool getwindowname " + window), "Editor");
        CommandOutput("xdotool windowfocus --sync " + window + " key Return");
        // With its only file refused, the start ends.
        EXPECT_TRUE(editor.EndsWithin(10));
        EXPECT_FALSE(unblocker.Fired());
    }
}

TEST_F(SpecialFilesStart, APipeOrADeviceHandedOverIsRefusedAndTheEditorGoesOn)
{
    if (!m_disk->Mounted())
        GTEST_SKIP() << "no file system can be mounted here (needs root)";
    ASSERT_TRUE(Start());
    const auto documents = [] { return wxDocManager::GetDocumentManager()->GetDocumentsVector().size(); };
    ASSERT_EQ(documents(), 1u);
    for (const Node& node : Nodes()) {
        SCOPED_TRACE(node.name);
        ASSERT_TRUE(node.made);
        m_boxes.clear();
        const PipeUnblocker unblocker(FifoPath());
        const ChildRunResult later = RunProgram(ThisProgramFolder() + "Editor", {node.path}, {});
        EXPECT_EQ(later.exitCode, 0) << later.output;  // handed over
        for (int i = 0; i < 500 && m_boxes.empty(); ++i) {
            Pump(1);
            wxMilliSleep(10);
        }
        EXPECT_FALSE(unblocker.Fired()) << "the running Editor waited for a writer";
        EXPECT_EQ(m_boxes.size(), 1u);
        if (!m_boxes.empty()) {
            EXPECT_EQ(m_boxes[0], node.path + " is not a regular file.");
        }
        EXPECT_EQ(documents(), 1u);
        // Left by a start that took the node for a script.
        while (documents() > 1)
            wxDocManager::GetDocumentManager()->GetDocumentsVector().back()->DeleteAllViews();
    }
}

}  // namespace

}  // namespace editor::test
