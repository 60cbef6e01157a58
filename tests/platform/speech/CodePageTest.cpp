/*
 * Checks the UTF-8 conversions that MultiByteToWideChar and WideCharToMultiByte perform for
 * CP_ACP. The parameterised round trip turns each narrow text into UTF-16 and back, with the
 * terminator counted both ways. The single tests cover malformed input, which becomes replacement
 * characters unless MB_ERR_INVALID_CHARS asks for failure. They also cover lone surrogates going
 * narrow through ToUtf8, buffer sizing, and a code page that is refused.
 */
#include "platform/speech/com/CodePage.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/speech/common/WideText.h"

namespace platform::speech::test {

namespace {

// narrow and wide hold the same text in the two encodings, without terminators; name labels the
// instantiation.
struct Conversion {
    const char* name;
    std::string narrow;
    std::u16string wide;
};

class CodePageRoundTrip : public testing::TestWithParam<Conversion> {};

TEST_P(CodePageRoundTrip, ConvertsBothWaysWithTheTerminator)
{
    const auto& c = GetParam();
    WCHAR wide[64];
    // A length of -1 means the input runs to its terminator, and the returned count includes it:
    // "Name=Anna" gives 9 units plus 1, so 10.
    const int units = MultiByteToWideChar(CP_ACP, 0, c.narrow.c_str(), -1, wide, 64);
    ASSERT_EQ(units, static_cast<int>(c.wide.size() + 1));
    EXPECT_EQ(std::u16string(wide), c.wide);

    char narrow[64];
    // The narrow count is in bytes, so a character that takes several bytes adds several to the
    // total.
    const int bytes = WideCharToMultiByte(CP_ACP, 0, c.wide.c_str(), -1, narrow, 64, nullptr, nullptr);
    ASSERT_EQ(bytes, static_cast<int>(c.narrow.size() + 1));
    EXPECT_EQ(std::string(narrow), c.narrow);
}

INSTANTIATE_TEST_SUITE_P(Texts, CodePageRoundTrip,
                         testing::Values(Conversion{"empty", "", u""}, Conversion{"ascii", "Name=Anna", u"Name=Anna"},
                                         Conversion{"twoBytes", "caf\xC3\xA9", u"caf\u00e9"},
                                         Conversion{"threeBytes",
                                                    "\xE2\x82\xAC"
                                                    "5",
                                                    u"\u20ac5"},
                                         Conversion{"surrogatePair", "\xF0\x9F\x8E\xB5", u"\U0001F3B5"}),
                         [](const auto& info) { return info.param.name; });

TEST(CodePage, MalformedBytesBecomeReplacementCharacters)
{
    const struct {
        const char* bytes;
        std::u16string expected;
    } cases[] = {
        {"a\xFF"
         "b",
         u"a\uFFFDb"},                            // never a lead byte
        {"\xC3", u"\uFFFD"},                      // cut short
        {"\xC0\xAF", u"\uFFFD\uFFFD"},            // overlong form of '/'
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // an encoded surrogate
    };
    // Each case only needs a count above zero; the whole converted string is then compared up to
    // its terminator.
    for (const auto& c : cases) {
        WCHAR wide[16];
        ASSERT_GT(MultiByteToWideChar(CP_ACP, 0, c.bytes, -1, wide, 16), 0) << c.bytes;
        EXPECT_EQ(std::u16string(wide), c.expected);
    }
}

TEST(CodePage, MalformedBytesFailWhenAskedTo)
{
    WCHAR wide[16];
    // With the flag, a sequence that is not valid UTF-8 fails the whole call with 0 instead of
    // being substituted.
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, "caf\xE9", -1, wide, 16), 0);
    // These three bytes form a valid sequence and give one unit; with the space, 'o', 'k' and the
    // terminator that makes 5.
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, "\xEF\xBF\xBD ok", -1, wide, 16), 5);
}

TEST(CodePage, LoneSurrogateGoesNarrowAsReplacementCharacter)
{
    const WCHAR lone[] = {u'x', 0xD800, u'y', 0};
    // The unpaired unit is written as the replacement character's bytes between 'x' and 'y'; the
    // conversion does not fail.
    EXPECT_EQ(ToUtf8(lone), "x\xEF\xBF\xBDy");
}

TEST(CodePage, TooSmallABufferFailsAndSizeZeroAsksForTheSize)
{
    WCHAR wide[4];
    // "hello" needs 6 units with its terminator, so a 4-unit buffer makes the call fail with 0.
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "hello", -1, wide, 4), 0);
    // A null buffer with size 0 returns the count that is needed, terminator included.
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "hello", -1, nullptr, 0), 6);
    char narrow[3];
    // The character needs 3 bytes plus the terminator, 4 in all, one more than the buffer holds.
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"\u20ac", -1, narrow, 3, nullptr, nullptr), 0);
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"\u20ac", -1, nullptr, 0, nullptr, nullptr), 4);
}

TEST(CodePage, UnknownCodePageFails)
{
    WCHAR wide[8];
    // A page other than CP_ACP, here 1252, is rejected with 0 and is not converted.
    EXPECT_EQ(MultiByteToWideChar(1252, 0, "abc", -1, wide, 8), 0);
}

}  // namespace

}  // namespace platform::speech::test
