/*
 * Checks how numbers in text are spoken by comparing the phoneme codes a translation gives with
 * expected phoneme strings. Three parameterised suites feed cardinals, ordinals and money amounts
 * through Translate. Both sides are normalised by Codes, so expectations can be written compactly.
 * The last two tests call CardinalToPhonemes and OrdinalToPhonemes directly through Recorded,
 * which covers negative values that text input only reaches by wrapping.
 */
#include "tests/parlo/synth/PhonemeRecorder.h"

#include "Parlo/translator/NumberSpeech.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace parlo::test {
namespace {

// name becomes the suffix of the test name through CaseName. GoogleTest needs it to be unique
// within a suite and made only of letters, digits and underscores.
struct NumberCase {
    const char* name;
    std::string text;
    std::string phonemes;
};

class NumberReading : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberReading, SpeaksTheExpectedWords)
{
    // Translate already gives blank-separated codes, and Codes brings the compact expectation into
    // the same form, so the two strings compare code by code.
    EXPECT_EQ(Translate(GetParam().text), Codes(GetParam().phonemes)) << "text: " << GetParam().text;
}

// Digit strings wrap modulo 2^32 into a signed 32-bit value. 4294967296 becomes 0, 4294967295
// becomes −1, and 2147483648 becomes INT32_MIN, which is read as minus infinity. The word for
// "and" follows thousand, million or billion before a remainder under 100 (1005, 1000001), but
// never follows hundred (101).
const NumberCase CardinalCases[] = {
    {"Zero", "0", "zIHrOW"},
    {"Seven", "7", "sEHvAXn"},
    {"HundredWithoutAnd", "101", "wAHn hAHndrEHd wAHn"},
    {"ThousandAndUnits", "1005", "wAHn THAWzAEnd AEnd fAYv"},
    {"ThousandAndTens", "1050", "wAHn THAWzAEnd AEnd fIHftIY"},
    {"ElevenHundred", "1100", "IYlEHvAXn hAHndrEHd"},
    {"NineteenHundredNinetyNine", "1999", "nAYntIYn hAHndrEHd nAYntIY nAYn"},
    {"TwoThousand", "2000", "tUW THAWzAEnd"},
    {"MillionAndOne", "1000001", "wAHn mIHlIYAXn AEnd wAHn"},
    {"MillionFifteenHundred", "1001500", "wAHn mIHlIYAXn fIHftIYn hAHndrEHd"},
    {"LargestValue", "2147483647",
     "tUW bIHlIYAXn wAHn hAHndrEHd fAOrtIY sEHvAXn mIHlIYAXn fOWr hAHndrEHd EYtIY THrIY THAWzAEnd "
     "sIHks hAHndrEHd fAOrtIY sEHvAXn"},
    {"WrapsToMostNegative", "2147483648", "mAYnAHs IHnfIHnIHtIY"},
    {"WrapsToZero", "4294967296", "zIHrOW"},
    {"WrapsPastZero", "4294967297", "wAHn"},
    {"WrapsToNegative", "4294967295", "mAYnAHs wAHn"},
    {"LeadingZeros", "007", "sEHvAXn"},
    {"DecimalDigitsAreSpelled", "3.14", "THrIY pOYnt wAHn P4 fOWr P4"},
    {"FullStopAfterNumberPauses", "3.", "THrIY P5P5P4"},
    {"LettersAfterNumberAreSpelled", "10km", "tEHn kEY P4 EHm P4"},
    {"CommaOutsideMoneyPauses", "1,000", "wAHn P5 zIHrOW"},
};

// An ordinal suffix is expected to be read only when it matches the ordinal of the last digit,
// with letters of either case. In that case the number's last word takes its ordinal form. A
// mismatched th after 11 or 12 is spelled letter by letter, while st, nd or rd after 11, 12 or 13
// gives the th form. A letter or digit straight after the suffix makes it spelled.
const NumberCase OrdinalCases[] = {
    {"First", "1st", "fERst"},
    {"Second", "2nd", "sEHkAHnd"},
    {"Third", "3rd", "THERd"},
    {"Fourth", "4th", "fOWrTH"},
    {"TwentyFirst", "21st", "twEHntIY fERst"},
    {"TwentySecond", "22nd", "twEHntIY sEHkAHnd"},
    {"Twentieth", "20th", "twEHntIYEHTH"},
    {"Hundredth", "100th", "wAHn hAHndrEHdTH"},
    {"HundredFirst", "101st", "wAHn hAHndrEHd fERst"},
    {"Thousandth", "1000th", "wAHn THAWzAEndTH"},
    {"ThousandAndFirst", "1001st", "wAHn THAWzAEnd AEnd fERst"},
    {"TwoMillionth", "2000000th", "tUW mIHlIYAXnTH"},
    {"UpperCaseSuffix", "5TH", "fIHfTH"},
    {"EleventhNeedsTheSuffixOfItsLastDigit", "11th", "IYlEHvAXn tIY P4 EYtCH P4"},
    {"TwelfthLikewise", "12th", "twEHlv tIY P4 EYtCH P4"},
    {"ElevenSt", "11st", "IYlEHvEHnTH"},
    {"TwelveNd", "12nd", "twEHlvTH"},
    {"ThirteenRd", "13rd", "THERtIYnTH"},
    {"SuffixFollowedByLetter", "4ths", "fOWr tIY P4 EYtCH P4 EHz P4"},
    {"SuffixFollowedByDigit", "4th5", "fOWr tIY P4 EYtCH P4 fAYv"},
    {"SuffixBeforeFullStop", "4th.", "fOWrTH P5P5P4"},
};

