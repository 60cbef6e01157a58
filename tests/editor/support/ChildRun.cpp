/*
 * Runs programs, including this test program itself, as child processes and reports their exit
 * code and output. RunTestInChildProcess can first place the program and its browser module in
 * another folder. It then names the test in kChildTestVariable and calls RunProgram with a gtest
 * filter. RunProgram gets a process from StartProgram, which builds argv and envp through
 * MergedEnvironment and Pointers and sends the child's stdout and stderr to a temporary file.
 * RunProgram waits for the child with a deadline and then reads that file back.
 */
#include "tests/editor/support/ChildRun.h"

#include "platform/framework/html/BrowserWidget.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "buildsupport/WorkFolders.h"
#include "platform/os/ModulePath.h"

// The process's own variables, read by MergedEnvironment as the base of every child's environment.
extern char** environ;

namespace editor::test {

namespace {

// The text after the last slash, or the whole path when it has no slash.
std::string BaseName(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Copies the bytes, then gives the target the source's permission bits, so an executable stays
// executable; false if either file fails to open, the write fails, or stat or chmod fails.
bool CopyFile(const std::string& from, const std::string& to)
{
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    if (!in || !out)
        return false;
    out << in.rdbuf();
    out.close();
    struct stat st {};
    return out && ::stat(from.c_str(), &st) == 0 && ::chmod(to.c_str(), st.st_mode & 07777) == 0;
}

// The current environment without any variable named in `added`, followed by the `added` pairs, so
// an added value replaces the inherited one; an entry without '=' is matched by its whole text.
std::vector<std::string> MergedEnvironment(const std::map<std::string, std::string>& added)
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const std::string key = text.substr(0, text.find('='));
        if (!added.count(key))
            entries.push_back(text);
    }
    for (const auto& [key, value] : added)
        entries.push_back(key + "=" + value);
    return entries;
}

// Pointers into the strings' own buffers with the null terminator exec needs; they stay valid only
// while `texts` lives unchanged.
std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (auto& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

std::string ThisProgramPath()
{
    return platform::os::GetModuleFilePath(nullptr);
}

std::string ThisProgramFolder()
{
    return EnsureTrailingSeparator(RemoveLastComponent(ThisProgramPath()));
}

// Runs the command through the shell and returns all of its stdout; empty when popen fails, and
// the exit status is not looked at.
std::string CommandOutput(const std::string& command)
{
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            output.append(buffer, read);
        ::pclose(pipe);
    }
    return output;
}

// The old target is removed first because link fails when the name exists; a hard link is tried
// before a copy, and an empty string means both failed.
std::string PlaceFileInFolder(const std::string& file, const std::string& folder)
{
    const std::string target = folder + "/" + BaseName(file);
    ::unlink(target.c_str());
    if (::link(file.c_str(), target.c_str()) == 0 || CopyFile(file, target))
        return target;
    return {};
}

// Returns the child's pid, or -1 when spawning fails; a negative outputFd leaves stdout and stderr
// inherited, otherwise both go to that descriptor.
int StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                 const std::map<std::string, std::string>& environment, int outputFd)
{
    std::vector<std::string> argumentTexts = {program};
    argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
    std::vector<std::string> variables = MergedEnvironment(environment);
    auto argv = Pointers(argumentTexts);
    auto envp = Pointers(variables);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (outputFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, outputFd, 1);
        posix_spawn_file_actions_adddup2(&actions, outputFd, 2);
    }
    pid_t child = -1;
    // argv[0] is the program text as given; posix_spawnp searches PATH when it has no slash.
    const int spawned = ::posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? child : -1;
}

ChildRunResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                          const std::map<std::string, std::string>& environment)
{
    ChildRunResult result;
    char outputPath[] = "/tmp/editor-child-output-XXXXXX";
    // mkstemp rewrites the XXXXXX in place, so outputPath then names the created file.
    const int output = ::mkstemp(outputPath);
    if (output < 0)
        return result;
    // The parent's descriptor can be closed right away; the child holds its own duplicates on 1
    // and 2.
    const pid_t child = StartProgram(program, arguments, environment, output);
    ::close(output);

    if (child > 0) {
        int status = 0;
        // Polls every 20 ms for at most 120 s; a child still running then is killed and reaped,
        // and its exit code is left untouched.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        pid_t ended = 0;
        while ((ended = ::waitpid(child, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (ended == 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
        } else if (ended == child && WIFEXITED(status)) {
            // Set only on a normal exit, not when the child was killed or ended by a signal.
            result.exitCode = WEXITSTATUS(status);
        }
    }
    // The file is read even when spawning failed, giving empty output, and is always removed
    // afterwards.
    std::ifstream in(outputPath, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    result.output = text.str();
    ::unlink(outputPath);
    return result;
}

ChildRunResult RunTestInChildProcess(const std::string& testName, const std::map<std::string, std::string>& environment,
                                     const std::string& programFolder)
{
    std::string program = ThisProgramPath();
    if (!programFolder.empty()) {
        // An empty result means placing failed, which the check below turns into an empty result.
        program = PlaceFileInFolder(program, programFolder);
        // The program loads its browser module from its own folder.
        if (!program.empty() &&
            PlaceFileInFolder(ThisProgramFolder() + platform::html::kBrowserModuleName, programFolder).empty())
            return {};
    }
    if (program.empty())
        return {};

    std::map<std::string, std::string> added = environment;
    // The child learns through its environment which test it is running.
    added[kChildTestVariable] = testName;
    ChildRunResult result = RunProgram(program, {"--gtest_filter=" + testName}, added);
    // A filter that matched nothing also ends with 0.
    result.passed = result.exitCode == 0 && result.output.find("[       OK ] " + testName) != std::string::npos;
    return result;
}

}  // namespace editor::test
