/*
 * Builds absolute paths from text alone. A relative path is put after its base, AppendComponents
 * pushes and pops components on a stack, and the result is joined back with single slashes. The
 * one-argument form takes its base from getcwd.
 */
#include "platform/os/FullPath.h"

#include <unistd.h>

#include <cstdlib>

#include <memory>
#include <vector>

namespace platform::os {
namespace {

void AppendComponents(std::string_view text, std::vector<std::string_view>& parts)
{
    std::size_t i = 0;
    // The <= also handles the text after the last slash. For "a/", the final empty part is read
    // and skipped.
    while (i <= text.size()) {
        std::size_t end = text.find('/', i);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view part = text.substr(i, end - i);
        // ".." pops the last component; on an empty stack it is dropped, so "/../x" gives "/x".
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        i = end + 1;
    }
}

}  // namespace

std::string LexicalFullPath(std::string_view path, std::string_view base)
{
    std::vector<std::string_view> parts;
    if (path.empty() || path.front() != '/')
        AppendComponents(base, parts);
    AppendComponents(path, parts);

    std::string full;
    for (std::string_view part : parts) {
        full += '/';
        full += part;
    }
    // For example, "a/b/" against "/home" gives "/home/a/b/". A path ending in ".." ends in '.',
    // so no slash is added. No components at all gives "/".
    bool trailingSlash = !path.empty() && path.back() == '/';
    if (full.empty() || trailingSlash)
        full += '/';
    return full;
}

std::optional<std::string> LexicalFullPath(std::string_view path)
{
    if (!path.empty() && path.front() == '/')
        return LexicalFullPath(path, "/");
    // getcwd with a null buffer allocates the text with malloc, so it is released with free.
    std::unique_ptr<char, decltype(&free)> cwd(getcwd(nullptr, 0), &free);
    if (!cwd)
        return std::nullopt;
    return LexicalFullPath(path, cwd.get());
}

}  // namespace platform::os
