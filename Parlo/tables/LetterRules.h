#pragma once

namespace parlo {

// One letter-to-sound rule. A list ends with a record whose match is null.
struct LetterRule {
    const char* left;      // context before the match, read right to left
    const char* match;     // characters the rule consumes
    const char* right;     // context after the match, read left to right
    const char* phonemes;  // phoneme string played when the rule applies
};

// List 0 serves blanks, apostrophes and pause characters; lists 1 to 26 the letters A to Z.
inline constexpr int LetterRuleListCount = 27;
extern const LetterRule* const LetterRules[LetterRuleListCount];

}  // namespace parlo
