// The names of documents as the window shows them: new scripts are
// "Unnamed1", "Unnamed2", ... in their tab and in the main window's caption;
// an opened or saved script shows its file name.
#include "tests/editor/app/StartedEditor.h"

#include <wx/aui/auibook.h>
#include <wx/docview.h>

#include "platform/framework/core/CommandIds.h"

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

}  // namespace editor::test
