// Files go into the control and back out byte for byte, in 4096-byte blocks
// when loading and 4095-byte chunks when saving.
#include <string>

#include <gtest/gtest.h>
#include <wx/stc/stc.h>

#include "tests/editor/support/DirectCallCounter.h"
#include "tests/editor/support/EditorFixture.h"
#include "Editor/documents/EditorDoc.h"
#include "Editor/views/EditorView.h"

namespace editor::test {

namespace {

// Every byte value from 0 to 255 once, in order. This covers zero bytes and bytes above 0x7F,
// which must pass through unconverted.
std::string AllBytes()
{
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes.push_back(static_cast<char>(i));
    return bytes;
}

// Repeats the 12-byte line "int x = 0;\r\n" to fill size bytes, so a size that is not a multiple
// of 12 ends in a cut line. For example, Pattern(14) is that line followed by "in".
std::string Pattern(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = "int x = 0;\r\n"[i % 12];
    return bytes;
}

// Expected counts follow from 4096-byte load blocks and 4095-byte save chunks, rounded up. For
// example, 4096 bytes take 1 block but 2 chunks, and 8191 bytes take 2 blocks but 3 chunks.
struct RoundTripCase {
    const char* name;
    std::string bytes;
    int blocks;  // SCI_ADDTEXT calls while loading
    int chunks;  // SCI_GETTEXTRANGE calls while saving
};

class RoundTripTest : public EditorFixture {};

TEST_F(RoundTripTest, FilesComeBackUnchanged)
{
    // Sizes sit on both sides of each block and chunk edge. For example, 300000 bytes give 73.2
    // blocks and 73.3 chunks, so 74 of each. 1 MiB plus 4097 bytes is 1052673 bytes, which gives
    // 258 of each. An empty file makes no calls at all.
    const RoundTripCase cases[] = {
        {"empty", "", 0, 0},
        {"zero bytes", std::string("a\0b\0\0c", 6), 1, 1},
        {"CR LF", "one\r\ntwo\r\n", 1, 1},
        {"LF", "one\ntwo\n", 1, 1},
        {"lone CR", "one\rtwo\r", 1, 1},
        {"mixed line ends", "a\r\nb\nc\rd\n\r", 1, 1},
        {"bytes 0x80 to 0xFF", AllBytes().substr(0x80), 1, 1},
        {"every byte", AllBytes(), 1, 1},
        {"4095 bytes", Pattern(4095), 1, 1},
        {"4096 bytes", Pattern(4096), 1, 2},
        {"4097 bytes", Pattern(4097), 2, 2},
        {"8190 bytes", Pattern(8190), 2, 2},
        {"8191 bytes", Pattern(8191), 2, 3},
        // The file is read ahead in 256 KiB parts: full blocks across them.
        {"256 KiB", Pattern(262144), 64, 65},
        {"256 KiB and 1 byte", Pattern(262145), 65, 65},
        {"300000 bytes", Pattern(300000), 74, 74},
        {"1 MiB and 4097 bytes", Pattern(1048576 + 4097), 258, 258},
    };
    // One document serves every case, so each open must replace the previous case's text. A longer
    // leftover text would fail the length check.
    CEditorDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);
    CScintillaCtrl& ctrl = CtrlOf(document);
    for (const RoundTripCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string source = WriteFile("source.cpp", c.bytes);
        const std::string target = PathFor("target.cpp");
        DirectCallCounter counter(ctrl);

        ASSERT_TRUE(document->OnOpenDocument(source.c_str()));
        EXPECT_EQ(counter.Count(SCI_ADDTEXT), c.blocks);
        // The length in bytes equals the file size, so no byte was dropped and no line end was
        // rewritten.
        EXPECT_EQ(ctrl.Call(SCI_GETLENGTH), static_cast<sptr_t>(c.bytes.size()));

        // Reset so that the chunk count covers only the save and not the load's calls.
        counter.Reset();
        ASSERT_TRUE(document->OnSaveDocument(target.c_str()));
        EXPECT_EQ(counter.Count(SCI_GETTEXTRANGE), c.chunks);
        // The text is saved to a second path, so the comparison is against what the control held,
        // not against the source file.
        EXPECT_EQ(ReadFile(target), c.bytes);
        EXPECT_TRUE(m_boxes.empty());
    }
}

// The load keeps the component's modification notifications quiet; later
// edits must report again as they did before it.
TEST_F(RoundTripTest, LoadingKeepsTheModificationEventMask)
{
    CEditorDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);
    CScintillaCtrl& ctrl = CtrlOf(document);
    // The mask must be nonzero beforehand; otherwise a load that left it cleared could not be told
    // apart from one that restored it.
    const sptr_t before = ctrl.Call(SCI_GETMODEVENTMASK);
    ASSERT_NE(before, 0);
    // 10000 bytes load in three blocks, so the mask has to survive more than one block.
    ASSERT_TRUE(document->OnOpenDocument(WriteFile("source.cpp", Pattern(10000)).c_str()));
    EXPECT_EQ(ctrl.Call(SCI_GETMODEVENTMASK), before);
}

