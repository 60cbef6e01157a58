// Modified and read-only state of script documents, failures of open and
// save, the recent-file list and closing.
#include <cstdio>
#include <filesystem>
#include <string>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "tests/editor/support/EditorFixture.h"
#include "platform/framework/core/CommandIds.h"
#include "Editor/documents/ChildFrame.h"
#include "Editor/documents/EditorDoc.h"
#include "Editor/views/EditorView.h"

namespace editor::test {

namespace {

// Adds to the editor fixture one typing helper; all the tests below work on script documents
// opened from files made in the fixture's folder, and read the boxes it records in m_boxes.
class DocumentStateTest : public EditorFixture {
protected:
    static void Type(CScintillaCtrl& ctrl, const char* text)
    {
        // SCI_REPLACESEL replaces the current selection with the NUL-terminated text; with nothing
        // selected it inserts at the caret, which after a load sits at the start, so "y" typed
        // into "int a;\n" gives "yint a;\n".
        ctrl.Call(SCI_REPLACESEL, 0, reinterpret_cast<sptr_t>(text));
    }
};

TEST_F(DocumentStateTest, EditUndoAndSaveDriveTheModifiedState)
{
    const std::string path = WriteFile("state.cpp", "int a;\n");
    CEditorDoc* document = Open(path);
    ASSERT_NE(document, nullptr);
    CScintillaCtrl& ctrl = CtrlOf(document);
    CChildFrame* frame = FrameOf(document);

    EXPECT_FALSE(document->IsModified());
    // Right after the open the undo command is off, because loading the file leaves nothing to
    // undo.
    EXPECT_FALSE(IsEnabled(frame, ID_EDIT_UNDO)) << "the load is not undoable";

    Type(ctrl, "x");
    EXPECT_TRUE(document->IsModified());
    EXPECT_TRUE(IsEnabled(frame, ID_EDIT_UNDO));

    Command(frame, ID_EDIT_UNDO);
    // The modified flag follows the control's save point: undoing the one typed character lands
    // back on it, so the document counts as unmodified again.
    EXPECT_FALSE(document->IsModified()) << "undone back to the save point";

    Type(ctrl, "y");
    // Saving to the document's own path moves the save point, so the flag clears and the file
    // holds the typed text.
    ASSERT_TRUE(document->OnSaveDocument(path.c_str()));
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(ReadFile(path), "yint a;\n");

    Type(ctrl, "z");
    // Any edit after the save moves away from the new save point and sets the flag again.
    EXPECT_TRUE(document->IsModified());
}

TEST_F(DocumentStateTest, FailedSaveKeepsTheDocumentModifiedAndTheOldFile)
{
    const std::string path = WriteFile("keep.cpp", "old\n");
    CEditorDoc* document = Open(path);
    ASSERT_NE(document, nullptr);
    Type(CtrlOf(document), "new ");

    const std::string missingFolder = PathFor("gone/keep.cpp");
    // The folder "gone" does not exist, so writing fails; the document stays modified and exactly
    // one box is shown, naming the path it tried.
    EXPECT_FALSE(document->OnSaveDocument(missingFolder.c_str()));
    EXPECT_TRUE(document->IsModified());
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_NE(m_boxes[0].text.find(missingFolder), std::string::npos) << m_boxes[0].text;

    // A file nobody may write is refused like on the original platform.
    chmod(path.c_str(), 0444);
    // With the file made read-only the save is refused too: the old bytes stay on disk and a
    // second box is added.
    EXPECT_FALSE(document->OnSaveDocument(path.c_str()));
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(ReadFile(path), "old\n");
    EXPECT_EQ(m_boxes.size(), 2u);
}

TEST_F(DocumentStateTest, SaveRecreatesAFileRemovedSinceTheOpen)
{
    const std::string path = WriteFile("removed.cpp", "text\r\n");
    CEditorDoc* document = Open(path);
    ASSERT_NE(document, nullptr);
    std::remove(path.c_str());
    // Saving writes a new file at the old path with the loaded bytes, the "\r\n" kept, and shows
    // no box.
    ASSERT_TRUE(document->OnSaveDocument(path.c_str()));
    EXPECT_EQ(ReadFile(path), "text\r\n");
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(DocumentStateTest, ReadOnlyAttributeMakesTheTextReadOnlyUntilSaved)
{
    const std::string path = WriteFile("locked.cpp", "const int k = 1;\n");
    // The file is made read-only before the open, so the view opens its text read-only and paste
    // is off.
    chmod(path.c_str(), 0444);
    CEditorDoc* document = Open(path);
    ASSERT_NE(document, nullptr);
    CScintillaCtrl& ctrl = CtrlOf(document);
    EXPECT_EQ(ctrl.Call(SCI_GETREADONLY), 1);
    EXPECT_FALSE(IsEnabled(FrameOf(document), ID_EDIT_PASTE));

    // Save As to a new file makes it editable.
    const std::string copy = PathFor("copy.cpp");
    // Saving to a new, writable path lifts the read-only state.
    ASSERT_TRUE(document->OnSaveDocument(copy.c_str()));
    EXPECT_EQ(ctrl.Call(SCI_GETREADONLY), 0);
    EXPECT_EQ(ReadFile(copy), "const int k = 1;\n");
}

TEST_F(DocumentStateTest, ReadOnlyRuleCanBeSwitchedOffAndSkipsEmptyFiles)
{
    const std::string locked = WriteFile("locked.cpp", "x");
    const std::string empty = WriteFile("empty.cpp", "");
    chmod(locked.c_str(), 0444);
    chmod(empty.c_str(), 0444);

    CEditorDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);
    CEditorView* view = ViewOf(document);
    // With this view setting off, the file's read-only attribute is ignored on open; it is set
    // before OnOpenDocument so the load sees it.
    view->m_readOnlyFromAttribute = FALSE;
    ASSERT_TRUE(document->OnOpenDocument(locked.c_str()));
    EXPECT_EQ(view->GetCtrl().Call(SCI_GETREADONLY), 0);

    // An empty file is never handed to the view, so its attribute does not count.
    CEditorDoc* emptyDocument = Open(empty);
    // An empty read-only file still opens editable, empty and unmodified.
    ASSERT_NE(emptyDocument, nullptr);
    EXPECT_EQ(CtrlOf(emptyDocument).Call(SCI_GETREADONLY), 0);
    EXPECT_EQ(CtrlOf(emptyDocument).Call(SCI_GETLENGTH), 0);
    EXPECT_FALSE(emptyDocument->IsModified());
}

TEST_F(DocumentStateTest, UnopenableFilesAreReportedAndLeaveNoDocument)
{
    // A folder named like a script and a path with no file behind it both count as files that
    // cannot be opened.
    std::filesystem::create_directory(PathFor("folder.cpp"));
    const std::string paths[] = {PathFor("missing.cpp"), PathFor("folder.cpp")};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        // The boxes are cleared for each path, so each case must show exactly one box of its own,
        // and neither case adds to the recent-file list.
        m_boxes.clear();
        EXPECT_EQ(Open(path), nullptr);
        EXPECT_EQ(DocumentCount(), 0u);
        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_NE(m_boxes[0].text.find(path), std::string::npos) << m_boxes[0].text;
        EXPECT_EQ(m_manager->GetFileHistory()->GetCount(), 0u);
    }
}

TEST_F(DocumentStateTest, OpenedFilesGoToTheTopOfTheRecentFileList)
{
    const std::string first = WriteFile("first.cpp", "1");
    const std::string second = WriteFile("second.cpp", "2");
    ASSERT_NE(Open(first), nullptr);
    ASSERT_NE(Open(second), nullptr);
    ASSERT_GE(m_manager->GetFileHistory()->GetCount(), 2u);
    // The file opened last is at index 0, the earlier one below it.
    EXPECT_EQ(m_manager->GetFileHistory()->GetHistoryFile(0).utf8_string(), second);
    EXPECT_EQ(m_manager->GetFileHistory()->GetHistoryFile(1).utf8_string(), first);
}

TEST_F(DocumentStateTest, ClosingAsksOnlyWhenTheTextDiffersFromTheSavePoint)
{
    CEditorDoc* document = Open(WriteFile("close.cpp", "abc"));
    ASSERT_NE(document, nullptr);
    CChildFrame* frame = FrameOf(document);
    Type(CtrlOf(document), "x");
    Command(frame, ID_EDIT_UNDO);
    // Typing then undoing ends on the save point, so closing asks nothing.
    ASSERT_TRUE(frame->Close());
    Pump();
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(DocumentCount(), 0u);

    document = Open(PathFor("close.cpp"));
    ASSERT_NE(document, nullptr);
    Type(CtrlOf(document), "x");
    // Answering "No" to the close prompt drops the edit: one box, the document closed, the file
    // still "abc".
    m_boxAnswer = IDNO;
    ASSERT_TRUE(FrameOf(document)->Close());
    Pump();
    EXPECT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(DocumentCount(), 0u);
    EXPECT_EQ(ReadFile(PathFor("close.cpp")), "abc");
}

TEST_F(DocumentStateTest, FindEditorViewFindsTheViewOnlyWhileItExists)
{
    CEditorDoc* document = NewDocument();
    ASSERT_NE(document, nullptr);
    CScintillaView* view = document->FindEditorView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsKindOf(RUNTIME_CLASS(CEditorView)));
    EXPECT_EQ(view->GetDocument(), document);
    EXPECT_STREQ(document->GetRuntimeClass()->GetClassName(), L"CEditorDoc");

    // A document made on its own has no view, so FindEditorView gives nullptr, and clearing it
    // reports nothing.
    CEditorDoc detached;
    EXPECT_EQ(detached.FindEditorView(), nullptr);
    detached.DeleteContents();  // nothing to clear, nothing reported
    EXPECT_FALSE(detached.IsModified());
    EXPECT_TRUE(m_boxes.empty());
}

}  // namespace

}  // namespace editor::test
