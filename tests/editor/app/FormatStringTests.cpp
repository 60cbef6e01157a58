// "%1" and "%2" of string resources are filled in one pass: a placeholder
// inside a filled-in text (a title holding "%2") stays as it is.
#include <gtest/gtest.h>

#include "platform/framework/app/Resources.h"
#include "Editor/resources/EditorResources.h"
#include "Editor/resources/resource.h"

namespace editor::test {

namespace {

TEST(FormatString, FillsThePlaceholdersOfTheProgramsStringsInOnePass)
{
    editor::resources::RegisterEditorResources();
    struct Case {
        unsigned id;
        const char* first;
        const char* second;
        const char* expected;
    };
    const Case cases[] = {
        {IDS_PRINT_HEADER, "Bouncing.cpp", "12/16/26 08:00:00", "Bouncing.cpp - Printed on 12/16/26 08:00:00"},
        {IDS_PRINT_HEADER, "50%2 off.cpp", "now", "50%2 off.cpp - Printed on now"},
        {IDS_PRINT_HEADER, "%1.cpp", "", "%1.cpp - Printed on "},
        {IDS_PRINT_FOOTER, "12", "", "Page 12"},
        {IDS_PRINT_FOOTER, "%2", "unused", "Page %2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::app::FormatString(c.id, c.first, c.second), c.expected) << c.first;
}

TEST(FormatString, KeepsAPercentThatIsNoPlaceholderAndALastPercent)
{
    const unsigned id = 64001;  // a string of this test alone
    const platform::app::StringEntry strings[] = {{id, "100% of %1 at %3 %"}};
    platform::app::RegisterStrings(strings);
    EXPECT_EQ(platform::app::FormatString(id, "x", "y"), "100% of x at %3 %");
}

}  // namespace

}  // namespace editor::test
