// Printing through a real print service: the test run's own CUPS scheduler
// with a PDF printer. What was printed is read back from the PDF: the text
// of each page, where its words stand and where its ink lies.
#include <dlfcn.h>

#include <algorithm>
#include <ctime>
#include <regex>
#include <string>

#include <wx/timer.h>

#include "tests/editor/support/ChildRun.h"
#include "tests/editor/print/PrintFixture.h"
#include "tests/editor/print/PrintedPdf.h"
#include "tests/editor/support/ScreenshotFolder.h"
#include "platform/framework/core/CommandIds.h"
#include "Editor/documents/ChildFrame.h"
#include "Editor/documents/EditorDoc.h"
#include "platform/framework/print/LocalDateTime.h"
#include "platform/framework/print/PrintJob.h"
#include "platform/framework/print/PrintPreview.h"
#include "platform/framework/print/PrinterMargins.h"
#include "Editor/scintilla/ScintillaCtrl.h"
#include "Editor/views/EditorView.h"

namespace editor::test {

namespace {

constexpr int kA4WidthHundredthsMm = 21000;
constexpr int kA4HeightHundredthsMm = 29700;

// One printed page as text: the header, the lines of the script with their
// numbers, the footer.
struct PrintedPage {
    std::string header;
    std::string footer;
    std::vector<std::pair<int, std::string>> numberedLines;  // number in the margin, text
    std::vector<std::string> otherLines;
};

PrintedPage ReadPage(const PrintedPdf& pdf, int page)
{
    PrintedPage printed;
    std::vector<std::string> lines = pdf.PageLines(page);
    if (lines.size() >= 2) {
        printed.header = lines.front();
        printed.footer = lines.back();
        lines = std::vector<std::string>(lines.begin() + 1, lines.end() - 1);
    }
    const std::regex numbered("(\\d+)(?:\\s+(.*))?");
    for (const std::string& line : lines) {
        std::smatch match;
        if (std::regex_match(line, match, numbered))
            printed.numberedLines.emplace_back(std::stoi(match[1]), match[2]);
        else
            printed.otherLines.push_back(line);
    }
    return printed;
}

// Confirms the toolkit's print dialog (GTK's own window, out of wx's reach)
// once it has chosen the default printer, as a user pressing Print would. The GTK functions
// are looked up in the running program, which has GTK loaded already.
class PrintDialogConfirmer {
public:
    PrintDialogConfirmer()
    {
        m_toplevels = reinterpret_cast<ListToplevels>(dlsym(RTLD_DEFAULT, "gtk_window_list_toplevels"));
        m_typeName = reinterpret_cast<TypeName>(dlsym(RTLD_DEFAULT, "g_type_name_from_instance"));
        m_selectedPrinter =
            reinterpret_cast<SelectedPrinter>(dlsym(RTLD_DEFAULT, "gtk_print_unix_dialog_get_selected_printer"));
        m_response = reinterpret_cast<Response>(dlsym(RTLD_DEFAULT, "gtk_dialog_response"));
        m_freeList = reinterpret_cast<FreeList>(dlsym(RTLD_DEFAULT, "g_list_free"));
        m_isDefault = reinterpret_cast<IsDefault>(dlsym(RTLD_DEFAULT, "gtk_printer_is_default"));
        m_hasDetails = reinterpret_cast<IsDefault>(dlsym(RTLD_DEFAULT, "gtk_printer_has_details"));
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { ConfirmWhenReady(); });
        if (Usable())
            m_timer.Start(50);
    }
    bool Usable() const
    {
        return m_toplevels && m_typeName && m_selectedPrinter && m_response && m_freeList && m_isDefault &&
               m_hasDetails;
    }
    bool Confirmed() const { return m_confirmed; }

private:
    struct List {
        void* data;
        List* next;
        List* previous;
    };
    using ListToplevels = List* (*)();
    using TypeName = const char* (*)(void*);
    using SelectedPrinter = void* (*)(void*);
    using Response = void (*)(void*, int);
    using FreeList = void (*)(List*);
    using IsDefault = int (*)(void*);
    static constexpr int kResponseOk = -5;

    void ConfirmWhenReady()
    {
        List* windows = m_toplevels();
        for (List* item = windows; item; item = item->next) {
            if (std::string(m_typeName(item->data)) != "GtkPrintUnixDialog")
                continue;
            // The scheduler's printers arrive after the dialog's own "Print to File".
            void* printer = m_selectedPrinter(item->data);
            if (printer && m_isDefault(printer) && m_hasDetails(printer)) {
                m_confirmed = true;
                m_timer.Stop();
                m_response(item->data, kResponseOk);
                break;
            }
        }
        m_freeList(windows);
    }

