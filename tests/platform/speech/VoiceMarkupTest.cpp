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
    const struct {
        const char* xml;
        const char* spoken;
    } cases[] = {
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
    for (const auto& c : cases)
        EXPECT_EQ(SpokenText(ParseVoiceMarkup(c.xml)), c.spoken) << c.xml;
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
