#include "platform/os/CommandLine.h"

#include <gtest/gtest.h>

namespace platform::os::test {

namespace {

using platform::os::SplitCommandLine;
using Args = std::vector<std::string>;

struct SplitCase {
    const char* line;
    Args expected;
};

std::ostream& operator<<(std::ostream& out, const SplitCase& c)
{
    return out << '[' << c.line << ']';
}

class SplitCommandLineTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitCommandLineTest, FollowsTheWindowsRuntimeRules)
{
    EXPECT_EQ(SplitCommandLine(GetParam().line), GetParam().expected) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitCommandLineTest,
    testing::Values(SplitCase{"", {}}, SplitCase{"   \t ", {}}, SplitCase{"prog", {"prog"}},
                    SplitCase{"  prog   a \t b  ", {"prog", "a", "b"}},
                    SplitCase{"\"/dir with blanks/prog\" \"/w/N.cpp\"", {"/dir with blanks/prog", "/w/N.cpp"}},
                    // The program name follows the argument rules: quotes group, and a
                    // backslash before a quote escapes it, so a quote can be in a path.
                    SplitCase{"\"pro\"g x", {"prog", "x"}}, SplitCase{"\"prog\\\\\" x", {"prog\\", "x"}},
                    SplitCase{"\"/a\\\"b/prog\" x", {"/a\"b/prog", "x"}},
                    SplitCase{"/a\\b\\prog x", {"/a\\b\\prog", "x"}},
                    // Backslashes in arguments matter only before a quote.
                    SplitCase{"p a\\\\b", {"p", "a\\\\b"}}, SplitCase{"p a\\\"b", {"p", "a\"b"}},
                    SplitCase{"p a\\\\\"b c\"", {"p", "a\\b c"}}, SplitCase{"p a\\\\\\\"b", {"p", "a\\\"b"}},
                    SplitCase{"p \"C:\\w\\\\\"", {"p", "C:\\w\\"}},
                    // Quotes group parts of one argument; "" inside quotes is a quote.
                    SplitCase{"p a\"b c\"d e", {"p", "ab cd", "e"}}, SplitCase{"p \"a\"\"b\"", {"p", "a\"b"}},
                    SplitCase{"p \"\" x", {"p", "", "x"}}, SplitCase{"\"\"", {""}},
                    SplitCase{"p \"open to the end", {"p", "open to the end"}},
                    SplitCase{"p /w/Bob's.cpp", {"p", "/w/Bob's.cpp"}},
                    SplitCase{"p $HOME `x` ;|&", {"p", "$HOME", "`x`", ";|&"}}));

}  // namespace

}  // namespace platform::os::test
