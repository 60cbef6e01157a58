// The print preview's page at its zooms, as the screen shows it: the text is
// laid out alike at every zoom, so the spaces between words that change
// colour stay where the page at 100 % has them, scaled.
#include <algorithm>
#include <cmath>
#include <vector>

#include <wx/choice.h>
#include <wx/prntbase.h>

#include "tests/editor/print/PreviewInput.h"
#include "tests/editor/print/PrintFixture.h"
#include "tests/editor/support/MainLoop.h"
#include "tests/editor/support/ScreenshotFolder.h"
#include "platform/framework/core/CommandIds.h"
#include "platform/framework/print/PrintPreview.h"
#include "Editor/documents/ChildFrame.h"
#include "Editor/documents/EditorDoc.h"

namespace editor::test {

namespace {

// The paper in a picture of the canvas: the white area around its middle.
wxRect PaperIn(const wxImage& picture)
{
    auto white = [&](int x, int y) {
        return picture.GetRed(x, y) > 250 && picture.GetGreen(x, y) > 250 && picture.GetBlue(x, y) > 250;
    };
    // The widest white run of a row a little below the top of the paper.
    wxRect paper;
    for (int y = 0; y < picture.GetHeight() && paper.IsEmpty(); y += 4) {
        int best = 0, bestStart = 0;
        for (int x = 0, start = -1; x <= picture.GetWidth(); ++x) {
            if (x < picture.GetWidth() && white(x, y)) {
                start = start < 0 ? x : start;
            } else if (start >= 0) {
                if (x - start > best)
                    best = x - start, bestStart = start;
                start = -1;
            }
        }
        if (best > picture.GetWidth() / 3) {
            int bottom = y;
            while (bottom < picture.GetHeight() && white(bestStart + 1, bottom))
                ++bottom;
            paper = wxRect(bestStart, y, best, bottom - y);
        }
    }
    return paper;
}

// A line of text, column by column from the paper's left edge: whether the
// column holds ink (darker than mid grey) and whether it is blank (near white
// all through the line's rows).
struct LineColumns {
    std::vector<bool> ink, blank;
    int first = -1;  // the line's first ink column

    LineColumns(const wxImage& picture, const wxRect& paper, std::pair<int, int> rows)
        : ink(paper.width, false), blank(paper.width, true)
    {
        for (int x = 0; x < paper.width; ++x)
            for (int y = rows.first; y < rows.second; ++y) {
                const int sum =
                    picture.GetRed(paper.x + x, y) + picture.GetGreen(paper.x + x, y) + picture.GetBlue(paper.x + x, y);
                ink[x] = ink[x] || sum < 3 * 128;
                blank[x] = blank[x] && sum > 3 * 200;
            }
        first = static_cast<int>(std::find(ink.begin(), ink.end(), true) - ink.begin());
    }
    // Where words begin, from the line's first ink: the first ink column
    // after at least `space` without ink.
    std::vector<int> WordStarts(int space) const
    {
        std::vector<int> starts;
        int run = 0;
        for (int x = first + 1; x < static_cast<int>(ink.size()); ++x) {
            if (ink[x] && run >= space)
                starts.push_back(x - first);
            run = ink[x] ? 0 : run + 1;
        }
        return starts;
    }
    // Whether a column from..to after the first ink is blank, or is not:
    // a scaled picture's thin strokes are grey rather than dark.
    bool AnyBlank(int from, int to) const { return Any(from, to, true); }
    bool AnyDrawn(int from, int to) const { return Any(from, to, false); }

private:
    bool Any(int from, int to, bool wanted) const
    {
        for (int x = first + from; x <= first + to; ++x)
            if (x >= 0 && x < static_cast<int>(blank.size()) && blank[x] == wanted)
                return true;
        return false;
    }
};

// The rows of text lines on the paper: ink runs taller than a rule.
std::vector<std::pair<int, int>> TextLines(const wxImage& picture, const wxRect& paper)
{
    const wxImage inside = picture.GetSubImage(paper);
    std::vector<std::pair<int, int>> lines;
    for (auto [top, bottom] : InkRuns(inside, 0, inside.GetHeight()))
        if (bottom - top > 4)
            lines.emplace_back(top + paper.y, bottom + paper.y);
    return lines;
}

class PreviewZoomTest : public PrintFixture {};

TEST_F(PreviewZoomTest, WordsThatChangeColourKeepTheirSpacesAtSeventyPercent)
{
    std::string script;
    for (int i = 0; i < 12; ++i)
        script += "double kBounce = 0.5; if (x) return; int n = 42; // bounce off the wall\r\n";
    CEditorDoc* document = Script(script);
    RunInMainLoop([&] {
        ASSERT_TRUE(Command(FrameOf(document), ID_FILE_PRINT_PREVIEW));
        Pump();
        wxPreviewFrame* window = platform::print::PrintPreviewOf(FrameOf(document));
        ASSERT_NE(window, nullptr);
        platform::print::ViewPrintPreview* preview = platform::print::PrintPreviewJobOf(FrameOf(document));
        ASSERT_EQ(preview->GetZoom(), 70) << "the preview opens at 70 %";
        const wxImage at70 = PreviewCanvasPicture(window);
        wxBitmap(at70).SaveFile(ScreenshotFolder() + "/preview-70.png", wxBITMAP_TYPE_PNG);

        // Up to 100 % with the zoom button.
        while (preview->GetZoom() < 100)
            ClickPreviewButton(window, wxID_PREVIEW_ZOOM_IN);
        ASSERT_EQ(preview->GetZoom(), 100);
        const wxImage at100 = PreviewCanvasPicture(window);

        const wxRect paper70 = PaperIn(at70), paper100 = PaperIn(at100);
        ASSERT_FALSE(paper70.IsEmpty());
        ASSERT_FALSE(paper100.IsEmpty());
        const auto lines70 = TextLines(at70, paper70), lines100 = TextLines(at100, paper100);
        // The header, then the script's lines.
        ASSERT_GE(lines70.size(), 4u);
        ASSERT_GE(lines100.size(), 4u);
        for (std::size_t line = 1; line < 4; ++line) {
            SCOPED_TRACE(line);
            const LineColumns columns100(at100, paper100, lines100[line]);
            const LineColumns columns70(at70, paper70, lines70[line]);
            const std::vector<int> words = columns100.WordStarts(4);
            ASSERT_GE(words.size(), 15u) << "every word of the line stands apart at 100 %";
            // Each word begins where the page at 100 % begins it, scaled,
            // with a space before it.
            for (std::size_t i = 0; i < words.size(); ++i) {
                const int at = static_cast<int>(std::lround(words[i] * 0.7));
                EXPECT_TRUE(columns70.AnyBlank(at - 3, at - 1)) << "no space before word " << i << " at " << at;
                EXPECT_TRUE(columns70.AnyDrawn(at - 1, at + 2)) << "word " << i << " is not at " << at;
            }
        }
        Command(FrameOf(document), ID_FILE_PRINT_PREVIEW);
        Pump();
    });
}

}  // namespace

}  // namespace editor::test
