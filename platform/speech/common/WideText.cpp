/*
 * Converts between UTF-8 and UTF-16 by first asking the code-page functions for the needed size,
 * then converting into a string of exactly that size. It also copies text into task memory.
 */
#include "platform/speech/common/WideText.h"

#include <cstring>
#include <vector>

#include "platform/speech/com/TaskMemory.h"

namespace platform::speech {

std::string ToUtf8(std::u16string_view text)
{
    // Empty input returns at once, because the size query reports 0 both for empty text and for
    // failure.
    if (text.empty())
        return {};
    const int units = static_cast<int>(text.size());
    // An explicit length leaves out the terminator, so the size counts only the text's own bytes.
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), units, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), units, out.data(), bytes, nullptr, nullptr);
    return out;
}

std::string ToUtf8(const WCHAR* text)
{
    return text == nullptr ? std::string() : ToUtf8(std::u16string_view(text));
}

std::u16string ToWide(std::string_view text)
{
    if (text.empty())
        return {};
    const int bytes = static_cast<int>(text.size());
    const int units = MultiByteToWideChar(CP_UTF8, 0, text.data(), bytes, nullptr, 0);
    std::u16string out(static_cast<std::size_t>(units), u'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), bytes, out.data(), units);
    return out;
}

WCHAR* TaskMemCopy(std::u16string_view text)
{
    // One unit more for the terminator; the caller frees the copy with CoTaskMemFree.
    auto* copy = static_cast<WCHAR*>(CoTaskMemAlloc((text.size() + 1) * sizeof(WCHAR)));
    if (copy == nullptr)
        return nullptr;
    if (!text.empty())
        std::memcpy(copy, text.data(), text.size() * sizeof(WCHAR));
    copy[text.size()] = 0;
    return copy;
}

bool EqualsIgnoringCase(std::u16string_view a, std::u16string_view b)
{
    if (a.size() != b.size())
        return false;
    // Only A to Z are folded; all other characters compare exactly.
    auto lower = [](char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

}  // namespace platform::speech
