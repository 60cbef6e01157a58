// Splitting a single command-line text into program arguments.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::os {

// Splits a command line the way programs of the Windows C runtime split theirs:
//  - arguments are separated by blanks and tabs outside double quotes;
//  - the first argument (the program) ends at the first blank or tab outside
//    quotes; quotes in it only group, and backslashes are ordinary characters;
//  - in later arguments 2n backslashes before a quote give n backslashes and
//    the quote groups, 2n+1 give n backslashes and a literal quote, backslashes
//    before anything else stay as they are, and "" inside a quoted stretch
//    gives one literal quote;
//  - "" alone gives an empty argument.
// No shell is involved: nothing else is special.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

}  // namespace platform::os
