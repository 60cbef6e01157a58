// The full form of a path, made by text alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::os {

// Completes a relative path against the current folder and resolves "." and
// ".." components and repeated slashes, without asking the file system about
// any component (the file need not exist, links are not followed). ".." at
// the root stays at the root. A trailing slash of the path is kept, unless
// the path ends in a "." or ".." component. The empty path gives the current
// folder. Gives nothing when the current folder cannot be read.
std::optional<std::string> LexicalFullPath(std::string_view path);

// The same against a given absolute folder instead of the current one.
std::string LexicalFullPath(std::string_view path, std::string_view base);

}  // namespace platform::os
