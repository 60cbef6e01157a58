/*
 * Reads environment variables and works out the user's home, configuration and data folders.
 * UserHomeFolder tries $HOME, then the password database, and otherwise gives the empty text.
 * UserConfigHome and UserDataHome both go through UnderHome, which prefers an absolute XDG
 * variable and otherwise appends a fixed suffix to the home folder.
 */
#include "platform/os/Environment.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace platform::os {

std::optional<std::string> GetEnvironmentValue(const std::string& name)
{
    const char* value = std::getenv(name.c_str());
    if (value == nullptr)
        return std::nullopt;
    return std::string(value);
}

namespace {

std::string HomeFromPasswordDatabase()
{
    passwd entry{};
    passwd* found = nullptr;
    // Starts at 16384 bytes and doubles while getpwuid_r reports ERANGE, up to 1048576. After a
    // last ERANGE at that size, found stays null and the result is empty.
    std::vector<char> buffer(16384);
    while (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
           buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    return found && found->pw_dir ? std::string(found->pw_dir) : std::string();
}

std::string UnderHome(const char* variable, const char* folder)
{
    // An unset, empty or relative value is ignored. For example, XDG_CONFIG_HOME=cfg gives the
    // home folder plus "/.config".
    if (const char* value = std::getenv(variable); value && value[0] == '/')
        return value;
    const std::string home = UserHomeFolder();
    return home.empty() ? std::string() : home + folder;
}

}  // namespace

std::string UserHomeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    const std::string home = HomeFromPasswordDatabase();
    if (!home.empty())
        return home;
    // exchange returns the old value, so only the first caller across all threads prints the
    // warning.
    static std::atomic<bool> said{false};
    if (!said.exchange(true))
        std::fprintf(stderr,
                     "%s: no home folder (HOME is not set and the password database has none for this user): "
                     "settings and desktop files are not stored\n",
                     program_invocation_short_name);
    return {};
}

std::string UserConfigHome()
{
    return UnderHome("XDG_CONFIG_HOME", "/.config");
}

std::string UserDataHome()
{
    return UnderHome("XDG_DATA_HOME", "/.local/share");
}

}  // namespace platform::os
