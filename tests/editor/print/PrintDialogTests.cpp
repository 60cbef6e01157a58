// The print dialog: the pages of its range (every form GTK's range takes),
// the selection it offers, its Preview button, and the printer set-up chosen
// in it, which stays the application's, as Print Setup's does.
#include <dlfcn.h>

#include <map>
#include <string>
#include <vector>

#include <wx/cmndata.h>
#include <wx/timer.h>

#include "Editor/documents/ChildFrame.h"
#include "Editor/documents/EditorDoc.h"
#include "Editor/scintilla/ScintillaCtrl.h"
#include "platform/framework/app/WinAppEx.h"
#include "platform/framework/core/CommandIds.h"
#include "platform/framework/print/PrintPreview.h"
#include "platform/framework/print/PrinterSettings.h"
#include "tests/editor/print/PrintServiceFixture.h"

namespace editor::test {

namespace {

// Keeps the application's printer set-up from before each test and puts it back afterwards, so a
// test that turns the page to landscape in a dialog does not leave later tests printing landscape;
// it also records what the last print dialog showed.
class PrintDialogTest : public PrintServiceFixture {
protected:
    void SetUp() override
    {
        PrintServiceFixture::SetUp();
        // The snapshot is taken only after the base fixture's set-up has run.
        m_printer = platform::print::AppPrinterSettings();
    }
    void TearDown() override
    {
        // The printer set-up is put back before the base fixture is torn down.
        platform::print::SelectAppPrinter(m_printer);
        PrintServiceFixture::TearDown();
    }

    // Print with the dialog, changed as `changes` say; the PDF filed, or
    // empty when `expectJob` is false and none was.
    std::string PrintWithDialog(CEditorDoc* document, const std::map<std::string, std::string>& changes,
                                bool expectJob = true, bool landscape = false)
    {
        // The PDFs already filed, so the check for "no job" and the search for the new file both
        // compare against this list.
        const auto before = PrintedPdfs();
        // The confirmer exists before the command runs, because the dialog is answered while
        // ID_FILE_PRINT is still running.
        PrintDialogConfirmer confirmer(changes);
        if (landscape)
            confirmer.TurnToLandscape();
        EXPECT_TRUE(confirmer.Usable());
        EXPECT_TRUE(Command(FrameOf(document), ID_FILE_PRINT));
        EXPECT_TRUE(confirmer.Confirmed());
        // Copied out because the confirmer is gone once this method returns, while the tests check
        // these values afterwards.
        m_lastConfirmer = {confirmer.PrintPagesShown(), confirmer.SelectionOffered()};
        Pump();
        // Any box recorded in m_boxes during the print fails the test, with its text as the
        // message.
        for (const ShownBox& box : m_boxes)
            ADD_FAILURE() << box.text;
        // With no job expected, the filed PDFs must be exactly the ones from before, and an empty
        // name is returned.
        if (!expectJob) {
            EXPECT_EQ(PrintedPdfs(), before);
            return {};
        }
        return WaitForPrintedPdf(before);
    }

    // The page numbers in the footers of a PDF.
    static std::vector<int> PrintedPageNumbers(const std::string& file)
    {
        std::vector<int> numbers;
        PrintedPdf pdf(file);
        for (int page = 1; page <= pdf.PageCount(); ++page) {
            const std::string footer = ReadPage(pdf, page).footer;
            // A footer such as "Page 12" gives 12; a footer that does not start with "Page " gives
            // -1, so such a page still shows up in the compared list.
            numbers.push_back(footer.rfind("Page ", 0) == 0 ? std::stoi(footer.substr(5)) : -1);
        }
        return numbers;
    }

    static bool IsLandscape(const std::string& file)
    {
        // Landscape when the first page's picture is wider than tall; a picture that could not be
        // made counts as not landscape.
        const wxImage sheet = PrintedPdf(file).PagePicture(1, 10);
        return sheet.IsOk() && sheet.GetWidth() > sheet.GetHeight();
    }

