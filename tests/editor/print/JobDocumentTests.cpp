// The document a job hands to the print service: its text as runs of
// glyphs at the font's own advances. Glyphs placed one at a time (a position
// correction after nearly every glyph) made the service's conversion write a
// command per glyph, which took it several times longer to file the job.
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <cairo-pdf.h>
#include <cairo.h>
#include <wx/mstream.h>
#include <wx/zstream.h>

#include "Editor/views/EditorView.h"
#include "platform/framework/print/CairoCanvas.h"
#include "platform/framework/print/PdfPages.h"
#include "platform/framework/print/PrintInfo.h"
#include "platform/framework/print/ViewPrintout.h"
#include "tests/editor/print/PrintFixture.h"

namespace editor::test {

namespace {

using JobDocumentTest = PrintFixture;

// The PDF of page 1 of the view's job on A4.
std::string FirstPagePdf(CEditorView* view)
{
    auto info = std::make_unique<CPrintInfo>();
    info->m_bDirect = TRUE;
    view->OnPreparePrinting(info.get());
    platform::print::ViewPrintout printout(view, std::move(info), "job");
    printout.SetPageSizeMM(210, 297);
    platform::print::PdfDocument pdf(printout, 21000, 29700);
    EXPECT_TRUE(pdf.AddPage(1));
    std::string document = pdf.Finish();
    printout.EndJob();
    return document;
}

// The content of every zlib-compressed stream of a PDF.
std::vector<std::string> Streams(const std::string& pdf)
{
    std::vector<std::string> streams;
    const std::regex start("stream\r?\n");
    for (auto match = std::sregex_iterator(pdf.begin(), pdf.end(), start); match != std::sregex_iterator(); ++match) {
        const std::size_t begin = match->position() + match->length();
        const std::size_t end = pdf.find("endstream", begin);
        if (end == std::string::npos)
            break;
        if (static_cast<unsigned char>(pdf[begin]) != 0x78)  // not zlib's
            continue;
        wxMemoryInputStream compressed(pdf.data() + begin, end - begin);
        wxZlibInputStream inflated(compressed, wxZLIB_ZLIB);
        std::string content;
        char buffer[4096];
        while (inflated.CanRead()) {
            inflated.Read(buffer, sizeof buffer);
            content.append(buffer, inflated.LastRead());
            if (inflated.LastRead() == 0)
                break;
        }
        streams.push_back(content);
    }
    return streams;
}

struct ShownText {
    int glyphs = 0;       // bytes of the strings shown
    int corrections = 0;  // position corrections between them
};

// What the content streams show with Tj and TJ.
ShownText Shown(const std::vector<std::string>& streams)
{
    ShownText shown;
    const std::regex show("\\[((?:\\((?:\\\\.|[^\\\\)])*\\)|[-0-9. \\n])*)\\]\\s*TJ|\\(((?:\\\\.|[^\\\\)])*)\\)\\s*Tj");
    const std::regex piece("\\(((?:\\\\.|[^\\\\)])*)\\)|(-?[0-9.]+)");
    for (const std::string& content : streams)
        for (auto match = std::sregex_iterator(content.begin(), content.end(), show); match != std::sregex_iterator();
             ++match) {
            const std::string pieces = (*match)[1].matched ? (*match)[1].str() : "(" + (*match)[2].str() + ")";
            for (auto p = std::sregex_iterator(pieces.begin(), pieces.end(), piece); p != std::sregex_iterator(); ++p) {
                if ((*p)[1].matched)
                    shown.glyphs +=
                        static_cast<int>(std::regex_replace((*p)[1].str(), std::regex("\\\\(.)"), "$1").size());
                else
                    ++shown.corrections;
            }
        }
    return shown;
}

TEST_F(JobDocumentTest, TextIsSentAsRunsOfGlyphsNotGlyphByGlyph)
{
    CEditorDoc* document = Script(Lines(60));
    const ShownText shown = Shown(Streams(FirstPagePdf(ViewOf(document))));
    // The header, 60 lines "line N", the footer.
    ASSERT_GT(shown.glyphs, 500);
    // What is left are the font's own kerning pairs and the ends of runs.
    EXPECT_LT(shown.corrections * 5, shown.glyphs)
        << shown.corrections << " corrections in " << shown.glyphs << " glyphs";
}

// The rectangles a page's content fills ("x y w h re f"), in points.
std::vector<std::string> Fills(const std::vector<std::string>& streams)
{
    std::vector<std::string> fills;
    const std::regex fill("(-?[0-9.]+ -?[0-9.]+ -?[0-9.]+ -?[0-9.]+) re f");
    for (const std::string& content : streams)
        for (auto match = std::sregex_iterator(content.begin(), content.end(), fill); match != std::sregex_iterator();
             ++match)
            fills.push_back((*match)[1]);
    return fills;
}

std::string CanvasPdf(const std::function<void(wxDC&)>& draw)
{
    std::string pdf;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(
        [](void* closure, const unsigned char* data, unsigned int length) {
            static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
            return CAIRO_STATUS_SUCCESS;
        },
        &pdf, 200, 200);
    cairo_t* cairo = cairo_create(surface);
    {
        std::unique_ptr<wxDC> canvas = platform::print::CanvasOverCairo(cairo, wxSize(200, 200));
        EXPECT_NE(canvas, nullptr);
        if (canvas)
            draw(*canvas);
    }
    cairo_show_page(cairo);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    return pdf;
}

TEST_F(JobDocumentTest, WhiteIsFilledOnlyWhereSomethingWasDrawnBefore)
{
    const std::string pdf = CanvasPdf([](wxDC& dc) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(*wxBLACK_BRUSH);
        dc.DrawRectangle(10, 10, 50, 50);
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.DrawRectangle(100, 100, 20, 20);  // blank paper
        dc.DrawRectangle(60, 10, 20, 20);    // beside the black one, edge to edge
        dc.DrawRectangle(30, 30, 50, 10);    // partly over it
        dc.SetTextForeground(*wxBLACK);
        dc.SetFont(*wxNORMAL_FONT);
        dc.DrawText("Ink", 100, 150);
        dc.DrawRectangle(100, 150, 5, 5);  // over the text
    });
    const std::vector<std::string> fills = Fills(Streams(pdf));
    EXPECT_EQ(fills, (std::vector<std::string>{"10 10 50 50", "30 30 50 10", "100 150 5 5"}));
}

}  // namespace

}  // namespace editor::test
