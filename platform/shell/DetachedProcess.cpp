#include "platform/shell/DetachedProcess.h"

#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "platform/os/Process.h"

namespace platform::shell {

bool SpawnDetached(const std::vector<std::string>& argv)
{
    if (argv.empty() || argv[0].empty())
        return false;
    const auto child = platform::os::StartProcess(argv);
    if (!child)
        return false;
    // Nobody waits for the helper; its exit status is collected in the
    // background so that no zombie stays behind.
    platform::os::ReapWhenEnded(*child);
    return true;
}

bool IsOnPath(const std::string& program)
{
    if (program.empty())
        return false;
    if (program.find('/') != std::string::npos)
        return ::access(program.c_str(), X_OK) == 0;
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        const std::string candidate = (folder.empty() ? std::string(".") : folder) + "/" + program;
        if (::access(candidate.c_str(), X_OK) == 0)
            return true;
    }
    return false;
}

}  // namespace platform::shell
