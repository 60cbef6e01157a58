// The keyword list of the scripts' C++ lexer (keyword set 0).
#pragma once

extern const char* const CppKeywords;