// The scroll bar is set from the whole loaded text, not left as it was.
TEST_F(RoundTripTest, TheScrollBarCoversEveryLoadedLine)
{
    std::string lines;
    for (int i = 0; i < 5000; ++i)
        lines += "int line" + std::to_string(i) + ";\r\n";
    CEditorDoc* document = Open(WriteFile("long.cpp", lines));
    ASSERT_NE(document, nullptr);
    wxStyledTextCtrl* window = CtrlOf(document).GetStyledTextCtrl();
    ASSERT_NE(window, nullptr);
    // The range reaches at least the 5000 loaded lines. A thumb between 0 and 5000 means one page
    // shows only part of them.
    EXPECT_GE(window->GetScrollRange(wxVERTICAL), 5000);
    const int page = window->GetScrollThumb(wxVERTICAL);
    EXPECT_GT(page, 0);
    EXPECT_LT(page, 5000);
}

TEST_F(RoundTripTest, OpeningThroughTheTemplateShowsTheFileInAnEditorView)
{
    const std::string bytes = "void main()\r\n{\r\n}\r\n";
    CEditorDoc* document = Open(WriteFile("script.cpp", bytes));
    ASSERT_NE(document, nullptr);
    ASSERT_NE(FrameOf(document), nullptr);
    CScintillaCtrl& ctrl = CtrlOf(document);
    EXPECT_EQ(ctrl.ReadAllText(static_cast<int>(ctrl.Call(SCI_GETTEXTLENGTH)) + 1), bytes);
    // After opening, the caret is at the start and nothing is selected.
    EXPECT_EQ(ctrl.Call(SCI_GETCURRENTPOS), 0);
    EXPECT_EQ(ctrl.Call(SCI_GETSELECTIONSTART), ctrl.Call(SCI_GETSELECTIONEND));
    EXPECT_EQ(document->GetTitle(), "script.cpp");
    // The control fills the view's client area.
    wxWindow* viewWindow = ViewOf(document)->GetSafeHwnd();
    EXPECT_EQ(ctrl.GetSafeHwnd()->GetSize(), viewWindow->GetClientSize());
    // A width over 100 rules out passing the size comparison only because both sizes are zero.
    EXPECT_GT(viewWindow->GetClientSize().GetWidth(), 100);
}

TEST_F(RoundTripTest, AHundredMegabyteFileOpens)
{
    // 100 MiB is 104857600 bytes, or 25600 load blocks, well below the 2 147 483 646-byte limit.
    const std::size_t size = 100u * 1024 * 1024;
    CEditorDoc* document = Open(WriteFile("big.cpp", Pattern(size)));
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(CtrlOf(document).Call(SCI_GETLENGTH), static_cast<sptr_t>(size));
    // Loading the text must not mark the document as modified.
    EXPECT_FALSE(document->IsModified());
}

}  // namespace

}  // namespace editor::test
