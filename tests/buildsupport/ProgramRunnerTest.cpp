/*
 * Runs ExecuteAndWait against small fixture programs. It reports whether the started program ended
 * within its limit, whatever its exit code. It splits the command text into arguments with quote
 * and backslash rules but no shell, and it passes the caller's TEMP and working folder to the
 * child. It discards the child's output and leaves no child process unreaped.
 */
#include "buildsupport/ProgramRunner.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/buildsupport/EnvironmentGuard.h"
#include "tests/fixtures/programs/FixtureSupport.h"

namespace buildsupport::test {

namespace {

using tests::fixtures::Quoted;
using namespace std::chrono_literals;

TEST(ExecuteAndWait, TrueForAProgramThatEndsWhateverItsExitCode)
{
    // Exit codes from 0 to 255 all count as an ended run.
    for (const char* code : {"0", "1", "42", "255"}) {
        EXPECT_TRUE(ExecuteAndWait(Quoted(FIXTURE_EXIT_CODE) + " " + code)) << code;
    }
}

TEST(ExecuteAndWait, FalseAtOnceWhenNothingCanBeStarted)
{
    tests::fixtures::ScratchFolder scratch;
    auto start = std::chrono::steady_clock::now();
    // Neither file exists in the fresh scratch folder, so nothing can start.
    EXPECT_FALSE(ExecuteAndWait(Quoted(scratch / "Compiler.exe") + " " + Quoted(scratch / "N.cpp")));
    EXPECT_FALSE(ExecuteAndWait(""));
    EXPECT_FALSE(ExecuteAndWait("   "));
    // A failed start must return at once instead of waiting out the time limit.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s) << "did not wait for the limit";
    int status = 0;
    // waitpid with -1 and WNOHANG gives -1 when this process has no child at all, so none of the
    // failed starts left one behind.
    EXPECT_EQ(waitpid(-1, &status, WNOHANG), -1) << "no child remains";
}

TEST(ExecuteAndWait, OutputOfTheProgramGoesNowhere)
{
    // With a pipe nobody read this would block until the limit.
    EXPECT_TRUE(ExecuteAndWait(Quoted(FIXTURE_CHATTER) + " 32"));
}

TEST(ExecuteAndWait, ProgramSeesTheCallersTempFolderAndArguments)
{
    tests::fixtures::ScratchFolder scratch;
    EnvironmentGuard temp("TEMP", scratch / "t e m p");
    std::string before = std::filesystem::current_path().string();
    // The test changes folder so that the child's reported working folder can be compared with the
    // scratch folder.
    ASSERT_EQ(chdir(scratch.Path().c_str()), 0);

    std::string report = scratch / "report";
    // Split as a command line, the quoted pair stays one argument, a\"b becomes a"b, and ";" and
    // the words after it are plain arguments.
    bool ended = ExecuteAndWait(Quoted(FIXTURE_REPORT_PROCESS) + " " + Quoted(report) +
                                " plain \"two words\" a\\\"b ; touch pwned");
    // The folder is restored before any ASSERT can return early and leave later tests inside the
    // scratch folder.
    ASSERT_EQ(chdir(before.c_str()), 0);
    ASSERT_TRUE(ended);

    auto lines = tests::fixtures::ReadLines(report);
    EXPECT_EQ(tests::fixtures::ReportValue(lines, "TEMP"), scratch / "t e m p");
    EXPECT_EQ(tests::fixtures::ReportValue(lines, "cwd"), scratch.Path().string());
    EXPECT_EQ(tests::fixtures::ReportValues(lines, "arg"),
              (std::vector<std::string>{"plain", "two words", "a\"b", ";", "touch", "pwned"}));
    EXPECT_FALSE(std::filesystem::exists(scratch / "pwned")) << "no shell ran the text";
}

TEST(ExecuteAndWait, RunsAProgramWhoseQuotedPathHasBlanks)
{
    tests::fixtures::ScratchFolder scratch;
    std::filesystem::create_directory(scratch / "dir with blanks");
    std::string program = scratch / "dir with blanks/report process";
    std::filesystem::copy_file(FIXTURE_REPORT_PROCESS, program);
    std::string report = scratch / "report";

    EXPECT_TRUE(ExecuteAndWait(Quoted(program) + " " + Quoted(report)));
    EXPECT_TRUE(std::filesystem::exists(report));
}

TEST(ExecuteAndWait, GivesUpAfterTenSecondsAndLeavesTheProgramRunning)
{
    tests::fixtures::ScratchFolder scratch;
    std::string pidFile = scratch / "pid";
    std::string doneFile = scratch / "done";
    auto start = std::chrono::steady_clock::now();
    // The sleeper writes its pid, outlives the limit, and writes the done file only later.
    EXPECT_FALSE(ExecuteAndWait(Quoted(FIXTURE_SLEEPER) + " 12 " + Quoted(pidFile) + " " + Quoted(doneFile)));
    // The call must return no earlier than the limit, allowing 100 ms of slack.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 9900ms);

    auto pid = tests::fixtures::ReadPidFile(pidFile);
    ASSERT_TRUE(pid);
    EXPECT_TRUE(tests::fixtures::IsRunning(*pid)) << "not stopped at the limit";
    EXPECT_FALSE(std::filesystem::exists(doneFile));

    EXPECT_TRUE(tests::fixtures::WaitUntil([&] { return std::filesystem::exists(doneFile); }, 10s))
        << "it went on and wrote its file later";
    // ProcessState gives nothing once the pid is gone, which needs the child to have been reaped
    // after it ended.
    EXPECT_TRUE(tests::fixtures::WaitUntil([&] { return !tests::fixtures::ProcessState(*pid); }, 10s))
        << "reaped when it ended, no zombie";
}

}  // namespace

}  // namespace buildsupport::test
