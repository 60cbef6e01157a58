// The keyword list of the scripts' C++ lexer (keyword set 0).
#pragma once

namespace editor::views {

extern const char* const CppKeywords;

}  // namespace editor::views
