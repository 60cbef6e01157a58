// The application menu of the started Editor as it opens from the
// application button: its rows, the Print sub-menu with descriptions, the
// recent documents, and the commands its rows run.
#include <wx/docview.h>
#include <wx/stc/stc.h>

#include "tests/editor/app/StartedEditor.h"
#include "Editor/documents/EditorDoc.h"
#include "Editor/resources/resource.h"
#include "platform/framework/ribbon/ApplicationMenu.h"
#include "platform/framework/ribbon/RibbonCommandButton.h"
#include "Editor/views/EditorView.h"

namespace editor::test {

namespace {

// A menu row cut down to the four fields the tests compare; the defaulted == compares all four, so
// a whole list of rows is checked in one EXPECT_EQ.
struct ExpectedRow {
    std::string kind;
    unsigned id;
    std::string label;
    std::string description;

    bool operator==(const ExpectedRow&) const = default;
};

// Lets gtest print rows in a failure message; label and description are quoted so that empty ones
// still show, e.g. {separator 0 "" ""}.
std::ostream& operator<<(std::ostream& out, const ExpectedRow& row)
{
    return out << "{" << row.kind << " " << row.id << " \"" << row.label << "\" \"" << row.description << "\"}";
}

// Copies kind, id, label and description of each row in menu order and leaves out the row's
// window, so the comparison does not depend on which widgets were made.
std::vector<ExpectedRow> RowsOf(const std::vector<CRibbonApplicationMenu::Row>& rows)
{
    std::vector<ExpectedRow> shown;
    for (const auto& row : rows)
        shown.push_back({row.kind, row.id, row.label, row.description});
    return shown;
}

// Counts the documents the wxWidgets document manager holds; it needs a document manager to exist,
// so call it only after Start.
size_t DocumentCount()
{
    return wxDocManager::GetDocumentManager()->GetDocumentsVector().size();
}

class ApplicationMenu : public StartedEditor {
protected:
    // Opens the menu as a click on the application button does.
    CRibbonApplicationMenu* OpenMenu()
    {
        // The cast gives null when the application button is not a CRibbonCommandButton; OpenMenu
        // then returns null, so the caller's ASSERT_NE fails instead of crashing.
        auto* button = dynamic_cast<CRibbonCommandButton*>(Frame()->GetRibbon().GetApplicationButtonWindow());
        if (!button)
            return nullptr;
        button->Click();
        // Runs the events the click queued before the ribbon is asked for its menu.
        Pump();
        return Frame()->GetRibbon().GetApplicationMenu();
    }

    // Clicks the row of a command and lets the command run.
    void Choose(unsigned id)
    {
        CRibbonApplicationMenu* menu = OpenMenu();
        ASSERT_NE(menu, nullptr);
        // The three print commands sit in the Print sub-menu, not among the main rows, so that
        // sub-menu is shown first for ClickCommand to find them.
        if (id == ID_FILE_PRINT_DIRECT || id == ID_FILE_PRINT_PREVIEW || id == ID_FILE_PRINT_SETUP)
            menu->ShowSubMenu(ID_FILE_PRINT);
        ASSERT_TRUE(menu->ClickCommand(id)) << id;
        Pump();
        // Frame() is tested before use because Exit destroys the main window; in either case no
        // menu may stay open after a command.
        EXPECT_EQ(Frame() ? Frame()->GetRibbon().GetApplicationMenu() : nullptr, nullptr);
    }
};

TEST_F(ApplicationMenu, ShowsTheFileCommandsRecentDocumentsAndExit)
{
    // Deep enough that the whole path would not fit the list's 300 pixels.
    const std::string deep = "a-folder-with-a-long-name/and-another-one-below-it/and-one-more-level";
    ::system(("mkdir -p " + m_folder + "/" + deep).c_str());
    // WriteFile gives back the full path, and the list is in order: Newest first, Older second.
    std::vector<std::string> recent = {WriteFile(deep + "/Newest.cpp", "// 1\n"),
                                       WriteFile(deep + "/Older.cpp", "// 2\n")};
    // The settings are written before Start so that the started editor reads this recent list.
    WriteSettings("[Recent File List]\nFile1=" + recent[0] + "\nFile2=" + recent[1] + "\n");
    ASSERT_TRUE(Start());
    CRibbonApplicationMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->IsShown());

