/*
 * Parameterised tests fix the behaviour of the path helpers. Each case feeds one input string to a
 * helper and compares the whole result. Across the cases, double quotes and apostrophes are
 * removed before any other step. GetFileName works on the normalised full form and refuses any
 * path whose full form reaches PATH_MAX, while GetFileFolder and ChangeFileExt keep the text as
 * written. A separate test builds a relative path that passes the limit only once the working
 * folder is put in front of it.
 */
#include "buildsupport/PathHelpers.h"

#include <climits>
#include <filesystem>

#include <gtest/gtest.h>

namespace buildsupport::test {

namespace {

struct Case {
    std::string input;
    std::string expected;
};

// Lets gtest print a failing case by its input; the brackets make an empty or quoted input
// visible.
std::ostream& operator<<(std::ostream& out, const Case& c)
{
    return out << '[' << c.input << ']';
}

class GetFileNameTest : public testing::TestWithParam<Case> {};
TEST_P(GetFileNameTest, GivesTheLastComponentOfTheFullForm)
{
    EXPECT_EQ(GetFileName(GetParam().input), GetParam().expected);
}
// Traced cases: "a/b/.." normalises to "a", so that is its last component. "\"'\"" loses both
// quotes and the apostrophe and leaves nothing. For the length cases, "/" plus PATH_MAX−257
// characters plus "/" plus 254 gives PATH_MAX−1 characters, the longest accepted; 255 x's make
// PATH_MAX and give "". The last case is three characters longer but fits once its two quotes are
// dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, GetFileNameTest,
    testing::Values(Case{"/w/N.cpp", "N.cpp"}, Case{"\"/w/N.cpp\"", "N.cpp"}, Case{"/w/Bob's.cpp", "Bobs.cpp"},
                    Case{"N.cpp", "N.cpp"}, Case{"/a/b/../c.cpp", "c.cpp"}, Case{"a/b/../c.cpp", "c.cpp"},
                    Case{"a/b.cpp", "b.cpp"}, Case{"a\\b.cpp", "b.cpp"}, Case{"a/b/..", "a"}, Case{"./x.cpp", "x.cpp"},
                    // Outside the domain: no file name, or nothing at all.
                    Case{"/w/", ""}, Case{"/", ""}, Case{"", ""}, Case{"\"'\"", ""},
                    // Length limit: shorter than the system's PATH_MAX, far beyond 260.
                    Case{"/w/" + std::string(255, 'x'), std::string(255, 'x')},
                    Case{"/" + std::string(PATH_MAX - 257, 'd') + "/" + std::string(254, 'x'), std::string(254, 'x')},
                    Case{"/" + std::string(PATH_MAX - 257, 'd') + "/" + std::string(255, 'x'), ""},
                    Case{"\"\"/" + std::string(PATH_MAX - 257, 'd') + "/" + std::string(254, 'x'),
                         std::string(254, 'x')}));

TEST(GetFileName, RefusesAPathWhoseFullFormIsTooLong)
{
    // Length of the working folder, which becomes part of the full form of a relative path.
    std::size_t folder = std::filesystem::current_path().string().size();
    // The working folder must leave room under PATH_MAX for the 3003 characters of long folders
    // plus a non-empty fill.
    ASSERT_LT(folder, 1000u);
    // Relative, so only the full form is too long: 3 x 1000 plus the rest.
    const std::string longFolders =
        std::string(1000, 'a') + "/" + std::string(1000, 'b') + "/" + std::string(1000, 'c') + "/";
    // The full form is the folder, then "/", then 3003 characters, then the fill, which comes to
    // PATH_MAX−1 characters, the largest accepted; the extra "y" below reaches PATH_MAX and is
    // refused.
    std::string fits(PATH_MAX - 2 - folder - longFolders.size(), 'y');
    EXPECT_EQ(GetFileName(longFolders + fits), fits);
    EXPECT_EQ(GetFileName(longFolders + fits + "y"), "");
}

class GetFileNameWithoutExtTest : public testing::TestWithParam<Case> {};
TEST_P(GetFileNameWithoutExtTest, DropsTheLastExtensionOfTheNameOnly)
{
    EXPECT_EQ(GetFileNameWithoutExt(GetParam().input), GetParam().expected);
}
// A name that is only ".cpp" is all extension and gives ""; a trailing dot is dropped; a dot in a
// folder name is not an extension.
INSTANTIATE_TEST_SUITE_P(Cases, GetFileNameWithoutExtTest,
                         testing::Values(Case{"/w/x.tar.gz", "x.tar"}, Case{"/w/README", "README"}, Case{"/w/.cpp", ""},
                                         Case{"/w/x.", "x"}, Case{"/my.dir/file", "file"}, Case{"N.cpp", "N"}));

class GetFileFolderTest : public testing::TestWithParam<Case> {};
TEST_P(GetFileFolderTest, KeepsThePathAsWrittenUpToItsLastSeparator)
{
    EXPECT_EQ(GetFileFolder(GetParam().input), GetParam().expected);
}
// Either separator counts and the result keeps the last one; "C:" is no separator, so "C:x.cpp"
// has no folder; quotes and apostrophes are still stripped.
INSTANTIATE_TEST_SUITE_P(Cases, GetFileFolderTest,
                         testing::Values(Case{"/w/x.cpp", "/w/"}, Case{"x.cpp", ""}, Case{"/w/", "/w/"},
                                         Case{"a/b\\c.cpp", "a/b\\"}, Case{"a\\b/c", "a\\b/"}, Case{"C:x.cpp", ""},
                                         Case{"", ""}, Case{"\"/w/N.cpp\"", "/w/"}, Case{"/w/Bob's/x", "/w/Bobs/"},
                                         Case{"../rel/x", "../rel/"}));

struct ExtCase {
    std::string path;
    std::string ext;
    std::string expected;
};
class ChangeFileExtTest : public testing::TestWithParam<ExtCase> {};
TEST_P(ChangeFileExtTest, ReplacesOrDropsTheExtension)
{
    EXPECT_EQ(ChangeFileExt(GetParam().path, GetParam().ext), GetParam().expected);
}
// An empty extension removes the old one; a name without an extension gains the new one even when
// a folder name holds a dot.
INSTANTIATE_TEST_SUITE_P(Cases, ChangeFileExtTest,
                         testing::Values(ExtCase{"/w/N.cpp", ".zrv", "/w/N.zrv"}, ExtCase{"N.cpp", ".html", "N.html"},
                                         ExtCase{"/w/N", ".zrv", "/w/N.zrv"}, ExtCase{"/w/N.cpp", "", "/w/N"},
                                         ExtCase{"a/b.cpp", ".zrv", "a/b.zrv"},
                                         ExtCase{"/my.dir/file", ".txt", "/my.dir/file.txt"},
                                         ExtCase{"\"/w/N.cpp\"", ".html", "/w/N.html"}));

class TrimTrailingSeparatorsTest : public testing::TestWithParam<Case> {};
TEST_P(TrimTrailingSeparatorsTest, BackslashesFirstThenSlashes)
{
    EXPECT_EQ(TrimTrailingSeparators(GetParam().input), GetParam().expected);
}
// Backslashes are trimmed before slashes, so "/w/\\" loses both while "/w\\/" keeps the backslash
// that stood before its slash; inputs made only of separators, such as "/" or "//", come back
// unchanged.
INSTANTIATE_TEST_SUITE_P(Cases, TrimTrailingSeparatorsTest,
                         testing::Values(Case{"/w\\\\", "/w"}, Case{"/w//", "/w"}, Case{"/w/", "/w"},
                                         Case{"/w/\\", "/w"}, Case{"/w\\/", "/w\\"}, Case{"\\", "\\"}, Case{"/", "/"},
                                         Case{"//", "//"}, Case{"", ""}, Case{"/w", "/w"}));

struct ReplaceCase {
    std::string text, find, replacement, expected;
};
class ReplaceAllTest : public testing::TestWithParam<ReplaceCase> {};
TEST_P(ReplaceAllTest, NeverSearchesInsertedText)
{
    const ReplaceCase& c = GetParam();
    EXPECT_EQ(ReplaceAll(c.text, c.find, c.replacement), c.expected);
}
// The search resumes after each inserted replacement: "aaa" with "a" replaced by "aa" gives six
// a's and does not loop.
INSTANTIATE_TEST_SUITE_P(Cases, ReplaceAllTest,
                         testing::Values(ReplaceCase{"a\"b", "\"", "", "ab"}, ReplaceCase{"aaa", "a", "aa", "aaaaaa"},
                                         ReplaceCase{"abc", "x", "y", "abc"}, ReplaceCase{"abab", "ab", "", ""},
                                         ReplaceCase{"", "a", "b", ""},
                                         // An empty find would never end: nothing to replace.
                                         ReplaceCase{"abc", "", "y", "abc"}, ReplaceCase{"abc", "", "", "abc"}));

}  // namespace

}  // namespace buildsupport::test
