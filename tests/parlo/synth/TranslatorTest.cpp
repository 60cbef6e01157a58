#include "tests/parlo/synth/PhonemeRecorder.h"

#include <gtest/gtest.h>
#include <string>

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

// Words longer than the buffer are translated in pieces of 1022 letters.
TEST(LongWords, AreTranslatedInPiecesOfTheBufferSize)
{
    const std::string fullPiece = Repeat("b ", 1022) + "P4 P3 ";
    EXPECT_EQ(Translate(std::string(1021, 'b')), Repeat("b ", 1021) + "P4 P3 ");
    // The empty remainder of an exactly full buffer gives a second word pause.
    EXPECT_EQ(Translate(std::string(1022, 'b')), fullPiece + "P4 P3 ");
    // A remainder of one letter is spelled.
    EXPECT_EQ(Translate(std::string(1023, 'b')), fullPiece + "b IY P4 ");
    EXPECT_EQ(Translate(std::string(1030, 'b')), fullPiece + Repeat("b ", 8) + "P4 P3 ");
    EXPECT_EQ(Translate(std::string(2044, 'b')), fullPiece + fullPiece + "P4 P3 ");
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
