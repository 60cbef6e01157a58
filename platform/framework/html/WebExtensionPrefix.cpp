/*
 * Makes the webview library's extension folder findable by pointing WXPREFIX at a private root
 * whose lib/wx/<major.minor> is a symlink to the folder found beside the loaded wx webview
 * library. EnsureWebExtensionPrefix decides once per run. It keeps a WXPREFIX that is already set,
 * and does nothing when the install prefix already has web-extensions. Otherwise it asks
 * FindWebExtensionFolder, then creates the root, lib and lib/wx in that order. Any failure returns
 * "" and leaves the environment as it was.
 */
#include "platform/framework/html/WebExtensionPrefix.h"

#include <wx/utils.h>
#include <wx/version.h>

#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace platform::html {
namespace {

// The "major.minor" folder name; with wx 3.2 this is "3.2".
const std::string kWxVersionFolder = std::to_string(wxMAJOR_VERSION) + "." + std::to_string(wxMINOR_VERSION);

bool IsDirectory(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string ParentFolder(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// A folder of our own: created 0700 when missing, and refused when it is a
// link or belongs to someone else (it may live in a shared /tmp).
bool MakePrivateFolder(const std::string& path)
{
    // An existing path gives EEXIST and goes on to the checks; lstat, unlike stat, makes a symlink
    // fail S_ISDIR.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid();
}

bool MakeFolder(const std::string& path)
{
    // Inside the checked root a plain existing directory is enough.
    return ::mkdir(path.c_str(), 0700) == 0 || (errno == EEXIST && IsDirectory(path));
}

std::string PrivateRoot()
{
    // The runtime folder counts only when it is set, non-empty and a directory; otherwise uid 1000
    // gives /tmp/quillaby-wx-1000.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime && IsDirectory(runtime))
        return std::string(runtime) + "/quillaby-wx";
    return "/tmp/quillaby-wx-" + std::to_string(::getuid());
}

std::string LinkTarget(const std::string& link)
{
    char buffer[4096];
    // readlink writes no terminator, so n bounds the string; a missing path or non-link gives "",
    // which never matches a found folder.
    const ssize_t n = ::readlink(link.c_str(), buffer, sizeof buffer - 1);
    return n < 0 ? std::string() : std::string(buffer, static_cast<size_t>(n));
}

}  // namespace

std::string FindWebExtensionFolder()
{
    // The folder of the loaded wx webview library; an address taken in the
    // program could resolve to the program itself (copy relocations, PLT).
    std::string library;
    ::dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            const std::string name = info->dlpi_name ? info->dlpi_name : "";
            // Returning 1 stops the walk at the first matching object.
            if (name.find("libwx_") != std::string::npos && name.find("webview") != std::string::npos) {
                *static_cast<std::string*>(data) = name;
                return 1;
            }
            return 0;
        },
        &library);
    if (library.empty())
        return {};
    // A library at /a/b/libwx_x_webview.so with wx 3.2 gives /a/b/wx/3.2, used only when it has
    // web-extensions.
    const std::string folder = ParentFolder(library) + "/wx/" + kWxVersionFolder;
    return IsDirectory(folder + "/web-extensions") ? folder : std::string();
}

std::string EnsureWebExtensionPrefix()
{
    static const std::string prefix = [] {
        if (const char* set = std::getenv("WXPREFIX"); set && *set)
            return std::string(set);
        const std::string expected = std::string(wxGetInstallPrefix().utf8_str()) + "/lib/wx/" + kWxVersionFolder;
        if (IsDirectory(expected + "/web-extensions"))
            return std::string();
        const std::string real = FindWebExtensionFolder();
        if (real.empty())
            return std::string();

        const std::string root = PrivateRoot();
        if (!MakePrivateFolder(root) || !MakeFolder(root + "/lib") || !MakeFolder(root + "/lib/wx"))
            return std::string();
        const std::string link = root + "/lib/wx/" + kWxVersionFolder;
        // A matching link is kept; anything else there is unlinked, and if that fails symlink
        // fails too and "" is returned.
        if (LinkTarget(link) != real) {
            ::unlink(link.c_str());
            if (::symlink(real.c_str(), link.c_str()) != 0)
                return std::string();
        }
        ::setenv("WXPREFIX", root.c_str(), 1);
        return root;
    }();
    return prefix;
}

}  // namespace platform::html
