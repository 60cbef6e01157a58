/*
 * Tests Utterances, which splits text into sentences where Flite's reader would end them and
 * yields each through Next as a string_view no longer than kMostUtteranceBytes. Blank-only text
 * yields nothing. A long sentence is cut at a blank, or failing that at a UTF-8 character
 * boundary. Long runs of ending or closing marks are cut too.
 */
#include "platform/speech/sapi4/Utterances.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::speech::test {

namespace {

using platform::speech::kMostUtteranceBytes;
using platform::speech::Utterances;

// Collects every utterance Next yields until it returns false, copying each view out while the
// Utterances object still lives.
std::vector<std::string> Split(const std::string& text)
{
    std::vector<std::string> out;
    Utterances utterances(text);
    std::string_view one;
    while (utterances.Next(one))
        out.emplace_back(one);
    return out;
}

TEST(Utterances, SentencesEndWhereFlitesReaderEndsThem)
{
    const struct {
        const char* text;
        std::vector<std::string> utterances;
    } cases[] = {
        {"", {}},
        {"  \n\t ", {}},
        {"One. Two! Three? Four", {"One.", "Two!", "Three?", "Four"}},
        {"Say \"hi.\" Then go.", {"Say \"hi.\"", "Then go."}},
        {"Items: one; two", {"Items:", "one;", "two"}},
        {"See e.g. the list. Done", {"See e.g. the list.", "Done"}},
        {"3.14 is pi. 2 is not", {"3.14 is pi.", "2 is not"}},
        {"first line\nsame sentence\n  \nnew paragraph", {"first line\nsame sentence", "new paragraph"}},
        {"Wait...   what? Yes.", {"Wait...   what?", "Yes."}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Split(c.text), c.utterances) << c.text;
}

TEST(Utterances, ALongSentenceIsCutAtABlankOrElseAtACharacterBoundary)
{
    std::string words;
    // Five-byte words up to three times the limit force several cuts. Rejoining with one blank
    // after each piece must give back the text, so each cut drops exactly one blank.
    while (words.size() < 3 * kMostUtteranceBytes)
        words += "word ";
    std::string joined;
    for (const auto& u : Split(words)) {
        EXPECT_LE(u.size(), kMostUtteranceBytes);
        EXPECT_NE(u.back(), ' ');
        joined += u + " ";
    }
    EXPECT_EQ(joined, words);

    std::string unbroken = "a";
    while (unbroken.size() < 2 * kMostUtteranceBytes)
        unbroken += "\xC3\xA9";  // é, two bytes each
    std::string rejoined;
    for (const auto& u : Split(unbroken)) {
        EXPECT_LE(u.size(), kMostUtteranceBytes);
        // A piece starting with a byte whose top two bits are 10 would begin inside a two-byte
        // character.
        EXPECT_NE(static_cast<unsigned char>(u.front()) & 0xC0, 0x80) << "a character was split";
        rejoined += u;
    }
    EXPECT_EQ(rejoined, unbroken);
}

TEST(Utterances, ALongRunOfMarksThatEndOrCloseASentenceIsCutToo)
{
    for (const std::string run : {")']\"", "!", "!?.;:"}) {
        std::string text = "Hello!";
        while (text.size() < 100'000)
            text += run;
        text += " world.";
        // Nothing but the blank between utterances is left out.
        std::string rejoined;
        for (const auto& u : Split(text)) {
            EXPECT_LE(u.size(), kMostUtteranceBytes) << run;
            rejoined += u;
        }
        // Blanks are removed from both sides before comparing, so only the non-blank characters
        // must survive the cuts unchanged.
        std::erase(text, ' ');
        std::erase(rejoined, ' ');
        EXPECT_TRUE(rejoined == text) << run;
    }
}

}  // namespace

}  // namespace platform::speech::test