    // Print is the only command row without an & accelerator, and the separator carries id 0 and
    // no text.
    EXPECT_EQ(RowsOf(menu->GetMainRows()), (std::vector<ExpectedRow>{{"button", ID_FILE_NEW, "&New", ""},
                                                                     {"button", ID_FILE_OPEN, "&Open...", ""},
                                                                     {"button", ID_FILE_SAVE, "&Save", ""},
                                                                     {"button", ID_FILE_SAVE_AS, "Save &As...", ""},
                                                                     {"button", ID_FILE_PRINT, "Print", ""},
                                                                     {"separator", 0, "", ""},
                                                                     {"button", ID_FILE_CLOSE, "&Close", ""}}));
    EXPECT_EQ(menu->GetSideCaption(), "Recent Documents");
    EXPECT_EQ(RowsOf(menu->GetSideRows()),
              (std::vector<ExpectedRow>{{"recent", 0, recent[0], ""}, {"recent", 0, recent[1], ""}}));
    EXPECT_EQ(RowsOf(menu->GetBottomRows()), (std::vector<ExpectedRow>{{"bottom", ID_APP_EXIT, "E&xit", ""}}));
    // The recent documents take the 300 pixels beside the commands; a deep
    // path does not widen them: the file name shows, the path is the tooltip.
    ASSERT_NE(menu->GetSideRows()[0].window, nullptr);
    // The column's width is read from the first recent row's parent; a width of at least 300 and
    // under 320 shows that the deep path did not widen it.
    const int side = menu->GetSideRows()[0].window->GetParent()->GetSize().x;
    EXPECT_GE(side, 300);
    EXPECT_LT(side, 320);
    for (size_t i = 0; i < recent.size(); ++i) {
        CRibbonCommandButton* row = menu->GetSideRows()[i].window;
        // The caption is the one-based position and the file name: i = 0 gives "1 Newest.cpp".
        EXPECT_EQ(row->GetCaptionText(), std::to_string(i + 1) + (i == 0 ? " Newest.cpp" : " Older.cpp"));
        EXPECT_EQ(row->GetToolTipText().utf8_string(), recent[i]);
        EXPECT_LE(row->GetBestSize().x, side);
    }
    // Only the Print row leads to a sub-menu.
    for (const auto& row : menu->GetMainRows()) {
        // Rows without a window, such as the separator, have no arrow to check.
        if (!row.window)
            continue;
        EXPECT_EQ(row.window->HasDropdownArrow(), row.id == ID_FILE_PRINT) << row.id;
    }
}

TEST_F(ApplicationMenu, PrintLeadsToALabelAndThreeButtonsWithTheirDescriptions)
{
    ASSERT_TRUE(Start());
    CRibbonApplicationMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    menu->ShowSubMenu(ID_FILE_PRINT);
    // The shown sub-menu is reported by its command id; 0 means the recent documents show.
    EXPECT_EQ(menu->GetShownSubMenu(), static_cast<unsigned>(ID_FILE_PRINT));
    EXPECT_EQ(menu->GetSideCaption(), "Preview and print the document");
    // The sub-menu starts with a label row repeating the caption, with id 0, followed by its three
    // buttons.
    EXPECT_EQ(RowsOf(menu->GetSideRows()),
              (std::vector<ExpectedRow>{
                  {"label", 0, "Preview and print the document", ""},
                  {"button", ID_FILE_PRINT_DIRECT, "&Quick Print", "Print the active document using current options"},
                  {"button", ID_FILE_PRINT_PREVIEW, "Print Pre&view", "Display full pages"},
                  {"button", ID_FILE_PRINT_SETUP, "Print Set&up", "Change the printer and printing options"}}));
    // Each description shows whole, wrapped within the column's 300 pixels.
    for (const auto& row : menu->GetSideRows()) {
        if (!row.window)
            continue;
        EXPECT_EQ(row.window->GetDescription(), row.description) << row.id;
        const std::vector<wxString> lines = row.window->GetDescriptionLines();
        // Joining the wrapped lines with single spaces must give back the description, so wrapping
        // loses no word and breaks only at spaces.
        EXPECT_EQ(wxJoin(wxArrayString(lines.size(), lines.data()), ' ', 0).utf8_string(), row.description);
        wxClientDC dc(row.window);
        dc.SetFont(row.window->GetFont());
        for (const wxString& line : lines)
            EXPECT_LE(40 + dc.GetTextExtent(line).x, row.window->GetSize().x) << line;
        // 310 leaves 10 pixels of slack over the column's 300.
        EXPECT_LE(row.window->GetSize().x, 310) << row.id;
    }

    // Back over another row, the recent documents show again.
    menu->ShowRecentFiles();
    EXPECT_EQ(menu->GetShownSubMenu(), 0u);
    EXPECT_EQ(menu->GetSideCaption(), "Recent Documents");
}

TEST_F(ApplicationMenu, RecentDocumentOpensFromTheList)
{
    std::string script = WriteFile("Recent.cpp", "// recent\n");
    WriteSettings("[Recent File List]\nFile1=" + script + "\n");
    ASSERT_TRUE(Start());
    CRibbonApplicationMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    // ClickRecentFile returns false when there is no recent row at that index.
    ASSERT_TRUE(menu->ClickRecentFile(0));
    Pump();
    bool found = false;
    // Whichever document is open, it must have the whole script path as its file name.
    for (wxDocument* document : wxDocManager::GetDocumentManager()->GetDocumentsVector())
        found = found || document->GetFilename().utf8_string() == script;
    EXPECT_TRUE(found);
}

TEST_F(ApplicationMenu, NewSaveAndCloseWorkOnTheDocuments)
{
    std::string script = WriteFile("Scene.cpp", "int a;\n");
    ASSERT_TRUE(Start({script}));
    ASSERT_EQ(DocumentCount(), 1u);
    // FromWx maps the wx document to the framework's CDocument; the cast gives null for any other
    // document type.
    auto* document =
        dynamic_cast<CEditorDoc*>(CDocument::FromWx(wxDocManager::GetDocumentManager()->GetCurrentDocument()));
    ASSERT_NE(document, nullptr);
    auto* view = dynamic_cast<CEditorView*>(document->FindEditorView());
    ASSERT_NE(view, nullptr);

    // Save writes the edited text to the script's file.
    view->GetCtrl().GetStyledTextCtrl()->SetText("int b;\n");
    // The text was set straight into the styled text control, so Save must take it from the view,
    // not from the file.
    Choose(ID_FILE_SAVE);
    EXPECT_EQ(ReadFile(script), "int b;\n");
    EXPECT_FALSE(document->IsModified());

    // New adds an empty script, Close closes the active one.
    Choose(ID_FILE_NEW);
    EXPECT_EQ(DocumentCount(), 2u);
    Choose(ID_FILE_CLOSE);
    // Close acts on the active document; the new script was active, so the one left must be the
    // original script.
    EXPECT_EQ(DocumentCount(), 1u);
    EXPECT_EQ(wxDocManager::GetDocumentManager()->GetDocumentsVector().front()->GetFilename().utf8_string(), script);
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(ApplicationMenu, ExitClosesTheMainWindow)
{
    ASSERT_TRUE(Start());
    Choose(ID_APP_EXIT);
    // One more Pump lets the main window's destruction finish before Frame() is checked.
    Pump();
    EXPECT_EQ(Frame(), nullptr);
    EXPECT_EQ(DocumentCount(), 0u);
}

}  // namespace

}  // namespace editor::test
