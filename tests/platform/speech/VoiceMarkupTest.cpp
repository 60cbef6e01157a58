#include "platform/speech/sapi5/VoiceMarkup.h"

#include <gtest/gtest.h>

namespace platform::speech::test {

namespace {

std::string SpokenText(const std::vector<SpeechRun>& runs)
{
    std::string text;
    for (const auto& r : runs)
        if (!r.silence)
            text += r.text;
    return text;
}

struct SpokenCase {
    const char* xml;
    const char* spoken;
};

template <std::size_t N>
void ExpectSpoken(const SpokenCase (&cases)[N])
{
    for (const auto& c : cases)
        EXPECT_EQ(SpokenText(ParseVoiceMarkup(c.xml)), c.spoken) << c.xml;
}

TEST(VoiceMarkup, LeadingPitchElementSetsThePitchOfAllThatFollows)
{
    const auto runs = ParseVoiceMarkup("<pitch absmiddle = \"-7\" />Hello there");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "Hello there");
    EXPECT_EQ(runs[0].pitch, -7);
}

TEST(VoiceMarkup, ContainerElementsApplyToTheirContentOnly)
{
    const auto runs =
        ParseVoiceMarkup("<pitch absmiddle=\"0\"/>a<pitch middle='3'>b<rate absspeed='5'>c</rate></pitch>d");
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].pitch, 0);
    EXPECT_EQ(runs[1].pitch, 3);
    EXPECT_EQ(runs[2].rate, 5);
    EXPECT_EQ(runs[2].pitch, 3);
    EXPECT_EQ(runs[3].text, "d");
    EXPECT_EQ(runs[3].pitch, 0);
    EXPECT_EQ(runs[3].rate, 0);
}

TEST(VoiceMarkup, MarkupIsNeverSpoken)
{
    const SpokenCase cases[] = {
        {"one <emph>two</emph> three", "one two three"},
        {"<voice required='Gender=Female'>hi</voice>", "hi"},
        {"a<!-- not <this> -->b", "ab"},
        {"<?xml version='1.0'?>text", "text"},
        {"x<silence msec='250'/>y", "xy"},
        {"Tom &amp; Jerry &lt;3 &#65;&#x42; &bogus;", "Tom & Jerry <3 AB &bogus;"},
        {"a < b and c<5", "a < b and c<5"},  // a '<' that starts no element is text
        {"broken <tag", "broken <tag"},
        {"", ""},
    };
    ExpectSpoken(cases);
}

// Markup that never ends, and references that are too long or unfinished, are
// spoken as written; the end of one comment or declaration is found again by the
// next one that runs into it.
TEST(VoiceMarkup, UnfinishedMarkupAndReferencesAreSpokenAsWritten)
{
    const SpokenCase cases[] = {
        {"a<!--b", "a<!--b"},
        {"<!--<!--<!--x", "<!--<!--<!--x"},
        {"a<!--x-->b<!--", "ab<!--"},
        {"<!--a--><!--<!--a--><!--", "<!--"},  // the second comment starts at the first of two openings
        {"<!-->x", "x"},                       // the dashes of the opening also close it
        {"<!x", "<!x"},
        {"<!x>y<!", "y<!"},
        {"<?a", "<?a"},
        {"<?pi?>t<?", "t<?"},
        {"<", "<"},
        {"a</", "a</"},
        {"<a b=\"x", "<a b=\"x"},
        {"<a b='x'", "<a b='x'"},
        {"&", "&"},
        {"&&amp;", "&&"},
        {"&#", "&#"},
        {"&#65", "&#65"},
        {"& amp;", "& amp;"},
        {"&#x10FFFF;", "\xF4\x8F\xBF\xBF"},  // ten characters from '&' to ';': the longest read
        {"&#00000065;", "A"},
        {"&#000000065;", "&#000000065;"},  // eleven: not a reference
        {"&#65;&#66", "A&#66"},
    };
    ExpectSpoken(cases);
}

// The same patterns many times over: whatever the reader remembers between one
// opening and the next must give the same answers as reading each anew.
TEST(VoiceMarkup, RepeatedUnfinishedMarkupIsSpokenAsWritten)
{
    auto repeated = [](std::string_view piece, int times) {
        std::string text;
        for (int i = 0; i < times; ++i)
            text += piece;
        return text;
    };
    for (const char* piece : {"<!--", "<!", "<?", "&", "&#", "<a b=\"", "x<!-", "&#6"})
        EXPECT_EQ(SpokenText(ParseVoiceMarkup(repeated(piece, 2000))), repeated(piece, 2000)) << piece;
    // "<!-" opens a declaration that the next comment's '>' ends.
    EXPECT_EQ(SpokenText(ParseVoiceMarkup(repeated("<!-- a -->b<!-", 2000))), repeated("b", 2000) + "<!-");
    EXPECT_EQ(SpokenText(ParseVoiceMarkup(repeated("<!x<?y", 2000) + ">z")), "z");
    EXPECT_EQ(SpokenText(ParseVoiceMarkup(repeated("<!--<!--", 1000) + "-->z<!--")), "z<!--");
}

// A CDATA section's characters are spoken as they are written, with no markup or
// reference read inside; one that is never closed runs to the end of the text.
TEST(VoiceMarkup, CharacterDataIsSpokenUnparsed)
{
    const SpokenCase cases[] = {
        {"Say <![CDATA[five & six]]> now.", "Say five & six now."},
        {"<![CDATA[a > b]]>c", "a > bc"},
        {"<![CDATA[&amp; <pitch absmiddle='9'/>]]>", "&amp; <pitch absmiddle='9'/>"},
        {"<![CDATA[<!-- x -->]]>", "<!-- x -->"},
        {"<![CDATA[a]]]>b", "a]b"},
        {"<![CDATA[]]>x", "x"},
        {"<!-- <![CDATA[ -->x", "x"},
        {"Say <![CDATA[five <b> & six", "Say five <b> & six"},
        {"Say <![CDATA[five ]]", "Say five ]]"},
    };
    ExpectSpoken(cases);

    const auto runs = ParseVoiceMarkup("<pitch absmiddle='5'>a<![CDATA[<pitch absmiddle='-5'/>]]>c</pitch>");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "a<pitch absmiddle='-5'/>c");
    EXPECT_EQ(runs[0].pitch, 5);
}

TEST(VoiceMarkup, SilenceBecomesARunOfItsOwn)
{
    const auto runs = ParseVoiceMarkup("x<silence msec='250'/>y");
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_TRUE(runs[1].silence);
    EXPECT_EQ(runs[1].silenceMs, 250);
}

TEST(VoiceMarkup, OutOfRangeValuesAreHeldToTheVoiceRange)
{
    EXPECT_EQ(ParseVoiceMarkup("<pitch absmiddle=\"-99999999999\"/>a")[0].pitch, -10);
    EXPECT_EQ(ParseVoiceMarkup("<pitch absmiddle=\"40\"/>a")[0].pitch, 10);
    EXPECT_EQ(ParseVoiceMarkup("<volume level=\"150\"/>a")[0].volume, 100);
    EXPECT_EQ(ParseVoiceMarkup("<pitch absmiddle=\"x\"/>a")[0].pitch, 0);
}

}  // namespace

}  // namespace platform::speech::test
