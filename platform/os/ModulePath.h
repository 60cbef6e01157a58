// The file path of a loaded module (the program or a shared library).
#pragma once

#include <string>

namespace platform::os {

// Identifies a loaded module: null for the program's own executable file,
// otherwise the address of any function or object inside the module.
using ModuleHandle = const void*;

// The absolute file path of the module; the empty text when it cannot be told.
std::string GetModuleFilePath(ModuleHandle module);

}  // namespace platform::os
