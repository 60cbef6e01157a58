/*
 * Splits the command line, starts the program and waits up to kWaitLimit, reporting only whether
 * it ended within that time.
 */
#include "buildsupport/ProgramRunner.h"

#include <chrono>

#include "platform/os/CommandLine.h"
#include "platform/os/Process.h"

namespace {
constexpr std::chrono::milliseconds kWaitLimit{10000};
}

bool ExecuteAndWait(const std::string& commandLine)
{
    auto child = platform::os::StartProcess(platform::os::SplitCommandLine(commandLine));
    if (!child)
        return false;
    return platform::os::WaitForProcess(*child, kWaitLimit) == platform::os::WaitResult::Ended;
}