    ListToplevels m_toplevels;
    TypeName m_typeName;
    SelectedPrinter m_selectedPrinter;
    Response m_response;
    FreeList m_freeList;
    IsDefault m_isDefault;
    IsDefault m_hasDetails;
    wxTimer m_timer;
    bool m_confirmed = false;
};

class PrintServiceTest : public PrintFixture {
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        if (PrintedPdfFolder().empty())
            GTEST_SKIP() << "no private print service: scripts/test starts one";
    }

    // Quick Print of the document; the PDF it gave.
    std::string QuickPrint(CEditorDoc* document)
    {
        const auto before = PrintedPdfs();
        EXPECT_TRUE(Command(FrameOf(document), ID_FILE_PRINT_DIRECT));
        Pump();
        return WaitForPrintedPdf(before);
    }

    // A job of the view without a dialog, from page `from` on.
    std::string PrintFromPage(CEditorView* view, int from)
    {
        const auto before = PrintedPdfs();
        auto info = std::make_unique<CPrintInfo>();
        info->m_bDirect = TRUE;
        EXPECT_TRUE(view->OnPreparePrinting(info.get()));
        info->m_pPD->m_pd.Flags |= PD_PAGENUMS;
        info->m_pPD->m_pd.nFromPage = static_cast<WORD>(from);
        info->m_pPD->m_pd.nToPage = static_cast<WORD>(platform::print::kOpenEndedMaxPage);
        platform::print::SendPrintJob(view, std::move(info));
        Pump();
        return WaitForPrintedPdf(before);
    }

    // The pages the preview shows for the view.
    static std::vector<wxImage> PreviewPages(CEditorView* view) { return PageRendering(view).RenderFrom(1); }

    // Where the printable area begins on the sheet, in pixels at `dpi`.
    static wxPoint PrintableOrigin(int dpi)
    {
        const platform::print::PaperMargins margins =
            platform::print::PrinterPaperMargins("", kA4WidthHundredthsMm, kA4HeightHundredthsMm);
        return wxPoint(margins.left * dpi / 2540, margins.top * dpi / 2540);
    }

    // The printed pages look as the preview's: as many, and on each the
    // same bands of ink (header, each line, footer) at the same heights.
    static void ExpectPreviewsPages(const std::string& file, const std::vector<wxImage>& preview)
    {
        ASSERT_FALSE(file.empty()) << "nothing was printed";
        PrintedPdf pdf(file);
        ASSERT_EQ(pdf.PageCount(), static_cast<int>(preview.size()));
        const int dpi = 96;  // the preview's pixels at 100 %
        const wxPoint origin = PrintableOrigin(dpi);
        for (std::size_t i = 0; i < preview.size(); ++i) {
            SCOPED_TRACE("page " + std::to_string(i + 1));
            const wxImage sheet = pdf.PagePicture(static_cast<int>(i + 1), dpi);
            ASSERT_TRUE(sheet.IsOk());
            const wxRect area(origin, preview[i].GetSize());
            ASSERT_TRUE(wxRect(sheet.GetSize()).Contains(area));
            const wxImage printed = sheet.GetSubImage(area);
            const auto printedRuns = InkRuns(printed, 0, printed.GetHeight());
            const auto previewRuns = InkRuns(preview[i], 0, preview[i].GetHeight());

            ASSERT_EQ(printedRuns.size(), previewRuns.size());
            for (std::size_t r = 0; r < printedRuns.size(); ++r) {
                EXPECT_NEAR(printedRuns[r].first, previewRuns[r].first, 2) << "band " << r;
                EXPECT_NEAR(printedRuns[r].second, previewRuns[r].second, 2) << "band " << r;
            }
        }
    }
};

