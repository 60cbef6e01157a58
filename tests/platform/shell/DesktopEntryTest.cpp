/*
 * Tests the text helpers behind desktop integration: quoting one Exec argument, updating a
 * mimeapps list, and keeping an opener argument from looking like an option.
 */
#include <gtest/gtest.h>

#include "platform/shell/DesktopEntry.h"
#include "platform/shell/ShellOpen.h"

namespace platform::shell::test {

TEST(ExecArgument, QuotesAndEscapesWhatTheDesktopWouldOtherwiseSplitOrExpand)
{
    struct Case {
        const char* argument;
        const char* written;
    };
    // Anything with a space, quote, dollar or backslash is quoted, and inside the quotes those
    // characters get a backslash, which is doubled once more for the entry's string escaping, so
    // a"b is written as a\\"b. A percent sign is doubled in any argument, and an empty one becomes
    // a quoted empty string.
    const Case cases[] = {
        {"/usr/bin/Editor", "/usr/bin/Editor"},
        {"/opt/my editor/Editor", "\"/opt/my editor/Editor\""},
        {"/opt/a\"b/Editor", "\"/opt/a\\\\\"b/Editor\""},
        {"/opt/$HOME/Editor", "\"/opt/\\\\$HOME/Editor\""},
        {"/opt/a\\b/Editor", "\"/opt/a\\\\\\\\b/Editor\""},
        {"/opt/100%/Editor", "/opt/100%%/Editor"},
        {"", "\"\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument);
        EXPECT_EQ(QuoteExecArgument(c.argument).value_or("<none>"), c.written);
    }
    // A line break cannot be held in an Exec line, so no quoted form is given.
    EXPECT_FALSE(QuoteExecArgument("/opt/line\nbreak").has_value());
}

TEST(MimeAppsList, KeepsTheUsersOtherDefaultUnlessAsked)
{
    const std::string list = "[Default Applications]\ntext/x-c++src=kate.desktop;\n";
    // Asked to keep, the existing default stays and ours is only added under Added Associations.
    const std::string kept = UpdateMimeAppsList(list, "text/x-c++src", "ours.desktop", true);
    EXPECT_EQ(FindIniValue(kept, "Default Applications", "text/x-c++src"), "kate.desktop;");
    EXPECT_EQ(FindIniValue(kept, "Added Associations", "text/x-c++src"), "ours.desktop;");

    const std::string taken = UpdateMimeAppsList(list, "text/x-c++src", "ours.desktop", false);
    EXPECT_EQ(FindIniValue(taken, "Default Applications", "text/x-c++src"), "ours.desktop;");

    // With no earlier default, ours becomes the default even when keeping.
    const std::string fresh = UpdateMimeAppsList("", "text/x-cpp-document", "ours.desktop", true);
    EXPECT_EQ(FindIniValue(fresh, "Default Applications", "text/x-cpp-document"), "ours.desktop;");
    // Doing it again changes nothing.
    EXPECT_EQ(UpdateMimeAppsList(fresh, "text/x-cpp-document", "ours.desktop", true), fresh);
}

TEST(ShellOpen, NeverHandsTheOpenerSomethingThatLooksLikeAnOption)
{
    EXPECT_EQ(OpenerArgument("/tmp/x.zrv"), "/tmp/x.zrv");
    // A path starting with a dash gets ./ in front so the opener reads it as a file; a URL passes
    // unchanged.
    EXPECT_EQ(OpenerArgument("-v"), "./-v");
    EXPECT_EQ(OpenerArgument("http://example.org/index.php?art=help/help"),
              "http://example.org/index.php?art=help/help");
    EXPECT_FALSE(ShellOpen(""));
}

}  // namespace platform::shell::test
