#include "platform/shell/FileUri.h"

#include <cctype>

namespace platform::shell {

namespace {

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    // A result of -1 marks a character that is not a hex digit, so the caller keeps the '%'
    // unchanged.
    const int lower = std::tolower(static_cast<unsigned char>(c));
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

bool StartsWithNoCase(const std::string& text, const std::string& start)
{
    if (text.size() < start.size())
        return false;
    for (size_t i = 0; i < start.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != start[i])
            return false;
    return true;
}

}  // namespace

std::string PathFromFileUri(const std::string& text)
{
    const std::string scheme = "file://";
    if (!StartsWithNoCase(text, scheme))
        return text;
    const size_t pathStart = text.find('/', scheme.size());
    if (pathStart == std::string::npos)
        return text;
    const std::string host = text.substr(scheme.size(), pathStart - scheme.size());
    if (!host.empty() && !(host.size() == 9 && StartsWithNoCase(host, "localhost")))
        return text;  // another machine's file
    std::string path;
    for (size_t i = pathStart; i < text.size(); ++i) {
        if (text[i] == '?' || text[i] == '#')
            break;
        int high = -1, low = -1;
        // The condition i + 2 < text.size() requires both digits to be present; "%41" gives 4*16+1
        // = 65, the byte 'A'.
        if (text[i] == '%' && i + 2 < text.size() && (high = HexValue(text[i + 1])) >= 0 &&
            (low = HexValue(text[i + 2])) >= 0) {
            path += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            path += text[i];
        }
    }
    return path;
}

}  // namespace platform::shell
