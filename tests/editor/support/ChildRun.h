// Runs one test of this test program in a process of its own: a second start
// of the program, with its own globals, optionally from another program
// folder (a hard link of the program placed there, so that the program finds
// that folder as its own). The tests that only such a run has are registered
// in that process alone, so listings of the program never show them.
#pragma once

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace editor::test {

// Names the child test that a process started by RunTestInChildProcess runs.
inline constexpr const char kChildTestVariable[] = "QUILLABY_CHILD_TEST";

// Registers the fixture class T (which defines TestBody) as the test
// suite.name when this process runs it as a child; gives whether it did.
// Use at namespace scope: static const bool x = RegisterChildTest<T>(...);
template <class T>
bool RegisterChildTest(const char* suite, const char* name, const char* file, int line)
{
    const char* wanted = std::getenv(kChildTestVariable);
    if (!wanted || std::string(wanted) != std::string(suite) + "." + name)
        return false;
    ::testing::RegisterTest(suite, name, nullptr, nullptr, file, line, []() -> T* { return new T; });
    return true;
}

struct ChildRunResult {
    int exitCode = -1;    // -1 when it could not be started, did not end or was killed
    std::string output;   // what it wrote on its standard output and error streams
    bool passed = false;  // it ended with 0 after running the test, which passed
};

// Runs the child test `testName` ("Suite.Name") of this program with `environment` added to the current environment.
// With a non-empty `programFolder` the program is started from there. Waits at most 120 seconds; a child that takes
// longer is ended.
ChildRunResult RunTestInChildProcess(const std::string& testName, const std::map<std::string, std::string>& environment,
                                     const std::string& programFolder = {});

// Starts `program` with `arguments` and `environment` added to the current
// environment, its standard streams going to `outputFd` (-1: left as they
// are); gives its process id, or -1.
int StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                 const std::map<std::string, std::string>& environment, int outputFd = -1);

// Runs `program` with `arguments` and `environment` added to the current
// environment, as RunTestInChildProcess does; `passed` stays false.
ChildRunResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                          const std::map<std::string, std::string>& environment);

// What `command` (run by the shell) writes on its standard output.
std::string CommandOutput(const std::string& command);

// Places a hard link (or else a copy) of `file` into `folder` under its own
// name; gives the new path, or an empty text when neither could be made.
std::string PlaceFileInFolder(const std::string& file, const std::string& folder);

// The path of this test program.
std::string ThisProgramPath();
// The folder of this test program (the build tree's bin folder), ending with '/'.
std::string ThisProgramFolder();

}  // namespace editor::test
