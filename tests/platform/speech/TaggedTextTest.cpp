/*
 * Tests that ParseTaggedText removes backslash tags, keeps pause tags as pause runs with their
 * length capped, and leaves text alone wherever no tag is complete.
 */
#include "platform/speech/sapi4/TaggedText.h"

#include <gtest/gtest.h>

namespace platform::speech::test {

namespace {

// Renders each pause as its length in brackets and each text run as is, so one string shows both
// the order and the content of the runs.
std::string Describe(const std::vector<TaggedRun>& runs)
{
    std::string out;
    for (const auto& r : runs)
        out += r.pause ? "[" + std::to_string(r.pauseMs) + "]" : r.text;
    return out;
}

TEST(TaggedText, TagsAreTakenOutAndPausesKept)
{
    const struct {
        const char* text;
        const char* runs;
    } cases[] = {
        {"plain text", "plain text"},
        {"one\\pau=500\\two", "one[500]two"},
        {"\\Spd=200\\fast \\Vol=10\\quiet", "fast quiet"},
        {"back\\\\slash", "back\\slash"},
        {"a \\ b", "a \\ b"},  // no tag: a backslash before a blank
        {"open \\tag never closed", "open \\tag never closed"},
        {"\\pau=99999999\\", "[60000]"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Describe(ParseTaggedText(c.text)), c.runs) << c.text;
}

}  // namespace

}  // namespace platform::speech::test
