// Frees the heap texts of a call on its way out: each pointer in order, up to the
// first null one.
#pragma once
#include <initializer_list>

namespace parlo {

bool FreeAllAndFail(std::initializer_list<char*> texts);
bool FreeAllAndSucceed(std::initializer_list<char*> texts);

}  // namespace parlo
