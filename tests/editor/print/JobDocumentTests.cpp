// The document a job hands to the print service: its text as runs of
// glyphs at the font's own advances. Glyphs placed one at a time (a position
// correction after nearly every glyph) made the service's conversion write a
// command per glyph, which took it several times longer to file the job.
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <wx/mstream.h>
#include <wx/zstream.h>

#include "Editor/views/EditorView.h"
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

}  // namespace

}  // namespace editor::test
