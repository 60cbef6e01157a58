/*
 * Builds the path of the instance socket and the request format sent over it. The socket sits in a
 * private folder under XDG_RUNTIME_DIR, or in a per-uid folder under /tmp. Its name joins the
 * program name with a hash of the settings folder and the display. A request is the greeting
 * followed by each path, every one ending in NUL, and decoding rejects anything incomplete.
 */
#include "platform/shell/InstanceSocket.h"

#include "platform/os/Environment.h"

#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <limits.h>

namespace platform::shell {
namespace {

// The greeting lets DecodeOpenRequest reject data that is not in this format.
const std::string kGreeting = "QUILLABY-OPEN-1";

bool MakePrivateFolder(const std::string& path)
{
    // EEXIST is accepted, but the lstat check then requires a real folder owned by this user, not
    // a link.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return false;
    // A folder that has group or other permission bits is narrowed to 0700 rather than refused.
    return (st.st_mode & 077) == 0 || ::chmod(path.c_str(), 0700) == 0;
}

std::string ShortHash(const std::string& text)
{
    // FNV-1a, 64 bits: only has to keep different settings folders apart.
    unsigned long long h = 1469598103934665603ull;
    for (const unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    static const char digits[] = "0123456789abcdef";
    std::string out;
    // Takes the 12 lowest hex digits, least significant first, which covers 48 of the 64 bits.
    for (int i = 0; i < 12; ++i, h >>= 4)
        out += digits[h & 15];
    return out;
}

// The display the windows go to: ":1" and ":1.0" are the same X display. A
// program running on another display is out of this user's sight, so starts
// on different displays must not hand files to each other.
std::string DisplayName()
{
    std::string name;
    if (const char* wayland = std::getenv("WAYLAND_DISPLAY"); wayland && *wayland)
        name = "wayland:" + std::string(wayland);
    if (const char* x = std::getenv("DISPLAY"); x && *x) {
        std::string display = x;
        const auto colon = display.rfind(':');
        const auto dot = display.rfind('.');
        // For DISPLAY=":1.0" the dot after the last colon is cut, giving ":1"; a dot that comes
        // before the colon, as in a host name, stays.
        if (colon != std::string::npos && dot != std::string::npos && dot > colon)
            display.erase(dot);
        // When both variables are set, both parts are kept, giving "wayland:…|x11:1".
        name += "|x11" + display;
    }
    return name;
}

}  // namespace

std::string DefaultInstanceSocketPath(const std::string& programName)
{
    std::string folder;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat st {};
    if (runtime && runtime[0] == '/' && ::stat(runtime, &st) == 0 && S_ISDIR(st.st_mode))
        folder = std::string(runtime) + "/quillaby";
    else
        folder = "/tmp/quillaby-" + std::to_string(::getuid());
    if (!MakePrivateFolder(folder))
        return {};
    const std::string path =
        folder + "/" + programName + "-" + ShortHash(platform::os::UserConfigHome() + '\n' + DisplayName()) + ".sock";
    // A path too long for sun_path together with its NUL counts as no socket path.
    if (path.size() >= sizeof(sockaddr_un::sun_path))
        return {};
    return path;
}

std::string EncodeOpenRequest(const std::vector<std::string>& paths)
{
    std::string message = kGreeting;
    message += '\0';
    for (const auto& p : paths) {
        message += p;
        message += '\0';
    }
    return message;
}

bool DecodeOpenRequest(const std::string& message, std::vector<std::string>* paths)
{
    if (message.size() > kMaxRequestBytes)
        return false;
    // compare clamps the count at the message's end, so a message shorter than the greeting plus
    // NUL fails here; this also ensures the message is non-empty before back() is called.
    if (message.compare(0, kGreeting.size() + 1, kGreeting + '\0') != 0)
        return false;
    if (message.back() != '\0')
        return false;
    std::vector<std::string> result;
    size_t start = kGreeting.size() + 1;
    // The final NUL guarantees that find never returns npos inside this loop.
    while (start < message.size()) {
        const size_t end = message.find('\0', start);
        if (end == start)
            return false;  // an empty path is no file
        result.push_back(message.substr(start, end - start));
        start = end + 1;
    }
    if (paths)
        *paths = std::move(result);
    return true;
}

std::vector<std::string> AbsolutePaths(const std::vector<std::string>& paths)
{
    std::string cwd;
    char buffer[PATH_MAX];
    if (::getcwd(buffer, sizeof buffer))
        cwd = buffer;
    std::vector<std::string> result;
    for (const auto& p : paths) {
        // Empty entries are dropped, since DecodeOpenRequest refuses an empty path.
        if (p.empty())
            continue;
        // When getcwd fails, a relative path is passed on unchanged.
        result.push_back(p[0] == '/' || cwd.empty() ? p : cwd + "/" + p);
    }
    return result;
}

}  // namespace platform::shell