TEST_F(PrintServiceTest, ThreeHundredLinesArePrintedOnceInOrderWithHeadersAndFooters)
{
    CEditorDoc* document = Script(Lines(300));
    CEditorView* view = ViewOf(document);
    const std::time_t before = std::time(nullptr);
    const std::string file = QuickPrint(document);
    const std::time_t after = std::time(nullptr);
    ASSERT_FALSE(file.empty());
    // The header holds a moment of the printing, however many seconds it took
    // (a sanitizer build takes more than one).
    auto printedWhilePrinting = [before, after](const std::string& text) {
        for (std::time_t when = before; when <= after; ++when)
            if (text == platform::print::FormatLocalDateTime(when))
                return true;
        return false;
    };
    PrintedPdf pdf(file);

    // As many pages as lines of the printed size fit between the header and
    // footer bands of the printable area.
    std::vector<double> tops;
    for (const PdfWord& word : pdf.PageWords(1))
        if (word.text == "line")
            tops.push_back(word.yMin);
    ASSERT_GE(tops.size(), 2u);
    const double pitch = (tops.back() - tops.front()) / double(tops.size() - 1) * wxGetDisplayPPI().y / 72.0;
    const int usable = PageRendering(view).PageSize().y - 4 * TextHeight();
    const int perPage = static_cast<int>(ReadPage(pdf, 1).numberedLines.size());
    EXPECT_NEAR(perPage, usable / pitch, 1);
    ASSERT_GT(perPage, 10);
    EXPECT_EQ(pdf.PageCount(), (300 + perPage - 1) / perPage);

    int expected = 1;
    for (int page = 1; page <= pdf.PageCount(); ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        const PrintedPage printed = ReadPage(pdf, page);
        const std::string title = document->GetTitle() + " - Printed on ";
        EXPECT_EQ(printed.header.substr(0, title.size()), title);
        EXPECT_TRUE(printedWhilePrinting(printed.header.substr(std::min(title.size(), printed.header.size()))))
            << printed.header;
        EXPECT_EQ(printed.footer, "Page " + std::to_string(page));
        EXPECT_TRUE(printed.otherLines.empty());
        for (const auto& [number, text] : printed.numberedLines) {
            // Each number stands on the text line of its own script line.
            EXPECT_EQ(number, expected);
            EXPECT_EQ(text, "line " + std::to_string(expected));
            ++expected;
        }
    }
    EXPECT_EQ(expected, 301) << "every line exactly once";
}

TEST_F(PrintServiceTest, TextHasTheScreenFontsSizeOnPaperAndStaysInThePrintableArea)
{
    CEditorDoc* document = Script(Lines(100));
    const int screenLineHeight = static_cast<int>(ViewOf(document)->GetCtrl().Call(SCI_TEXTHEIGHT, 0));
    const std::string file = QuickPrint(document);
    ASSERT_FALSE(file.empty());
    PrintedPdf pdf(file);

    // The distance from one line to the next, in points, is the screen's
    // line height at the screen's resolution.
    std::vector<double> tops;
    for (const PdfWord& word : pdf.PageWords(1))
        if (word.text == "line")
            tops.push_back(word.yMin);
    ASSERT_GE(tops.size(), 10u);
    const double pitch = (tops.back() - tops.front()) / double(tops.size() - 1);
    const double expected = screenLineHeight * 72.0 / wxGetDisplayPPI().y;
    EXPECT_NEAR(pitch, expected, expected * 0.10);

    // The printer cannot reach its margins: nothing is drawn there.
    const platform::print::PaperMargins margins =
        platform::print::PrinterPaperMargins("", kA4WidthHundredthsMm, kA4HeightHundredthsMm);
    ASSERT_GT(margins.left, 0) << "the test printer has margins";
    const int dpi = 72;
    const wxImage sheet = pdf.PagePicture(1, dpi);
    ASSERT_TRUE(sheet.IsOk());
    const wxRect printable(wxPoint(margins.left * dpi / 2540, margins.top * dpi / 2540),
                           wxPoint(sheet.GetWidth() - 1 - margins.right * dpi / 2540,
                                   sheet.GetHeight() - 1 - margins.bottom * dpi / 2540));
    int outside = 0, inside = 0;
    for (int y = 0; y < sheet.GetHeight(); ++y)
        for (int x = 0; x < sheet.GetWidth(); ++x)
            if (IsInk(sheet, x, y))
                ++(printable.Contains(x, y) ? inside : outside);
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);
    wxImage(sheet).SaveFile(ScreenshotFolder() + "/printed-page.png", wxBITMAP_TYPE_PNG);
}

TEST_F(PrintServiceTest, EmptyScriptPrintsOnePageWithHeaderAndFooter)
{
    CEditorDoc* document = Script("");
    const std::string file = QuickPrint(document);
    ASSERT_FALSE(file.empty());
    PrintedPdf pdf(file);
    ASSERT_EQ(pdf.PageCount(), 1);
    const PrintedPage page = ReadPage(pdf, 1);
    EXPECT_EQ(page.header.rfind(document->GetTitle() + " - Printed on ", 0), 0u) << page.header;
    EXPECT_EQ(page.footer, "Page 1");
}

TEST_F(PrintServiceTest, SelectionPrintsWholeLinesFromItsFirstLineToItsLast)
{
    CEditorDoc* document = Script(Lines(20));
    CScintillaCtrl& control = CtrlOf(document);
    const sptr_t start = control.Call(SCI_POSITIONFROMLINE, 4) + 3;
    const sptr_t end = control.Call(SCI_POSITIONFROMLINE, 6) + 2;
    control.Call(SCI_SETSEL, static_cast<uptr_t>(start), end);
    const std::string file = QuickPrint(document);
    ASSERT_FALSE(file.empty());
    PrintedPdf pdf(file);
    ASSERT_EQ(pdf.PageCount(), 1);
    const PrintedPage page = ReadPage(pdf, 1);
    const std::vector<std::pair<int, std::string>> expected = {{5, "line 5"}, {6, "line 6"}, {7, "line 7"}};
    EXPECT_EQ(page.numberedLines, expected);
}

