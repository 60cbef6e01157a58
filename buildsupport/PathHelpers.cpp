/*
 * GetFileName resolves the path to its lexical full form, while GetFileFolder keeps the path as
 * written. For "a/b/..", ChangeFileExt with ".x" therefore joins "a/b/" with the resolved name "a"
 * and gives "a/b/a.x".
 */
#include "buildsupport/PathHelpers.h"

#include <algorithm>

#include "platform/os/FullPath.h"

namespace {

std::string WithoutQuotes(const std::string& path)
{
    return ReplaceAll(ReplaceAll(path, "\"", ""), "'", "");
}

std::string TrimTrailing(std::string text, char separator)
{
    // For a text made only of separators, find_last_not_of gives npos and the text stays whole, so
    // "///" stays "///".
    std::size_t last = text.find_last_not_of(separator);
    if (last != std::string::npos)
        text.erase(last + 1);
    return text;
}

}  // namespace

std::string ReplaceAll(const std::string& text, const std::string& find, const std::string& replacement)
{
    std::string result = text;
    if (find.empty())
        return result;
    std::size_t position = 0;
    while ((position = result.find(find, position)) != std::string::npos) {
        result.replace(position, find.size(), replacement);
        // Moving past the inserted text keeps a replacement that contains find, such as "a" by
        // "aa", from being matched again and looping forever.
        position += replacement.size();
    }
    return result;
}

std::string GetFileName(const std::string& path)
{
    std::string cleaned = WithoutQuotes(path);
    if (cleaned.empty() || cleaned.size() >= kMaxPathLength)
        return {};
    std::replace(cleaned.begin(), cleaned.end(), '\\', '/');
    std::optional<std::string> full = platform::os::LexicalFullPath(cleaned);
    if (!full || full->size() >= kMaxPathLength)
        return {};
    // With no slash, npos + 1 wraps to 0 and the whole form is returned; a form ending in '/'
    // gives the empty text.
    return full->substr(full->rfind('/') + 1);
}

std::string GetFileNameWithoutExt(const std::string& path)
{
    std::string name = GetFileName(path);
    // Only the last dot counts, so "a.tar.gz" gives "a.tar", and ".profile" becomes the empty
    // text.
    std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string GetFileFolder(const std::string& path)
{
    std::string cleaned = WithoutQuotes(path);
    std::size_t separator = cleaned.find_last_of("/\\");
    if (separator == std::string::npos)
        return {};
    return cleaned.substr(0, separator + 1);
}

std::string ChangeFileExt(const std::string& path, const std::string& newExt)
{
    return GetFileFolder(path) + GetFileNameWithoutExt(path) + newExt;
}

std::string TrimTrailingSeparators(const std::string& path)
{
    return TrimTrailing(TrimTrailing(path, '\\'), '/');
}
