// Searching from the selection: direction, overlap, no wrap-around, options.
#include <ostream>

#include "tests/editor/find/FindFixture.h"
#include "Editor/views/EditorView.h"
#include "Editor/views/FindReplaceState.h"

namespace editor::test {

namespace {

// One search from a set selection: the text and selection to start from, the four options, whether
// a match is expected, and the selection expected afterwards. For a miss, foundStart and foundEnd
// repeat selStart and selEnd.
struct SearchCase {
    const char* name;
    const char* text;
    long selStart, selEnd;
    const char* find;
    bool down, matchCase, wholeWord, regex;
    bool found;
    long foundStart, foundEnd;  // the selection afterwards (unchanged when not found)
};

// Makes gtest print only the case's name when a test fails, instead of the struct's bytes.
void PrintTo(const SearchCase& c, std::ostream* out)
{
    *out << c.name;
}

class SearchTest : public FindFixture, public ::testing::WithParamInterface<SearchCase> {};

// Runs one SearchAndSelect on a new document, then checks both its result and the selection it
// leaves behind.
TEST_P(SearchTest, SelectsTheMatchOrLeavesTheSelection)
{
    const SearchCase& c = GetParam();
    CEditorDoc* document = Script(c.text, c.selStart, c.selEnd);
    ASSERT_NE(document, nullptr);
    const BOOL found = ViewOf(document)->SearchAndSelect(c.find, c.down, c.matchCase, c.wholeWord, c.regex);
    // The result is a BOOL, so it is compared through != FALSE; a true value need not be exactly
    // TRUE.
    EXPECT_EQ(found != FALSE, c.found);
    EXPECT_EQ(SelStart(document), c.foundStart);
    EXPECT_EQ(SelEnd(document), c.foundEnd);
}

// Positions are byte offsets. In OverlapStartsOneAfterSelectionStart, with 0..2 selected in
// "aaaa", the downward search starts at 1, so "aa" is found at 1..3, overlapping the old
// selection. In NonAsciiOverlapStartsOneCharacterOn the start moves one whole two-byte character,
// from 0 to 2, giving 2..6. In "x ÉTÉ y" each É takes two bytes, so the match is 2..7.
const SearchCase searchCases[] = {
    {"OverlapStartsOneAfterSelectionStart", "aaaa", 0, 2, "aa", true, false, false, false, true, 1, 3},
    {"DownFromCaretFindsNext", "ab ab", 1, 1, "ab", true, false, false, false, true, 3, 5},
    {"DownAfterLastMatchDoesNotWrap", "ab ab x", 6, 6, "ab", true, false, false, false, false, 6, 6},
    {"UpBeforeFirstMatchDoesNotWrap", "x ab ab", 1, 1, "ab", false, false, false, false, false, 1, 1},
    {"UpFromCaretFindsPrevious", "ab ab x", 6, 6, "ab", false, false, false, false, true, 3, 5},
    // Searching up from a selection starts at its start: the match right
    // before it is found, the selected one is not found again.
    {"UpWithSelectionFindsAdjacentPrevious", "abab", 2, 4, "ab", false, false, false, false, true, 0, 2},
    {"UpWithSelectionOfFirstMatchFindsNothing", "abab", 0, 2, "ab", false, false, false, false, false, 0, 2},
    {"CaseInsensitiveByDefault", "xx FOO", 0, 0, "foo", true, false, false, false, true, 3, 6},
    {"MatchCaseSkipsOtherCase", "FOO foo", 0, 0, "foo", true, true, false, false, true, 4, 7},
    {"WholeWordSkipsPartOfWord", "foobar foo", 0, 0, "foo", true, false, true, false, true, 7, 10},
    {"RegexWithTaggedGroup", "xx fooo;", 0, 0, "f\\(o+\\)", true, false, false, true, true, 3, 7},
    {"RegexCharacterClass", "a1 b22", 0, 0, "[0-9][0-9]", true, false, false, true, true, 4, 6},
    {"RegexOptionOffMeansLiteralText", "a.c abc", 0, 0, "a.c", true, false, false, false, true, 0, 3},
    {"BrokenRegexIsAMiss", "a(b", 0, 0, "\\(", true, false, false, true, false, 0, 0},
    // Letters beyond ASCII in UTF-8 text ignore their case too ("été", "ÉTÉ").
    {"CaseInsensitiveNonAscii", "x \xc3\x89T\xc3\x89 y", 0, 0, "\xc3\xa9t\xc3\xa9", true, false, false, false, true, 2,
     7},
    {"CaseInsensitiveNonAsciiUp", "\xc3\x89T\xc3\x89 y", 7, 7, "\xc3\xa9t\xc3\xa9", false, false, false, false, true, 0,
     5},
    {"MatchCaseNonAsciiSkipsOtherCase", "\xc3\x89T\xc3\x89 \xc3\xa9t\xc3\xa9", 0, 0, "\xc3\xa9t\xc3\xa9", true, true,
     false, false, true, 6, 11},
    {"WholeWordNonAscii", "\xc3\x89T\xc3\x89S \xc3\x89t\xc3\xa9", 0, 0, "\xc3\xa9t\xc3\xa9", true, false, true, false,
     true, 7, 12},
    {"NonAsciiOverlapStartsOneCharacterOn", "\xc3\xa9\xc3\xa9\xc3\xa9", 0, 4, "\xc3\x89\xc3\x89", true, false, false,
     false, true, 2, 6},
    {"NonAsciiNoMatch", "\xc3\xa8t\xc3\xa8", 0, 0, "\xc3\xa9t\xc3\xa9", true, false, false, false, false, 0, 0},
    // Bytes that are no UTF-8 are found as they are.
    {"BytesThatAreNoUtf8", "caf\xe9 CAF\xe9", 1, 1, "caf\xe9", true, false, false, false, true, 5, 9},
};

// The last argument names each instance after its case, so every name must be unique and a valid
// test name.
INSTANTIATE_TEST_SUITE_P(Find, SearchTest, ::testing::ValuesIn(searchCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With searchDown and matchCase set, the first call finds 0..3 from the caret at 0. Each further
// call starts one after the selection's start, and because the search never wraps, the third call
// misses and beeps.
TEST_F(FindFixture, FindNextStoresTheSearchAndBeepsOnAMiss)
{
    CEditorDoc* document = Script("one two one", 0, 0);
    CEditorView* view = ViewOf(document);
    view->HandleFindNext("one", TRUE, TRUE, FALSE, FALSE);
    EXPECT_EQ(SelStart(document), 0);
    EXPECT_EQ(SelEnd(document), 3);
    EXPECT_EQ(editor::views::FindReplaceState.findText, "one");
    EXPECT_TRUE(editor::views::FindReplaceState.matchCase);
    EXPECT_EQ(m_beeps, 0);

    // The search starts at 1, so the next match is the second "one" at 8..11.
    view->HandleFindNext("one", TRUE, TRUE, FALSE, FALSE);
    EXPECT_EQ(SelStart(document), 8);
    view->HandleFindNext("one", TRUE, TRUE, FALSE, FALSE);
    EXPECT_EQ(m_beeps, 1);
    EXPECT_EQ(SelStart(document), 8) << "a miss leaves the selection";
    EXPECT_EQ(SelEnd(document), 11);
}

// SelectionMatches holds only when a match covers exactly the current selection, under the given
// options.
TEST_F(FindFixture, SelectionMatchesOnlyAnExactMatch)
{
    CEditorDoc* document = Script("foo food", 0, 3);
    CEditorView* view = ViewOf(document);
    EXPECT_TRUE(view->SelectionMatches("foo", FALSE, FALSE, FALSE));
    EXPECT_FALSE(view->SelectionMatches("fo", FALSE, FALSE, FALSE));
    Select(document, 4, 7);
    EXPECT_TRUE(view->SelectionMatches("foo", FALSE, FALSE, FALSE));
    // With whole word on, 4..7 fails because "d" follows it inside "food".
    EXPECT_FALSE(view->SelectionMatches("foo", FALSE, TRUE, FALSE)) << "part of the word food";
    Select(document, 4, 8);
    // With the regex option on, "fo*d" covers all of "food" at 4..8, while "fo" matches only its
    // first two bytes.
    EXPECT_TRUE(view->SelectionMatches("fo*d", FALSE, FALSE, TRUE));
    EXPECT_FALSE(view->SelectionMatches("fo", FALSE, FALSE, TRUE)) << "a regex match must cover the selection";
}

}  // namespace

}  // namespace editor::test
