// Printing through a real print service: what reaches the paper is what the
// preview shows, with headers and footers, on every route into a job.
#include <algorithm>
#include <ctime>
#include <regex>
#include <string>

#include "tests/editor/support/ChildRun.h"
#include "tests/editor/print/PrintServiceFixture.h"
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

using PrintServiceTest = PrintServiceFixture;

TEST_F(PrintServiceTest, ThreeHundredLinesArePrintedOnceInOrderWithHeadersAndFooters)
{
    // 300 lines are enough to span several pages, so page breaks are exercised.
    CEditorDoc* document = Script(Lines(300));
    CEditorView* view = ViewOf(document);
    const std::time_t before = std::time(nullptr);
    const std::string file = QuickPrint(document);
    const std::time_t after = std::time(nullptr);
    ASSERT_FALSE(file.empty());
    // The header holds a moment of the printing, however many seconds it took
    // (a sanitizer build takes more than one).
    auto printedWhilePrinting = [before, after](const std::string& text) {
        // The header's time is matched against every second between the two readings, so a slow
        // print still passes.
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
    // pdftotext gives positions in points, 72 to the inch, and the pitch is converted to display
    // pixels to match PageSize. For example, 12 pt at 96 ppi is 16 px.
    const double pitch = (tops.back() - tops.front()) / double(tops.size() - 1) * wxGetDisplayPPI().y / 72.0;
    // The header and footer bands are each twice TextHeight, so together they take 4 × TextHeight
    // of the page height.
    const int usable = PageRendering(view).PageSize().y - 4 * TextHeight();
    const int perPage = static_cast<int>(ReadPage(pdf, 1).numberedLines.size());
    EXPECT_NEAR(perPage, usable / pitch, 1);
    ASSERT_GT(perPage, 10);
    // This is a rounded-up division. With 56 lines per page, (300 + 55) / 56 gives 6 pages.
    EXPECT_EQ(pdf.PageCount(), (300 + perPage - 1) / perPage);

    int expected = 1;
    for (int page = 1; page <= pdf.PageCount(); ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        const PrintedPage printed = ReadPage(pdf, page);
        const std::string title = document->GetTitle() + " - Printed on ";
        EXPECT_EQ(printed.header.substr(0, title.size()), title);
        // std::min keeps substr from throwing when the header is shorter than the title; the rest
        // is then empty and fails the match.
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
    // This converts screen pixels to points. For example, 16 px at 96 ppi gives 12 pt, and a 10 %
    // tolerance is allowed.
    const double expected = screenLineHeight * 72.0 / wxGetDisplayPPI().y;
    EXPECT_NEAR(pitch, expected, expected * 0.10);

    // The printer cannot reach its margins: nothing is drawn there.
    const platform::print::PaperMargins margins =
        platform::print::PrinterPaperMargins("", kA4WidthHundredthsMm, kA4HeightHundredthsMm);
    ASSERT_GT(margins.left, 0) << "the test printer has margins";
    const int dpi = 72;
    const wxImage sheet = pdf.PagePicture(1, dpi);
    ASSERT_TRUE(sheet.IsOk());
    // wxRect's two-corner form is inclusive, hence the −1 on the right and bottom edges.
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
    // The page picture is kept as a screenshot for inspection.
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
    // Printing from page 3 drops the first two preview pages.
    ASSERT_EQ(pdf.PageCount(), static_cast<int>(all.size()) - 2);
    for (int page = 1; page <= pdf.PageCount(); ++page)
        EXPECT_EQ(ReadPage(pdf, page).footer, "Page " + std::to_string(page + 2));
    long thirdStart = 0;
    {
        PageRendering job(view);
        ASSERT_TRUE(job.Render(3));
        // m_pageStarts is filled by rendering; index 2 holds the third page's first position. The
        // printed first line is its 0-based line plus 1.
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
    // This range starts two pages past the last page.
    info->m_pPD->m_pd.nFromPage = static_cast<WORD>(all.size() + 2);
    info->m_pPD->m_pd.nToPage = static_cast<WORD>(all.size() + 4);
    platform::print::SendPrintJob(view, std::move(info));
    Pump();
    // No message box may be shown for the empty range.
    EXPECT_TRUE(m_boxes.empty()) << m_boxes.front().text;
    const std::string next = QuickPrint(Script("marker\n"));
    // Exactly one new PDF, and it holds "marker": the out-of-range request filed nothing.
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
    // The confirmer must exist before the command, because its timer has to run while Pump()
    // drives the dialog.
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
