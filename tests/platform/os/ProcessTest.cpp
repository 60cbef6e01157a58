/*
 * Tests StartProcess and WaitForProcess against small fixture programs: which paths fail to start,
 * how bare names are found, what the child inherits, and how ending and timing out are handled.
 * Open descriptor counts before and after each call show that neither function leaves descriptors
 * behind, and the process table shows whether a child was reaped.
 */
#include "platform/os/Process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "tests/fixtures/programs/FixtureSupport.h"

namespace platform::os::test {

namespace {

using namespace std::chrono_literals;

TEST(StartProcess, GivesNothingForWhatCannotRun)
{
    tests::fixtures::ScratchFolder scratch;
    std::ofstream(scratch / "plain.txt") << "not a program\n";
    chmod((scratch / "plain.txt").c_str(), 0644);
    std::ofstream(scratch / "script") << "#!/bin/sh\nexit 0\n";  // not executable

    // Every refused start, from an empty list to a non-executable script, a folder and an unknown
    // bare name, must leave the descriptor count unchanged.
    int before = tests::fixtures::OpenDescriptorCount();
    EXPECT_FALSE(os::StartProcess({}));
    EXPECT_FALSE(os::StartProcess({""}));
    EXPECT_FALSE(os::StartProcess({scratch / "missing"}));
    EXPECT_FALSE(os::StartProcess({scratch / "plain.txt"}));
    EXPECT_FALSE(os::StartProcess({scratch / "script"}));
    EXPECT_FALSE(os::StartProcess({scratch.Path().string()}));
    EXPECT_FALSE(os::StartProcess({"quillaby-no-such-program-anywhere"}));
    EXPECT_EQ(tests::fixtures::OpenDescriptorCount(), before);

    int status = 0;
    // With WNOHANG, waitpid returns -1 when the process has no children at all, so no failed start
    // left a forked child around.
    EXPECT_EQ(waitpid(-1, &status, WNOHANG), -1) << "no child was left behind";
}

TEST(StartProcess, LooksUpBareNamesInPath)
{
    // true is a bare name, so it is found only by searching PATH.
    auto child = os::StartProcess({"true"});
    ASSERT_TRUE(child);
    EXPECT_EQ(os::WaitForProcess(*child, 10s), os::WaitResult::Ended);
}

TEST(StartProcess, ChildGetsNullStreamsNoOtherDescriptorAndItsOwnSession)
{
    // Descriptors without close-on-exec would be inherited by a plain exec.
    int stray = open("/dev/null", O_RDONLY);
    // Both pipe ends are also open without close-on-exec; the child must see none of them.
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);

    tests::fixtures::ScratchFolder scratch;
    std::string report = scratch / "report";
    // The fixture writes fd lines naming its open descriptors and a sid line with its session id
    // into the report file.
    auto child = os::StartProcess({FIXTURE_REPORT_PROCESS, report});
    ASSERT_TRUE(child);
    EXPECT_EQ(os::WaitForProcess(*child, 10s), os::WaitResult::Ended);
    close(stray);
    close(pipeEnds[0]);
    close(pipeEnds[1]);

    auto lines = tests::fixtures::ReadLines(report);
    std::vector<std::string> descriptors = tests::fixtures::ReportValues(lines, "fd");
    EXPECT_EQ(std::set<std::string>(descriptors.begin(), descriptors.end()),
              (std::set<std::string>{"0:/dev/null", "1:/dev/null", "2:/dev/null"}));
    // A session id equal to the child's own pid means the child leads a new session.
    EXPECT_EQ(tests::fixtures::ReportValue(lines, "sid"), std::to_string(*child));
}

TEST(WaitForProcess, ReapsAChildThatEndsInTime)
{
    auto child = os::StartProcess({FIXTURE_EXIT_CODE, "7"});
    ASSERT_TRUE(child);
    // Counted after the start, so only what WaitForProcess itself opens could change it.
    int before = tests::fixtures::OpenDescriptorCount();
    EXPECT_EQ(os::WaitForProcess(*child, 10s), os::WaitResult::Ended);
    // After Ended the child no longer has a process entry, so it was reaped and is not a zombie.
    EXPECT_EQ(tests::fixtures::ProcessState(*child), std::nullopt) << "reaped, not a zombie";
    EXPECT_EQ(tests::fixtures::OpenDescriptorCount(), before);
}

TEST(WaitForProcess, LeavesALateChildRunningAndReapsItWhenItEnds)
{
    tests::fixtures::ScratchFolder scratch;
    std::string pidFile = scratch / "pid";
    std::string doneFile = scratch / "done";
    auto child = os::StartProcess({FIXTURE_SLEEPER, "1.5", pidFile, doneFile});
    ASSERT_TRUE(child);
    int before = tests::fixtures::OpenDescriptorCount();

    // The sleeper runs for 1.5 seconds, longer than the 200 ms wait, so the wait times out without
    // stopping it.
    EXPECT_EQ(os::WaitForProcess(*child, 200ms), os::WaitResult::TimedOut);
    EXPECT_EQ(tests::fixtures::OpenDescriptorCount(), before);
    EXPECT_TRUE(tests::fixtures::IsRunning(*child));

    EXPECT_TRUE(tests::fixtures::WaitUntil([&] { return std::filesystem::exists(doneFile); }, 10s))
        << "it was not stopped and wrote its file later";
    // The test never waits on the child here, so its entry vanishing shows it is reaped on the
    // test's behalf once it ends.
    EXPECT_TRUE(tests::fixtures::WaitUntil([&] { return !tests::fixtures::ProcessState(*child); }, 10s))
        << "it was reaped once it ended";
}

}  // namespace

}  // namespace platform::os::test
