/*
 * Provides Windows-style conversions between UTF-8 and UTF-16, treating the ANSI code page the
 * same as UTF-8. MultiByteToWideChar decodes code points and writes surrogate pairs;
 * WideCharToMultiByte joins pairs and encodes them. Both answer a target size of zero with the
 * number of units needed, and both return 0 when the target is too small.
 */
#include "platform/speech/com/CodePage.h"

#include <cstring>
#include <vector>

namespace platform::speech {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool KnownCodePage(unsigned codePage)
{
    // CP_ACP is converted as UTF-8 as well.
    return codePage == CP_ACP || codePage == CP_UTF8;
}

// Decodes one UTF-8 sequence at text[i], advancing i; malformed bytes give U+FFFD one byte at a time.
char32_t DecodeUtf8(const unsigned char* text, std::size_t length, std::size_t& i)
{
    const unsigned char lead = text[i++];
    if (lead < 0x80)
        return lead;
    int extra;
    char32_t value;
    char32_t minimum;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, value = lead & 0x07, minimum = 0x10000;
    } else {
        // Continuation bytes 0x80–0xBF and lead bytes 0xF8 and above cannot start a sequence.
        return kReplacement;
    }
    std::size_t j = i;
    for (int k = 0; k < extra; ++k, ++j) {
        // On a bad continuation byte, i stays just past the lead byte, so the following byte is
        // decoded afresh.
        if (j >= length || (text[j] & 0xC0) != 0x80)
            return kReplacement;
        value = (value << 6) | (text[j] & 0x3F);
    }
    // Overlong forms, values past U+10FFFF and surrogate halves are refused; for example, C0 80
    // decodes to 0, which is below the minimum 0x80.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return kReplacement;
    i = j;
    return value;
}

void AppendUtf16(std::vector<WCHAR>& out, char32_t c)
{
    if (c >= 0x10000) {
        c -= 0x10000;
        // For example, U+1F600 minus 0x10000 is 0xF600, which gives 0xD83D and then 0xDE00.
        out.push_back(static_cast<WCHAR>(0xD800 + (c >> 10)));
        out.push_back(static_cast<WCHAR>(0xDC00 + (c & 0x3FF)));
    } else {
        out.push_back(static_cast<WCHAR>(c));
    }
}

void AppendUtf8(std::vector<char>& out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

template <class Unit>
int CopyOut(const std::vector<Unit>& converted, Unit* target, int targetUnits)
{
    const int needed = static_cast<int>(converted.size());
    // A target size of zero asks only for the size, and target may be null in that case.
    if (targetUnits == 0)
        return needed;
    // Nothing is written when the target is too small.
    if (target == nullptr || targetUnits < needed)
        return 0;
    std::memcpy(target, converted.data(), converted.size() * sizeof(Unit));
    return needed;
}

}  // namespace

std::size_t WideLength(const WCHAR* text)
{
    std::size_t n = 0;
    // text must be NUL-terminated.
    while (text[n] != 0)
        ++n;
    return n;
}

int MultiByteToWideChar(unsigned codePage, DWORD flags, const char* source, int sourceBytes, WCHAR* target,
                        int targetUnits)
{
    // Zero source bytes gives 0, the same as a failure.
    if (!KnownCodePage(codePage) || source == nullptr || sourceBytes == 0 || sourceBytes < -1 || targetUnits < 0)
        return 0;
    // A size of -1 means NUL-terminated input and counts the NUL, so the output includes a
    // terminator.
    const std::size_t length = sourceBytes == -1 ? std::strlen(source) + 1 : static_cast<std::size_t>(sourceBytes);
    const auto* bytes = reinterpret_cast<const unsigned char*>(source);
    std::vector<WCHAR> converted;
    converted.reserve(length);
    for (std::size_t i = 0; i < length;) {
        // at marks the start of the sequence, so the check below can see how many bytes it used.
        const std::size_t at = i;
        const char32_t c = DecodeUtf8(bytes, length, i);
        // U+FFFD written out as such is text; one made for a bad byte is not
        const bool malformed = c == kReplacement && !(i - at == 3 && bytes[at] == 0xEF && bytes[at + 1] == 0xBF);
        // Without MB_ERR_INVALID_CHARS, each bad byte becomes one U+FFFD.
        if (malformed && (flags & MB_ERR_INVALID_CHARS))
            return 0;
        AppendUtf16(converted, c);
    }
    return CopyOut(converted, target, targetUnits);
}

int WideCharToMultiByte(unsigned codePage, DWORD, const WCHAR* source, int sourceUnits, char* target, int targetBytes,
                        const char*, BOOL* usedDefault)
{
    // The flags and the default character are ignored, and usedDefault is only ever cleared,
    // because no character is replaced by a default.
    if (usedDefault != nullptr)
        *usedDefault = 0;
    if (!KnownCodePage(codePage) || source == nullptr || sourceUnits == 0 || sourceUnits < -1 || targetBytes < 0)
        return 0;
    const std::size_t length = sourceUnits == -1 ? WideLength(source) + 1 : static_cast<std::size_t>(sourceUnits);
    std::vector<char> converted;
    // Three bytes per unit covers every case, since a surrogate pair of two units gives four
    // bytes.
    converted.reserve(length * 3);
    for (std::size_t i = 0; i < length; ++i) {
        char32_t c = source[i];
        // A high surrogate joins with a following low one: D83D DE00 gives U+1F600.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < length && source[i + 1] >= 0xDC00 && source[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (source[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            // An unpaired surrogate half becomes U+FFFD, which is encoded as EF BF BD.
            c = kReplacement;
        }
        AppendUtf8(converted, c);
    }
    return CopyOut(converted, target, targetBytes);
}

}  // namespace platform::speech
