/*
 * Frees a call's heap texts in order, stopping at the first null, then returns false or true to
 * the caller.
 */
#include "Parlo/speechapi/FreeAll.h"

namespace parlo {

namespace {
void FreeAll(std::initializer_list<char*> texts)
{
    for (char* text : texts) {
        if (text == nullptr)
            break;
        delete[] text;
    }
}
}  // namespace

bool FreeAllAndFail(std::initializer_list<char*> texts)
{
    FreeAll(texts);
    return false;
}

bool FreeAllAndSucceed(std::initializer_list<char*> texts)
{
    FreeAll(texts);
    return true;
}

}  // namespace parlo
