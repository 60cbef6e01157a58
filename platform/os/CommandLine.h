// Splitting a single command-line text into program arguments.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::os {

// Splits a command line the way programs of the Windows C runtime split their
// arguments:
//  - arguments are separated by blanks and tabs outside double quotes;
//  - 2n backslashes before a quote give n backslashes and the quote groups,
//    2n+1 give n backslashes and a literal quote, backslashes before anything
//    else stay as they are, and "" inside a quoted stretch gives one literal
//    quote;
//  - unlike Windows, the first argument (the program) follows the same rules:
//    file names here may hold quotes, which the Windows program rule (quotes
//    only group, backslashes plain) could never pass;
//  - "" alone gives an empty argument.
// No shell is involved: nothing else is special.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

}  // namespace platform::os
