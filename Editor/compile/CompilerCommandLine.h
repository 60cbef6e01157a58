// The command line that starts the outside compiler on a script work file.
#pragma once

#include <string>

namespace editor::compile {

// One argument in double quotes, as the program runner splits command lines
// (the Windows rules): a quote inside the text, and the backslashes before
// it, are escaped, so a folder name can never split or extend the argument.
std::string QuoteCommandLineArgument(const std::string& argument);

// "<program folder>Compiler.exe" "<script path>"
std::string CompilerCommandLine(const std::string& programFolder, const std::string& scriptPath);

}  // namespace editor::compile
