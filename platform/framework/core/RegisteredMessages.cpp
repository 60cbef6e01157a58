/*
 * Hands out registered message numbers: each new non-empty name gets 0xC000 plus the count of
 * names already known, and null or empty names get 0.
 */
#include "platform/framework/core/RegisteredMessages.h"

#include <map>
#include <string>

UINT RegisterWindowMessageA(LPCTSTR name)
{
    static std::map<std::string, UINT> numbers;
    if (!name || !*name)
        return 0;
    // numbers.size() is read before the insert, so the first name gets 0xC000 and the second
    // 0xC001. A name seen before is not inserted again and keeps its number.
    auto [position, added] = numbers.emplace(name, 0xC000 + static_cast<UINT>(numbers.size()));
    (void)added;
    return position->second;
}
