/*
 * Checks the static tables that the translator reads. For the letter-rule lists, it pins their
 * rule counts, their closing entries, the bare-letter last rule of each list and the first
 * character of each match. Every phoneme string, whether in a rule, a character name or a number
 * word, must use only codes of PhonemeWaveTable. The character names and the ordering of the
 * phoneme table are checked as well.
 */
#include "Parlo/tables/CharacterNames.h"
#include "Parlo/tables/LetterRules.h"
#include "Parlo/tables/NumberWords.h"
#include "Parlo/tables/PhonemeWaveTable.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace parlo::test {
namespace {

// Counts rules up to the closing entry whose match is null. The closing entry is not counted, so
// indexing a list by its count reaches it.
int RuleCount(const LetterRule* list)
{
    int count = 0;
    while (list[count].match != nullptr)
        ++count;
    return count;
}

bool IsKnownCode(const std::string& code)
{
    // Scans up to the sentinel whose code is empty.
    for (const PhonemeWave* entry = PhonemeWaveTable; entry->code[0] != 0; ++entry)
        if (code == entry->code)
            return true;
    return false;
}

// Every code of a phoneme string must be in the phoneme table: a typing slip in
// the data would otherwise be dropped silently at run time.
std::vector<std::string> UnknownCodes(const char* phonemes)
{
    std::vector<std::string> unknown;
    for (const char* p = phonemes; *p != 0;) {
        if (*p == ' ') {
            ++p;
            continue;
        }
        // The p[1] check keeps an upper-case letter at the very end as a one-character code, so
        // the copy never reaches past the terminator. "dEHl " splits into d, EH, l.
        const std::size_t length = (*p >= 'A' && *p <= 'Z' && p[1] != 0) ? 2 : 1;
        const std::string code(p, length);
        if (!IsKnownCode(code))
            unknown.push_back(code);
        p += length;
    }
    return unknown;
}

// List 0 holds the non-letter rules, with a newline as its first match. List n holds the rules for
// letter 'A' + n − 1. The counts must sum to 361.
TEST(LetterRulesTable, HoldsThePublishedNumberOfRulesPerList)
{
    const int expected[LetterRuleListCount] = {15, 33, 6, 11, 10, 52, 2,  10, 6, 28, 1, 2,  5, 2,
                                               8,  48, 5, 3,  2,  24, 26, 35, 2, 12, 1, 11, 1};
    int total = 0;
    for (int list = 0; list < LetterRuleListCount; ++list) {
        EXPECT_EQ(RuleCount(LetterRules[list]), expected[list]) << "list " << list;
        total += RuleCount(LetterRules[list]);
    }
    EXPECT_EQ(total, 361);
}

TEST(LetterRulesTable, ListsAreClosedAndEveryLetterEndsWithItselfAlone)
{
    for (int list = 0; list < LetterRuleListCount; ++list) {
        // The closing entry must have empty strings besides its null match.
        const LetterRule& closing = LetterRules[list][RuleCount(LetterRules[list])];
        EXPECT_STREQ(closing.left, "");
        EXPECT_STREQ(closing.right, "");
        EXPECT_STREQ(closing.phonemes, "");
    }
    // A letter list must end with the letter alone and no context, so a letter that matches no
    // earlier rule still matches this one.
    for (int list = 1; list < LetterRuleListCount; ++list) {
        const LetterRule& last = LetterRules[list][RuleCount(LetterRules[list]) - 1];
        const char letter[2] = {static_cast<char>('A' + list - 1), 0};
        EXPECT_STREQ(last.match, letter);
        EXPECT_STREQ(last.left, "");
        EXPECT_STREQ(last.right, "");
    }
    // List 8 is H, and with its 6 rules index 5 is its last, bare rule, which gives no phonemes.
    EXPECT_STREQ(LetterRules[8][5].phonemes, "") << "H alone is silent";
    EXPECT_STREQ(LetterRules[0][0].match, "\n");
}

TEST(LetterRulesTable, MatchTextsStartWithTheirListsCharacter)
{
    for (int list = 1; list < LetterRuleListCount; ++list)
        for (const LetterRule* rule = LetterRules[list]; rule->match; ++rule)
            EXPECT_EQ(rule->match[0], 'A' + list - 1) << rule->match;
}

TEST(PhonemeStrings, UseOnlyCodesOfThePhonemeTable)
{
    for (int list = 0; list < LetterRuleListCount; ++list)
        for (const LetterRule* rule = LetterRules[list]; rule->match; ++rule)
            EXPECT_TRUE(UnknownCodes(rule->phonemes).empty()) << "rule " << rule->match << " of list " << list;
    for (int c = 0; c < CharacterNameCount; ++c)
        EXPECT_TRUE(UnknownCodes(CharacterNames[c]).empty()) << "name of " << c;
    // The loops take the cardinal and ordinal word tables to have 20 entries and the tens tables
    // 8.
    for (int n = 0; n < 20; ++n) {
        EXPECT_TRUE(UnknownCodes(CardinalWords[n]).empty()) << n;
        EXPECT_TRUE(UnknownCodes(OrdinalWords[n]).empty()) << n;
    }
    for (int n = 0; n < 8; ++n) {
        EXPECT_TRUE(UnknownCodes(TensWords[n]).empty()) << n;
        EXPECT_TRUE(UnknownCodes(OrdinalTensWords[n]).empty()) << n;
    }
}

TEST(CharacterNamesTable, SharesNamesBetweenCasesAndWithNumberWords)
{
    // STREQ compares contents, so upper and lower case may share one pointer or hold two equal
    // strings.
    for (int c = 'a'; c <= 'z'; ++c)
        EXPECT_STREQ(CharacterNames[c], CharacterNames[c - 'a' + 'A']);
    for (int d = 0; d <= 9; ++d)
        EXPECT_STREQ(CharacterNames['0' + d], CardinalWords[d]);
    EXPECT_STREQ(CharacterNames['A'], "EY ");
    // Character 127 is DEL.
    EXPECT_STREQ(CharacterNames[127], "dEHl ");
}

TEST(CharacterNamesTable, EveryNameButThatOfEotEndsInABlank)
{
    for (int c = 0; c < CharacterNameCount; ++c) {
        const std::size_t length = std::strlen(CharacterNames[c]);
        // ASSERT stops the test on an empty name, before length − 1 would wrap.
        ASSERT_GT(length, 0u) << c;
        // Character 4, EOT, is the only name without a trailing blank. Every other name must end
        // in one.
        EXPECT_EQ(CharacterNames[c][length - 1] == ' ', c != 4) << c;
    }
}

// Entry i must map to sample i, and the entry at PhonemeCount is the empty-code sentinel that the
// searches stop at.
TEST(PhonemeWaveTableData, MapsTheCodesToTheSamplesInOrder)
{
    for (int i = 0; i < PhonemeCount; ++i)
        EXPECT_EQ(PhonemeWaveTable[i].sample, i) << PhonemeWaveTable[i].code;
    EXPECT_STREQ(PhonemeWaveTable[PhonemeCount].code, "");
    EXPECT_STREQ(PhonemeWaveTable[41].code, "w");
    EXPECT_STREQ(PhonemeWaveTable[42].code, "WH");
}

}  // namespace
}  // namespace parlo::test