TEST_F(PrintServiceTest, PageRangePrintsFromItsFirstPageAndNothingPastTheEnd)
{
    CEditorDoc* document = Script(Lines(300));
    CEditorView* view = ViewOf(document);
    const std::vector<wxImage> all = PreviewPages(view);
    ASSERT_GE(all.size(), 4u);

    const std::string file = PrintFromPage(view, 3);
    ASSERT_FALSE(file.empty());
    PrintedPdf pdf(file);
    ASSERT_EQ(pdf.PageCount(), static_cast<int>(all.size()) - 2);
    for (int page = 1; page <= pdf.PageCount(); ++page)
        EXPECT_EQ(ReadPage(pdf, page).footer, "Page " + std::to_string(page + 2));
    long thirdStart = 0;
    {
        PageRendering job(view);
        ASSERT_TRUE(job.Render(3));
        thirdStart = view->m_pageStarts[2];
    }
    EXPECT_EQ(ReadPage(pdf, 1).numberedLines.front().first,
              static_cast<int>(view->GetCtrl().Call(SCI_LINEFROMPOSITION, thirdStart)) + 1);

    // A range past the end gives no job: the next job filed is the one after it.
    const auto before = PrintedPdfs();
    auto info = std::make_unique<CPrintInfo>();
    info->m_bDirect = TRUE;
    ASSERT_TRUE(view->OnPreparePrinting(info.get()));
    info->m_pPD->m_pd.Flags |= PD_PAGENUMS;
    info->m_pPD->m_pd.nFromPage = static_cast<WORD>(all.size() + 2);
    info->m_pPD->m_pd.nToPage = static_cast<WORD>(all.size() + 4);
    platform::print::SendPrintJob(view, std::move(info));
    Pump();
    EXPECT_TRUE(m_boxes.empty()) << m_boxes.front().text;
    const std::string next = QuickPrint(Script("marker\n"));
    EXPECT_EQ(PrintedPdfs().size(), before.size() + 1);
    ASSERT_FALSE(next.empty());
    EXPECT_EQ(ReadPage(PrintedPdf(next), 1).numberedLines.front().second, "marker");
}

TEST_F(PrintServiceTest, QuickPrintGivesThePreviewsPages)
{
    CEditorDoc* document = Script(Lines(150));
    const std::vector<wxImage> preview = PreviewPages(ViewOf(document));
    ExpectPreviewsPages(QuickPrint(document), preview);
}

TEST_F(PrintServiceTest, PrintSwitchOfTheProgramGivesThePreviewsPages)
{
    const std::string script = WriteFile("switch.cpp", Lines(150));
    CEditorDoc* document = Open(script);
    ASSERT_NE(document, nullptr);
    const std::vector<wxImage> preview = PreviewPages(ViewOf(document));

    const auto before = PrintedPdfs();
    const ChildRunResult run =
        RunProgram(ThisProgramFolder() + "Editor", {"-p", script}, {{"XDG_CONFIG_HOME", m_folder + "/config"}});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    ExpectPreviewsPages(WaitForPrintedPdf(before), preview);
}

TEST_F(PrintServiceTest, PrintFromThePreviewGivesThePreviewsPages)
{
    CEditorDoc* document = Script(Lines(150));
    CChildFrame* frame = FrameOf(document);
    const std::vector<wxImage> preview = PreviewPages(ViewOf(document));
    ASSERT_TRUE(Command(frame, ID_FILE_PRINT_PREVIEW));
    Pump();
    ASSERT_NE(platform::print::PrintPreviewOf(frame), nullptr);

    // Quick Print while previewing prints through the preview's Print, with
    // the print dialog.
    const auto before = PrintedPdfs();
    PrintDialogConfirmer confirmer;
    ASSERT_TRUE(confirmer.Usable());
    EXPECT_TRUE(Command(frame, ID_FILE_PRINT_DIRECT));
    Pump();
    EXPECT_TRUE(confirmer.Confirmed());
    for (const ShownBox& box : m_boxes)
        ADD_FAILURE() << box.text;
    EXPECT_EQ(platform::print::PrintPreviewOf(frame), nullptr) << "printing ends the preview";
    ExpectPreviewsPages(WaitForPrintedPdf(before), preview);
}

}  // namespace

}  // namespace editor::test
