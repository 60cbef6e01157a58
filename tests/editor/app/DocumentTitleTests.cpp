// The names of documents as the window shows them: new scripts are
// "Unnamed1", "Unnamed2", ... in their tab and in the main window's caption;
// an opened or saved script shows its file name, also one that is no UTF-8
// (its unknown bytes as replacement characters).
#include "tests/editor/app/StartedEditor.h"

#include <wx/aui/auibook.h>
#include <wx/docview.h>

#include "platform/framework/app/RecentFileList.h"
#include "platform/framework/core/CommandIds.h"
#include "platform/framework/docview/Document.h"
#include "platform/shell/SingleInstance.h"
#include "tests/editor/support/ChildRun.h"

namespace editor::test {

namespace {

struct ShownNames {
    std::string tab;      // the active document tab's text
    std::string child;    // the active child frame's title
    std::string caption;  // the main window's caption

    bool operator==(const ShownNames&) const = default;
};

void PrintTo(const ShownNames& names, std::ostream* out)
{
    *out << "tab \"" << names.tab << "\", child \"" << names.child << "\", caption \"" << names.caption << "\"";
}

ShownNames NamedEverywhere(const std::string& title)
{
    return {title, title, "Quillaby - " + title};
}

}  // namespace

class DocumentTitle : public StartedEditor {
protected:
    static ShownNames Shown()
    {
        Pump();
        ShownNames names;
        CMainFrame* frame = Frame();
        wxAuiNotebook* tabs = frame->GetDocumentTabs();
        const int page = tabs->GetSelection();
        if (page != wxNOT_FOUND)
            names.tab = tabs->GetPageText(page).utf8_string();
        if (wxAuiMDIChildFrame* child = frame->MDIGetActive())
            names.child = child->GetTitle().utf8_string();
        names.caption = frame->GetTitle().utf8_string();
        return names;
    }

    static void NewDocument()
    {
        wxCommandEvent command(wxEVT_MENU, ID_FILE_NEW);
        Frame()->ProcessWindowEvent(command);
        Pump();
    }

    static wxDocument* ActiveDocument() { return wxDocManager::GetDocumentManager()->GetCurrentDocument(); }

    static void CloseActiveDocument()
    {
        wxDocument* document = ActiveDocument();
        ASSERT_NE(document, nullptr);
        ASSERT_TRUE(document->Close());
        document->DeleteAllViews();
        Pump();
    }
};

TEST_F(DocumentTitle, NewScriptsAreNumberedFromOneAndNumbersAreNotReused)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ(Shown(), NamedEverywhere("Unnamed1"));

    NewDocument();
    EXPECT_EQ(Shown(), NamedEverywhere("Unnamed2"));

    // Closing one shows the other; the next new script still gets a new number.
    CloseActiveDocument();
    EXPECT_EQ(Shown(), NamedEverywhere("Unnamed1"));
    NewDocument();
    EXPECT_EQ(Shown(), NamedEverywhere("Unnamed3"));

    // Without a document the caption is the program's title alone.
    ASSERT_TRUE(theApp.GetDocManager()->CloseDocuments(true));
    EXPECT_EQ(Shown(), (ShownNames{"", "", "Quillaby"}));
}

TEST_F(DocumentTitle, OpenedAndSavedScriptsShowTheirFileNames)
{
    const std::string script = WriteFile("Scene.cpp", "Move(1, 2);\n");
    ASSERT_TRUE(Start({script}));
    EXPECT_EQ(Shown(), NamedEverywhere("Scene.cpp"));

    // An opened file took no number.
    NewDocument();
    EXPECT_EQ(Shown(), NamedEverywhere("Unnamed1"));

    // Saved under a name (as Save As does after its dialog), it shows that name.
    ASSERT_TRUE(ActiveDocument()->OnSaveDocument(wxString::FromUTF8(m_folder + "/Saved.cpp")));
    EXPECT_EQ(Shown(), NamedEverywhere("Saved.cpp"));
}

TEST_F(DocumentTitle, ANameThatIsNoUtf8IsShownReplacedAndKeptAsItsBytes)
{
    // This start serves the hand-over socket of this test's own folders.
    platform::shell::StopSingleInstanceServer();
    const std::string latin1 = WriteFile("caf\xE9.cpp", "Move(1, 2);\n");
    ASSERT_TRUE(Start({latin1}));
    EXPECT_EQ(Shown(), NamedEverywhere("caf\xEF\xBF\xBD.cpp"));
    ASSERT_NE(ActiveDocument(), nullptr);
    EXPECT_EQ(CDocument::FromWx(ActiveDocument())->GetPathName(), latin1);

    ASSERT_NE(ActiveScript(), nullptr);
    ActiveScript()->AddText("Wait(3);\n");
    Frame()->SendCommand(ID_FILE_SAVE);
    Pump();
    EXPECT_EQ(ReadFile(latin1), "Wait(3);\nMove(1, 2);\n");
    EXPECT_TRUE(m_boxes.empty());
    ASSERT_FALSE(theApp.GetRecentFileList()->GetFiles().empty());
    EXPECT_EQ(theApp.GetRecentFileList()->GetFiles().front(), latin1);
    EXPECT_EQ(StoredValue("Recent File List", "File1"), latin1);

    // A later start of the real program names another such file: its bytes reach this one.
    const std::string other = WriteFile("na\xEFve.cpp", "// naive\n");
    const ChildRunResult later = RunProgram(ThisProgramFolder() + "Editor", {other}, {});
    EXPECT_EQ(later.exitCode, 0) << later.output;
    EXPECT_EQ(later.output.find("converted"), std::string::npos) << later.output;
    for (int i = 0; i < 300 && wxDocManager::GetDocumentManager()->GetDocumentsVector().size() < 2; ++i) {
        Pump(1);
        wxMilliSleep(10);
    }
    ASSERT_NE(ActiveDocument(), nullptr);
    EXPECT_EQ(CDocument::FromWx(ActiveDocument())->GetPathName(), other);
    EXPECT_EQ(Shown(), NamedEverywhere("na\xEF\xBF\xBDve.cpp"));
    platform::shell::StopSingleInstanceServer();
}

}  // namespace editor::test
