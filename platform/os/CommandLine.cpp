#include "platform/os/CommandLine.h"

namespace platform::os {
namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string TakeArgument(std::string_view line, std::size_t& i)
{
    std::string arg;
    bool quoted = false;
    while (i < line.size()) {
        std::size_t backslashes = 0;
        while (i < line.size() && line[i] == '\\') {
            ++backslashes;
            ++i;
        }
        if (i < line.size() && line[i] == '"') {
            arg.append(backslashes / 2, '\\');
            if (backslashes % 2 == 1) {
                arg += '"';
                ++i;
            } else if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                arg += '"';  // "" inside quotes: a literal quote, still quoted
                i += 2;
            } else {
                quoted = !quoted;
                ++i;
            }
            continue;
        }
        arg.append(backslashes, '\\');
        if (i >= line.size() || (IsBlank(line[i]) && !quoted))
            break;
        arg += line[i++];
    }
    return arg;
}

void SkipBlanks(std::string_view line, std::size_t& i)
{
    while (i < line.size() && IsBlank(line[i]))
        ++i;
}

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view commandLine)
{
    std::vector<std::string> args;
    std::size_t i = 0;
    SkipBlanks(commandLine, i);
    if (i >= commandLine.size())
        return args;
    // The program token follows the argument rules too: with the Windows
    // rule (backslashes plain) no quote could ever be part of it, and a
    // folder name with one would split the program path.
    args.push_back(TakeArgument(commandLine, i));
    for (;;) {
        SkipBlanks(commandLine, i);
        if (i >= commandLine.size())
            break;
        args.push_back(TakeArgument(commandLine, i));
    }
    return args;
}

}  // namespace platform::os
