#include "tests/parlo/synth/PhonemeRecorder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace parlo::test {
namespace {

struct TranslationCase {
    const char* name;
    std::string text;
    std::string phonemes;  // in table notation; compared code by code
};

class Translation : public ::testing::TestWithParam<TranslationCase> {};

TEST_P(Translation, GivesTheExpectedPhonemeCodes)
{
    EXPECT_EQ(Translate(GetParam().text), Codes(GetParam().phonemes)) << "text: " << GetParam().text;
}

const TranslationCase WordCases[] = {
    {"Empty", "", ""},
    {"LoneIIsSpelled", "I", "AY P4"},
    {"LoneAIsSpelled", "a", "EY P4"},
    {"WordEndsInAPause", "CAT", "kAEt P4P3"},
    {"LowerCaseReadsAsUpper", "cat", "kAEt P4P3"},
    {"SilentHAfterT", "SMITH", "smIHTH P4P3"},
    {"DoctorTitleSwallowsFullStop", "Dr. Smith", "dAAktER P4P3 smIHTH P4P3"},
    {"MisterTitle", "Mr.", "mIHstER P4P3"},
    {"MissusTitle", "Mrs.", "mIHsAHs P4P3"},
    {"PhdIsSpelledAndSwallowsFullStop", "PhD.", "pIY P4 EYtCH P4 dIY P4"},
    {"OtherWordKeepsItsFullStop", "etc.", "EHtk P4P3 P5P5P4"},
    {"WordRunIntoDigitsIsSpelled", "MP3", "EHm P4 pIY P4 THrIY"},
    {"HyphenBetweenWordsIsSilent", "well-known", "wEHl P4P3 nOWn P4P3"},
    {"FreeStandingHyphenPauses", "well - known", "wEHl P4P3 P4 nOWn P4P3"},
    {"PauseRunGivesItsFirstPause", "Hello!?!", "hEHlOW P4P3 P5P5P4"},
    {"CommaPause", "a,b", "EY P4 P5 bIY P4"},
    {"ApostropheInsideAWord", "don't", "dOWnt P4P3"},
    {"PossessiveAfterVoicedConsonant", "John's", "jAAn z P4P3"},
    {"WhiteSpaceIsSilent", "a\tb\nc\r\n", "EY P4 bIY P4 sIY P4"},
    {"NumberSignIsSpelled", "#", "nUWmbER sAYn P4"},
    {"HighByteSpelledByLowSevenBits", "\xC1", "EY P4"},
    {"DollarWithoutDigitIsSpelled", "$x", "dAAlER sAYn P4 EHks P4"},
    {"EotNameRunsIntoItsPause", "\x04", "EHnd AXv trAEnsmIHSHAXn P4"},
};

INSTANTIATE_TEST_SUITE_P(Words, Translation, ::testing::ValuesIn(WordCases),
                         [](const auto& info) { return std::string(info.param.name); });

std::string Repeat(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

std::vector<std::string> SplitCodes(const std::string& codes)
{
    std::vector<std::string> split;
    for (std::size_t at = 0; at < codes.size();) {
        const std::size_t blank = codes.find(' ', at);
        split.push_back(codes.substr(at, blank - at));
        at = blank == std::string::npos ? codes.size() : blank + 1;
    }
    return split;
}

// Empty when two code strings are equal; else their lengths in codes and the first
// code that differs, so that a failure on thousands of codes reads at a glance.
std::string Difference(const std::string& have, const std::string& want)
{
    const auto a = SplitCodes(have), b = SplitCodes(want);
    if (a == b)
        return "";
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    auto at = [i](const std::vector<std::string>& codes) { return i < codes.size() ? codes[i] : "(end)"; };
    return std::to_string(a.size()) + " codes where " + std::to_string(b.size()) + " were wanted; code " +
           std::to_string(i) + " is " + at(a) + " where " + at(b) + " was wanted";
}

// Words longer than the buffer are translated in pieces of 1022 letters.
TEST(LongWords, AreTranslatedInPiecesOfTheBufferSize)
{
    // The filler is Z, whose one rule makes each Z the phoneme z; a lone Z is spelled.
    ASSERT_EQ(Translate("ZZZ"), "z z z P4 P3 ") << "the filler's rule has changed";
    ASSERT_EQ(Translate("Z"), "z IY P4 ") << "the filler's spelled name has changed";
    auto word = [](int letters) { return Translate(std::string(letters, 'Z')); };
    const std::string fullPiece = Repeat("z ", 1022) + "P4 P3 ";
    EXPECT_EQ(Difference(word(1021), Repeat("z ", 1021) + "P4 P3 "), "");
    // The empty remainder of an exactly full buffer gives a second word pause.
    EXPECT_EQ(Difference(word(1022), fullPiece + "P4 P3 "), "");
    // A remainder of one letter is spelled.
    EXPECT_EQ(Difference(word(1023), fullPiece + "z IY P4 "), "");
    EXPECT_EQ(Difference(word(1030), fullPiece + Repeat("z ", 8) + "P4 P3 "), "");
    EXPECT_EQ(Difference(word(2044), fullPiece + fullPiece + "P4 P3 "), "");
}

TEST(TextEnd, IsNeverReadPast)
{
    // Each reader stops at the terminating zero, also in the middle of its look-ahead.
    const char* endings[] = {"4t", "$1.", "$1.5", "1.", "Dr", "x-", "'", "''s"};
    for (const char* text : endings) {
        const std::string inHeap(text);  // heap copy: a read past its end is caught by the sanitizer
        Translate(inHeap);
    }
    EXPECT_EQ(Translate("4t"), Codes("fOWr tIY P4"));
}

}  // namespace
}  // namespace parlo::test
