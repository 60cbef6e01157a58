/*
 * Finds text case-insensitively in UTF-8 documents when the sought text holds non-ASCII
 * characters. SearchesFolded picks this path; otherwise FindTextInRange hands the search to the
 * component's FindText unchanged. The folded path scans the document's contiguous buffer one byte
 * position at a time, forwards or backwards within the requested range. At each position it skips
 * starts that fall inside a multibyte character, then decodes text and sought characters side by
 * side, comparing them directly or after FoldCase. A whole-word flag further requires word
 * boundaries at both ends. A hit fills chrgText and returns its start; otherwise the result is -1.
 */
#include "Editor/views/FoldedSearch.h"

#include <cstring>

#include "platform/os/CaseFold.h"

namespace editor::views {

namespace {

struct Character {
    char32_t value;      // a byte that starts no valid sequence stands for itself, above every character
    std::size_t length;  // its bytes
};

// One character of UTF-8 text at text[0, length), length > 0.
Character Decode(const unsigned char* text, std::size_t length)
{
    const unsigned char lead = text[0];
    std::size_t size = 0;
    char32_t value = 0;
    if (lead < 0x80)
        return {lead, 1};
    // Leads 0x80 to 0xC1 and 0xF5 to 0xFF leave size 0 and count as invalid; for "é", C3 A9 gives
    // 0x03, then (0x03 << 6) | 0x29 = 0xE9.
    if (lead >= 0xC2 && lead <= 0xDF) {
        size = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        size = 4;
        value = lead & 0x07;
    }
    // A lead whose sequence runs past the end of the text is invalid too; an invalid byte is one
    // byte long, and the same invalid byte on both sides matches through the plain comparison.
    if (size == 0 || size > length)
        return {0x110000u + lead, 1};
    for (std::size_t i = 1; i < size; ++i) {
        if ((text[i] & 0xC0) != 0x80)
            return {0x110000u + lead, 1};
        value = (value << 6) | (text[i] & 0x3F);
    }
    return {value, size};
}

bool HasNonAscii(const char* text)
{
    for (; *text; ++text)
        if (static_cast<unsigned char>(*text) >= 0x80)
            return true;
    return false;
}

// The end of a folded match of needle at text[start], not beyond limit; -1 when none.
long MatchAt(const unsigned char* text, long start, long limit, const unsigned char* needle, std::size_t needleLength)
{
    long at = start;
    std::size_t used = 0;
    // Text and sought text each advance by their own character lengths, so a match can span a
    // different byte count than the sought text.
    while (used < needleLength) {
        // Running into the limit before the sought text is used up means no match, so a match
        // never extends past the range's upper end.
        if (at >= limit)
            return -1;
        const Character mine = Decode(text + at, static_cast<std::size_t>(limit - at));
        const Character wanted = Decode(needle + used, needleLength - used);
        if (mine.value != wanted.value && platform::os::FoldCase(mine.value) != platform::os::FoldCase(wanted.value))
            return -1;
        at += static_cast<long>(mine.length);
        used += wanted.length;
    }
    return at;
}

// Matches start on a character, never inside one.
bool InsideCharacter(const unsigned char* text, long length, long at)
{
    // Only a continuation byte (10xxxxxx) can lie inside a character; the loop walks back at most
    // three bytes to its lead.
    if ((text[at] & 0xC0) != 0x80)
        return false;
    for (long back = 1; back <= 3 && at - back >= 0; ++back) {
        if ((text[at - back] & 0xC0) == 0x80)
            continue;
        // In E2 82 AC, a position on AC finds the lead E2 two bytes back; it decodes to 3 bytes,
        // and 3 > 2, so the position is inside.
        return static_cast<long>(Decode(text + at - back, static_cast<std::size_t>(length - (at - back))).length) >
               back;
    }
    // With no lead within three bytes, a stray continuation byte counts as the start of its own
    // invalid character.
    return false;
}

bool IsWholeWord(CScintillaCtrl& control, long start, long end)
{
    // The match must begin at the start of a word and end at the end of one, as the component
    // finds them.
    return control.WordStartPosition(start, true) == start && control.WordEndPosition(end, true) == end;
}

}  // namespace

bool SearchesFolded(CScintillaCtrl& control, int searchFlags, const char* findText)
{
    // Case matching and regular expressions go to the component, as does plain ASCII text and any
    // code page other than UTF-8.
    return findText && !(searchFlags & (SCFIND_MATCHCASE | SCFIND_REGEXP)) && HasNonAscii(findText) &&
           control.GetCodePage() == SC_CP_UTF8;
}

long FindTextInRange(CScintillaCtrl& control, int searchFlags, Sci_TextToFind& find)
{
    if (!SearchesFolded(control, searchFlags, find.lpstrText))
        return static_cast<long>(control.FindText(searchFlags, find));

    const long length = static_cast<long>(control.GetLength());
    const auto* text = reinterpret_cast<const unsigned char*>(control.GetCharacterPointer());
    const auto* needle = reinterpret_cast<const unsigned char*>(find.lpstrText);
    const std::size_t needleLength = std::strlen(find.lpstrText);
    // Like the component's FINDTEXT, cpMin above cpMax searches backwards; low and high are the
    // range in ascending order.
    const bool backwards = find.chrg.cpMin > find.chrg.cpMax;
    long low = backwards ? find.chrg.cpMax : find.chrg.cpMin;
    long high = backwards ? find.chrg.cpMin : find.chrg.cpMax;
    if (low < 0)
        low = 0;
    // A negative upper end, or one past the document, is clamped to the document length.
    if (high < 0 || high > length)
        high = length;
    const bool wholeWord = (searchFlags & SCFIND_WHOLEWORD) != 0;
    auto tryAt = [&](long start) {
        if (InsideCharacter(text, length, start))
            return false;
        const long end = MatchAt(text, start, high, needle, needleLength);
        if (end < 0 || (wholeWord && !IsWholeWord(control, start, end)))
            return false;
        // chrgText is written only on success, so after -1 it keeps whatever the caller put there.
        find.chrgText.cpMin = start;
        find.chrgText.cpMax = end;
        return true;
    };
    // Checked before any call to tryAt, so an empty sought text or a missing buffer gives -1
    // without reading the text.
    if (!text || needleLength == 0)
        return -1;
    // Backwards returns the start nearest the upper end and forwards the one nearest the lower
    // end; in both cases the whole match must end by high.
    if (backwards) {
        for (long start = high - 1; start >= low; --start)
            if (tryAt(start))
                return start;
    } else {
        for (long start = low; start < high; ++start)
            if (tryAt(start))
                return start;
    }
    return -1;
}

}  // namespace editor::views
