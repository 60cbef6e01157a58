/*
 * Checks LexicalFullPath, which completes a path against a folder by text alone, folding ., .. and
 * repeated slashes without looking at the disk.
 */
#include "platform/os/FullPath.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/fixtures/programs/FixtureSupport.h"

namespace platform::os::test {

namespace {

using platform::os::LexicalFullPath;

// One input path and the result expected when it is completed against /base/dir.
struct FullPathCase {
    const char* path;
    const char* expected;  // against the folder /base/dir
};

std::ostream& operator<<(std::ostream& out, const FullPathCase& c)
{
    return out << '[' << c.path << ']';
}

class LexicalFullPathTest : public testing::TestWithParam<FullPathCase> {};

TEST_P(LexicalFullPathTest, ResolvesByTextAlone)
{
    // For example ../../../x climbs from /base/dir past the root, stays at /, and gives /x; a
    // trailing slash is kept, an empty path gives the base itself, and a backslash is an ordinary
    // character.
    EXPECT_EQ(LexicalFullPath(GetParam().path, "/base/dir"), GetParam().expected) << GetParam().path;
}

INSTANTIATE_TEST_SUITE_P(Cases, LexicalFullPathTest,
                         testing::Values(FullPathCase{"N.cpp", "/base/dir/N.cpp"}, FullPathCase{"/w/N.cpp", "/w/N.cpp"},
                                         FullPathCase{"a/b/../c.cpp", "/base/dir/a/c.cpp"},
                                         FullPathCase{"/a/b/../c.cpp", "/a/c.cpp"}, FullPathCase{"../../../x", "/x"},
                                         FullPathCase{"/..", "/"}, FullPathCase{"//w///N.cpp", "/w/N.cpp"},
                                         FullPathCase{"./x/.", "/base/dir/x"}, FullPathCase{"a/..", "/base/dir"},
                                         FullPathCase{"a/b/", "/base/dir/a/b/"}, FullPathCase{"/", "/"},
                                         FullPathCase{"", "/base/dir"}, FullPathCase{"a\\b", "/base/dir/a\\b"}));

TEST(LexicalFullPath, CompletesAgainstTheCurrentFolderAtTheTimeOfTheCall)
{
    tests::fixtures::ScratchFolder scratch;
    std::string before = std::filesystem::current_path().string();
    // With no base given the call uses the current folder; missing does not exist, yet missing/..
    // still cancels out, which only text-based folding allows.
    ASSERT_EQ(chdir(scratch.Path().c_str()), 0);
    auto full = LexicalFullPath("missing/../N.cpp");
    // The old folder comes back before any assertion can return, so a failure cannot leave the
    // process inside the scratch folder.
    ASSERT_EQ(chdir(before.c_str()), 0);
    ASSERT_TRUE(full.has_value());
    EXPECT_EQ(*full, scratch / "N.cpp");
}

}  // namespace

}  // namespace platform::os::test
