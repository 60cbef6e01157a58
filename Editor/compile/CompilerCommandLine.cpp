/*
 * Builds the command line that runs Compiler.exe from the program folder on a script, quoting each
 * of its two arguments.
 */
#include "Editor/compile/CompilerCommandLine.h"

namespace editor::compile {

std::string QuoteCommandLineArgument(const std::string& argument)
{
    std::string quoted = "\"";
    size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        if (c == '"') {
            // A quote gets twice its preceding backslashes plus one. For example, x" becomes
            // "x\"", and x\" becomes "x\\\"".
            quoted.append(backslashes * 2 + 1, '\\');
        } else {
            quoted.append(backslashes, '\\');
        }
        backslashes = 0;
        quoted += c;
    }
    // Backslashes before the closing quote would escape it.
    quoted.append(backslashes * 2, '\\');
    quoted += '"';
    return quoted;
}

std::string CompilerCommandLine(const std::string& programFolder, const std::string& scriptPath)
{
    return QuoteCommandLineArgument(programFolder + "Compiler.exe") + " " + QuoteCommandLineArgument(scriptPath);
}

}  // namespace editor::compile
