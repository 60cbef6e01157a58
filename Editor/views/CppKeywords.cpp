#include "Editor/views/CppKeywords.h"

namespace editor::views {

// 75 words, single blanks, one blank after the last word.
const char* const CppKeywords =
    "and and_eq asm auto bitand bitor bool break case catch char class compl const const_cast continue default "
    "delete do double dynamic_cast else enum explicit export extern false float for friend goto if inline int long "
    "mutable namespace new not not_eq operator or or_eq private protected public register reinterpret_cast return "
    "short signed sizeof static static_cast string struct switch template this throw true try typedef typeid "
    "typename union unsigned using virtual void volatile wchar_t while xor xor_eq ";

}  // namespace editor::views
