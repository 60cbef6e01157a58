// The program's command line as the system gave it: bytes in whatever
// encoding their names have. The toolkit converts its argv to characters
// and drops what does not convert; it is given an argv it can convert.
#pragma once

#include <string>
#include <vector>

#include <wx/string.h>

namespace platform::app {

// Keeps argv's bytes and gives the argv for the toolkit's start: every
// argument that is not plain ASCII stands in as a placeholder of its place
// (so the toolkit still takes its own options from the rest); the program's
// own path stands in as its name.
std::vector<char*> ToolkitArguments(int argc, char** argv);

// The bytes of an argument of the toolkit's argv: what a placeholder
// stands for, or the argument itself.
std::string ArgumentBytes(const wxString& argument);

}  // namespace platform::app
