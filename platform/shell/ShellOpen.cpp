/*
 * Opens a file or web address with xdg-open in a detached process, and guards the single argument
 * against being read as an option.
 */
#include "platform/shell/ShellOpen.h"

#include "platform/shell/DetachedProcess.h"

namespace platform::shell {

std::string OpenerArgument(const std::string& target)
{
    if (!target.empty() && target[0] == '-')
        return "./" + target;
    return target;
}

bool ShellOpen(const std::string& target)
{
    if (target.empty())
        return false;
    return SpawnDetached({"xdg-open", OpenerArgument(target)});
}

}  // namespace platform::shell