    // What the last print dialog showed: the value of its print-pages choice and whether it
    // offered Selection.
    struct Shown {
        std::string printPages;
        bool selectionOffered = false;
    } m_lastConfirmer;
    wxPrintData m_printer;
};

// Lines of "line N" that fill `pages` pages of the test printer's A4.
std::string LinesForPages(int pages)
{
    const int perPage = 60;  // the empty line after the last line end counts as well
    std::string text;
    // (pages - 1) * 60 + 30 lines, so the last page is about half full: 1 page gives 30 lines, 5
    // pages give 270.
    for (int i = 1; i <= (pages - 1) * perPage + perPage / 2; ++i)
        text += "line " + std::to_string(i) + "\n";
    return text;
}

// One row of the range table; an empty `printed` means no print job, and so no PDF, is expected.
struct RangeCase {
    const char* typed;  // as the user types it into the dialog's Pages field
    const char* range;  // as the dialog keeps it: pages from 0, an open end as -1
    int documentPages;
    bool selection;  // text is selected (the dialog then starts on Selection)
    std::vector<int> printed;
};

TEST_F(PrintDialogTest, EveryRangeFormPrintsItsPagesThatExistAndNothingElse)
{
    // Pages past the document's end are dropped, and a range with no existing page files nothing:
    // "5-9" of 5 pages prints only page 5, "7-9" prints nothing. A selection does not change what
    // a typed range prints.
    const std::vector<RangeCase> cases = {
        {"1", "0", 1, false, {1}},
        {"2-4", "1-3", 1, false, {}},
        {"3-", "2--1", 1, false, {}},
        {"-2", "0-1", 1, false, {1}},
        {"1,3", "0,2", 1, false, {1}},
        {"1", "0", 5, false, {1}},
        {"1-3", "0-2", 5, false, {1, 2, 3}},
        {"2-4", "1-3", 5, false, {2, 3, 4}},
        {"3-5", "2-4", 5, false, {3, 4, 5}},
        {"4", "3", 5, false, {4}},
        {"4-5", "3-4", 5, false, {4, 5}},
        {"5-9", "4-8", 5, false, {5}},
        {"7-9", "6-8", 5, false, {}},
        {"3-", "2--1", 5, false, {3, 4, 5}},
        {"-2", "0-1", 5, false, {1, 2}},
        {"1,3", "0,2", 5, false, {1, 3}},
        {"2,4-5", "1,3-4", 5, false, {2, 4, 5}},
        {"2-4", "1-3", 5, true, {2, 3, 4}},
        {"5-9", "4-8", 5, true, {5}},
        {"7-9", "6-8", 5, true, {}},
        {"2-4", "1-3", 60, false, {2, 3, 4}},
        {"58-", "57--1", 60, false, {58, 59, 60}},
        {"59-70", "58-69", 60, false, {59, 60}},
        {"61-", "60--1", 60, false, {}},
        {"1,30,60", "0,29,59", 60, true, {1, 30, 60}},
    };
    // One document per page count, shared by every case with that count, so the 60-page text is
    // built once; the reference into the map lets the first case fill the empty entry.
    std::map<int, CEditorDoc*> scripts;
    for (const RangeCase& range : cases) {
        SCOPED_TRACE(std::string(range.typed) + " of " + std::to_string(range.documentPages) + " pages" +
                     (range.selection ? ", text selected" : ""));
        CEditorDoc*& document = scripts[range.documentPages];
        if (!document)
            document = Script(LinesForPages(range.documentPages));
        CScintillaCtrl& control = CtrlOf(document);
        // The selection is set before every case, since cases with and without a selection share a
        // document.
        control.Call(SCI_SETSEL, range.selection ? 7 : 0, range.selection ? 30 : 0);
        // The dialog is switched to Pages with the case's range, and no job is expected when the
        // case prints nothing.
        const std::string file = PrintWithDialog(document, {{"print-pages", "ranges"}, {"page-ranges", range.range}},
                                                 !range.printed.empty());
        if (range.printed.empty())
            continue;
        ASSERT_FALSE(file.empty());
        EXPECT_EQ(PrintedPageNumbers(file), range.printed);
    }
}

TEST_F(PrintDialogTest, WithASelectionTheDialogStartsOnSelectionAndAllPrintsTheWholeText)
{
    CEditorDoc* document = Script(Lines(100));
    CScintillaCtrl& control = CtrlOf(document);
    control.Call(SCI_SETSEL, static_cast<uptr_t>(control.Call(SCI_POSITIONFROMLINE, 4)),
                 control.Call(SCI_POSITIONFROMLINE, 6));

    const std::string selection = PrintWithDialog(document, {});
    EXPECT_TRUE(m_lastConfirmer.selectionOffered);
    EXPECT_EQ(m_lastConfirmer.printPages, "selection");
    ASSERT_FALSE(selection.empty());
    const std::vector<std::pair<int, std::string>> selected = {{5, "line 5"}, {6, "line 6"}, {7, "line 7"}};
    EXPECT_EQ(ReadPage(PrintedPdf(selection), 1).numberedLines, selected);

    // Switching to All prints the whole 100 lines, which fill two pages at 60 lines a page.
    const std::string all = PrintWithDialog(document, {{"print-pages", "all"}});
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(PrintedPageNumbers(all), (std::vector<int>{1, 2}));

    // Without a selection the dialog offers none and starts on All.
    control.Call(SCI_SETSEL, 0, 0);
    // With the selection cleared, the same dialog must neither offer Selection nor start on it.
    ASSERT_FALSE(PrintWithDialog(document, {}).empty());
    EXPECT_FALSE(m_lastConfirmer.selectionOffered);
    EXPECT_NE(m_lastConfirmer.printPages, "selection");
}

TEST_F(PrintDialogTest, TheDialogsPreviewButtonOpensTheProgramsOwnPreview)
{
    CEditorDoc* document = Script(Lines(100));
    const auto before = PrintedPdfs();
    // Answers the print dialog with the Preview response instead of Print, with no changes.
    PrintDialogConfirmer confirmer({}, PrintDialogConfirmer::kResponsePreview);
    ASSERT_TRUE(confirmer.Usable());
    EXPECT_TRUE(Command(FrameOf(document), ID_FILE_PRINT));
    EXPECT_TRUE(confirmer.Confirmed());
    Pump();
    EXPECT_NE(platform::print::PrintPreviewOf(FrameOf(document)), nullptr);
    // The preview must come up without any PDF being filed.
    EXPECT_EQ(PrintedPdfs(), before);
    // The preview is closed and the events pumped, so no preview window is left open for later
    // tests.
    platform::print::ClosePrintPreview(FrameOf(document));
    Pump();
}

// Confirms GTK's page set-up dialog (Print Setup) with landscape chosen. A
// print dialog shown instead is cancelled, so that the command returns.
class SetupDialogConfirmer {
public:
    // Polls every 50 ms from the moment it is built, so it must be made before the command that
    // shows the dialog; the timer fires while that dialog's loop is running.
    SetupDialogConfirmer()
    {
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { ConfirmWhenReady(); });
        m_timer.Start(50);
    }
    bool Confirmed() const { return m_confirmed; }
    bool HadPrintButton() const { return m_printButton; }
    bool PrintDialogShown() const { return m_printDialog; }

private:
    // Laid out as GLib's GList: data, then the next and previous links.
    struct List {
        void* data;
        List* next;
        List* previous;
    };
    void ConfirmWhenReady()
    {
        // The GTK and GLib functions are looked up by name among the symbols already loaded in the
        // process.
        auto toplevels = reinterpret_cast<List* (*)()>(dlsym(RTLD_DEFAULT, "gtk_window_list_toplevels"));
        auto typeName = reinterpret_cast<const char* (*)(void*)>(dlsym(RTLD_DEFAULT, "g_type_name_from_instance"));
        auto response = reinterpret_cast<void (*)(void*, int)>(dlsym(RTLD_DEFAULT, "gtk_dialog_response"));
        auto forResponse =
            reinterpret_cast<void* (*)(void*, int)>(dlsym(RTLD_DEFAULT, "gtk_dialog_get_widget_for_response"));
        auto freeList = reinterpret_cast<void (*)(List*)>(dlsym(RTLD_DEFAULT, "g_list_free"));
        // The list of top-level windows is freed at the end, which is why each branch leaves the
        // loop with break instead of returning.
        List* windows = toplevels();
        for (List* item = windows; item; item = item->next) {
            const std::string type = typeName(item->data);
            // A print dialog here means the command showed the wrong dialog; it is recorded and
            // cancelled so the command can return.
            if (type == "GtkPrintUnixDialog") {
                m_printDialog = true;
                m_timer.Stop();
                response(item->data, kResponseCancel);
                break;
            }
            if (type != "GtkPageSetupUnixDialog")
                continue;
            // The timer is stopped before the dialog is answered, so a later tick cannot handle
            // the same dialog a second time.
            m_confirmed = true;
            m_timer.Stop();
            auto label = reinterpret_cast<const char* (*)(void*)>(dlsym(RTLD_DEFAULT, "gtk_button_get_label"));
            void* ok = forResponse(item->data, PrintDialogConfirmer::kResponsePrint);
            const char* text = ok ? label(ok) : nullptr;
            // Whether the button for the print response is labelled with "Print"; the test expects
            // a set-up dialog without one.
            m_printButton = text && std::string(text).find("Print") != std::string::npos;
            // The dialog's page set-up is changed through the named getter and setter before the
            // answer, so the answer carries the landscape choice.
            TurnPageSetup(item->data, "gtk_page_setup_unix_dialog_get_page_setup",
                          "gtk_page_setup_unix_dialog_set_page_setup");
            response(item->data, PrintDialogConfirmer::kResponsePrint);
            break;
        }
        freeList(windows);
    }
    static constexpr int kResponseCancel = -6;
    wxTimer m_timer;
    bool m_confirmed = false;
    bool m_printButton = false;
    bool m_printDialog = false;
};

TEST_F(PrintDialogTest, PrintSetupAndThePrintDialogsSetUpHoldForEveryLaterJobAndPreview)
{
    CEditorDoc* document = Script(Lines(20));
    // The starting set-up prints portrait, so the landscape checks below can only come from the
    // dialogs.
    ASSERT_FALSE(IsLandscape(QuickPrint(document)));

    // Print Setup: a set-up dialog (printer, paper, orientation), no print dialog.
    SetupDialogConfirmer setup;
    EXPECT_TRUE(Command(FrameOf(document), ID_FILE_PRINT_SETUP));
    EXPECT_FALSE(setup.PrintDialogShown());
    ASSERT_TRUE(setup.Confirmed());
    EXPECT_FALSE(setup.HadPrintButton());
    EXPECT_TRUE(IsLandscape(QuickPrint(document)));
    EXPECT_TRUE(IsLandscape(PrintWithDialog(document, {})));
    // Print Setup's choice must also reach the preview's page size, not only the printed jobs.
    const wxSize previewPage = PreviewPageSizeMM(document);
    EXPECT_GT(previewPage.x, previewPage.y);

    // Back to portrait in the print dialog's Page Setup tab: it stays too.
    platform::print::SelectAppPrinter(m_printer);
    ASSERT_FALSE(IsLandscape(QuickPrint(document)));
    // The print dialog is turned to landscape itself here; the quick print after it checks that
    // the choice stays the application's.
    EXPECT_TRUE(IsLandscape(PrintWithDialog(document, {}, true, true)));
    EXPECT_TRUE(IsLandscape(QuickPrint(document)));
}

}  // namespace

}  // namespace editor::test