// Commas anywhere in an amount are skipped, so "$1,0,0," reads as one hundred. Exactly two
// decimals are read as cents, and 00 cents is omitted. Any other count of decimals is spelled as
// digits before the dollar word. Only an amount of 1 takes the singular dollar word, and 0 takes
// the plural.
const NumberCase MoneyCases[] = {
    {"OneDollar", "$1", "wAHn dAAlER"},
    {"CommasAreSkipped", "$1,000", "wAHn THAWzAEnd dAAlAArz"},
    {"CommasAnywhere", "$1,0,0,", "wAHn hAHndrEHd dAAlAArz"},
    {"NoCents", "$5.00", "fAYv dAAlAArz"},
    {"OneCent", "$0.01", "zIHrOW dAAlAArz AAnd wAHn sEHnt"},
    {"FiftyCents", "$2.50", "tUW dAAlAArz AAnd fIHftIY sEHnts"},
    {"OneDollarAndCents", "$1.25", "wAHn dAAlER AAnd twEHntIY fAYv sEHnts"},
    {"OneDecimal", "$1.5", "wAHn pOYnt fAYv P4 dAAlAArz"},
    {"ThreeDecimals", "$1.505", "wAHn pOYnt fAYv P4 zIHrOW P4 fAYv P4 dAAlAArz"},
    {"FullStopAfterAmount", "$3.", "THrIY dAAlAArz P5P5P4"},
    {"AmountWraps", "$4294967296", "zIHrOW dAAlAArz"},
};

// Gives each instantiated case the name from its NumberCase, instead of an index.
auto CaseName = [](const auto& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(Cardinals, NumberReading, ::testing::ValuesIn(CardinalCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Ordinals, NumberReading, ::testing::ValuesIn(OrdinalCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Money, NumberReading, ::testing::ValuesIn(MoneyCases), CaseName);

// Cardinals and ordinals have different minus prefixes. INT32_MIN is spoken as infinity, since its
// magnitude cannot be held in an int32.
TEST(NegativeNumbers, HaveTheirOwnPrefixesAndTheMostNegativeIsInfinity)
{
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(Recorded([](Translation& t) { CardinalToPhonemes(t, -5); }), Codes("mAYnAHs fAYv"));
    EXPECT_EQ(Recorded([](Translation& t) { OrdinalToPhonemes(t, -5); }), Codes("mAHnAXs fIHfTH"));
    EXPECT_EQ(Recorded([](Translation& t) { CardinalToPhonemes(t, lowest); }), Codes("mAYnAHs IHnfIHnIHtIY"));
    EXPECT_EQ(Recorded([](Translation& t) { OrdinalToPhonemes(t, lowest); }), Codes("mAHnAXs IHnfIHnIHtIY"));
    // −1294967296 is 3000000000 wrapped by 2^32. Its magnitude 1294967296 is read in full, with
    // the ordinal ending on the last word.
    EXPECT_EQ(Recorded([](Translation& t) { OrdinalToPhonemes(t, -1294967296); }),
              Codes("mAHnAXs wAHn bIHlIYAXn tUW hAHndrEHd nAYntIY fOWr mIHlIYAXn nAYn hAHndrEHd sIHkstIY "
                    "sEHvAXn THAWzAEnd tUW hAHndrEHd nAYntIY sIHksTH"));
}

// 2000000000 has no remainder, so the ordinal form goes on the billion word itself. 1000000099
// shows the same "and" rule after billion as after million.
TEST(Billions, EndInTheOrdinalScaleWordWhenNothingRemains)
{
    EXPECT_EQ(Recorded([](Translation& t) { OrdinalToPhonemes(t, 2000000000); }), Codes("tUW bIHlIYAXnTH"));
    EXPECT_EQ(Recorded([](Translation& t) { CardinalToPhonemes(t, 1000000099); }),
              Codes("wAHn bIHlIYAXn AEnd nAYntIY nAYn"));
}

}  // namespace
}  // namespace parlo::test
