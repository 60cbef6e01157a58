// Pages of a print job, rendered as the preview renders them: how many
// there are, where they begin, their header and footer, and the margins.
#include <string>

#include "tests/editor/print/PrintFixture.h"
#include "Editor/documents/EditorDoc.h"
#include "platform/framework/print/LocalDateTime.h"
#include "Editor/scintilla/ScintillaCtrl.h"
#include "Editor/views/EditorView.h"

namespace editor::test {

namespace {

// Lines of "line n" text that fit on one page, found by printing page 1.
int LinesPerPage(PrintFixture* /*unused*/, CEditorView* view)
{
    PageRendering job(view);
    if (!job.Render(1))
        return 0;
    if (view->m_pageStarts.size() < 2)
        return 0;
    return static_cast<int>(view->GetCtrl().Call(SCI_LINEFROMPOSITION, view->m_pageStarts[1]));
}

class PagesTest : public PrintFixture {
protected:
    // Page band heights.
    int Band() const { return 2 * TextHeight(); }
};

TEST_F(PagesTest, EmptyScriptPrintsOnePageWithHeaderAndFooter)
{
    CEditorDoc* document = Script("");
    PageRendering job(ViewOf(document));
    const std::vector<wxImage> pages = job.RenderFrom(1);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(job.Info().GetMaxPage(), 1u);
    const int height = job.PageSize().y;
    EXPECT_FALSE(InkRuns(pages[0], 0, Band()).empty()) << "header";
    EXPECT_FALSE(InkRuns(pages[0], height - Band(), height).empty()) << "footer";
    // Only the number of the one empty line.
    EXPECT_EQ(InkRuns(pages[0], Band(), height - Band()).size(), 1u);
}

TEST_F(PagesTest, ThreePageScriptGivesThreePagesAndStops)
{
    CEditorDoc* probe = Script(Lines(300));
    const int perPage = LinesPerPage(this, ViewOf(probe));
    ASSERT_GT(perPage, 5);

    CEditorDoc* document = Script(Lines(2 * perPage + 3));
    CEditorView* view = ViewOf(document);
    PageRendering job(view);
    const std::vector<wxImage> pages = job.RenderFrom(1);
    EXPECT_EQ(pages.size(), 3u);
    EXPECT_EQ(job.Info().GetMaxPage(), 3u);
    EXPECT_EQ(view->m_pageStarts.size(), 3u);
    EXPECT_FALSE(job.Render(4));
    // The last page holds the three lines that are left and the empty one
    // after the last line end.
    const int height = job.PageSize().y;
    EXPECT_EQ(InkRuns(pages[2], Band(), height - Band()).size(), 4u);
}

TEST_F(PagesTest, EveryPageHasTitleAndTimeHeaderAndNumberedFooter)
{
    CEditorDoc* probe = Script(Lines(300));
    const int perPage = LinesPerPage(this, ViewOf(probe));
    CEditorDoc* document = Script(Lines(2 * perPage + 1));
    PageRendering job(ViewOf(document));
    const wxSize size = job.PageSize();
    const int band = Band();
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        // The time in the header may turn to the next second while drawing.
        bool headerMatches = false;
        wxImage image;
        for (int attempt = 0; attempt < 3 && !headerMatches; ++attempt) {
            const std::string before = platform::print::CurrentLocalDateTime();
            ASSERT_TRUE(job.Render(page, &image));
            const std::string header = document->GetTitle() + " - Printed on " + before;
            headerMatches = SameRows(image, BandReference(size, header, true), 0, band - 1);
        }
        EXPECT_TRUE(headerMatches);
        const wxImage footer = BandReference(size, "Page " + std::to_string(page), false);
        EXPECT_TRUE(SameRows(image, footer, size.y - band + 1, size.y));
    }
}

TEST_F(PagesTest, SelectionPrintsTheWholeLinesItTouches)
{
    CEditorDoc* document = Script(Lines(20));
    CScintillaCtrl& control = CtrlOf(document);
    // From the middle of line 5 to the middle of line 7.
    const sptr_t start = control.Call(SCI_POSITIONFROMLINE, 4) + 3;
    const sptr_t end = control.Call(SCI_POSITIONFROMLINE, 6) + 2;
    control.Call(SCI_SETSEL, static_cast<uptr_t>(start), end);

    CEditorView* view = ViewOf(document);
    PageRendering job(view);
    EXPECT_TRUE(job.Info().m_pPD->m_pd.Flags & PD_SELECTION);
    const std::vector<wxImage> pages = job.RenderFrom(1);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(view->m_pageStarts.front(), start);
    EXPECT_EQ(InkRuns(pages[0], Band(), job.PageSize().y - Band()).size(), 3u);
}

TEST_F(PagesTest, RangeFromPageThreeLaysOutTheEarlierPagesUnseen)
{
    CEditorDoc* probe = Script(Lines(300));
    const int perPage = LinesPerPage(this, ViewOf(probe));
    CEditorDoc* document = Script(Lines(2 * perPage + 3));
    CEditorView* view = ViewOf(document);

    std::vector<wxImage> inOrder;
    {
        PageRendering job(view);
        inOrder = job.RenderFrom(1);
    }
    ASSERT_EQ(inOrder.size(), 3u);
    EXPECT_TRUE(view->m_pageStarts.empty()) << "forgotten at the end of the job";

    {
        PageRendering job(view);
        wxImage third;
        ASSERT_TRUE(job.Render(3, &third));
        EXPECT_EQ(view->m_pageStarts.size(), 3u);
        // Only page 3 shows: text and footer as when printed in order.
        EXPECT_TRUE(SameRows(third, inOrder[2], Band(), job.PageSize().y));
    }

    PageRendering pastTheEnd(view);
    wxImage blank;
    EXPECT_FALSE(pastTheEnd.Render(5, &blank));
    EXPECT_TRUE(InkRuns(blank, 0, pastTheEnd.PageSize().y).empty());
    EXPECT_EQ(pastTheEnd.Info().GetMaxPage(), 3u);
}

struct MarginCase {
    const char* name;
    bool metric;
    int oneInch;
};

class MarginTest : public PrintFixture, public ::testing::WithParamInterface<MarginCase> {};

TEST_P(MarginTest, MarginsMoveTheTextInEitherUnit)
{
    const MarginCase& c = GetParam();
    CEditorDoc* document = Script(Lines(10));
    CEditorView* view = ViewOf(document);
    view->m_metricUnits = c.metric;
    const int band = 2 * TextHeight();

    wxImage plain;
    int ppi = 0;
    {
        PageRendering job(view);
        ASSERT_TRUE(job.Render(1, &plain));
        ppi = job.Caps().logPixelsX;
    }
    const int height = plain.GetHeight();
    const int plainLeft = LeftmostInk(plain, band, height - band);
    const int plainTop = InkRuns(plain, band, height - band).front().first;

    // One inch at the left and at the top: larger than the header band.
    view->m_printMargins = CRect(c.oneInch, c.oneInch, 0, 0);
    wxImage moved;
    {
        PageRendering job(view);
        ASSERT_TRUE(job.Render(1, &moved));
    }
    EXPECT_NEAR(LeftmostInk(moved, band, height - band) - plainLeft, ppi, 1);
    EXPECT_NEAR(InkRuns(moved, band, height - band).front().first - plainTop, ppi - band, 1);

    // A top margin smaller than the header band leaves the text below the band.
    view->m_printMargins = CRect(0, c.oneInch / 100, 0, 0);
    wxImage small;
    {
        PageRendering job(view);
        ASSERT_TRUE(job.Render(1, &small));
    }
    EXPECT_EQ(InkRuns(small, band, height - band).front().first, plainTop);
}

const MarginCase marginCases[] = {
    {"HundredthsOfAMillimetre", true, 2540},
    {"ThousandthsOfAnInch", false, 1000},
};

INSTANTIATE_TEST_SUITE_P(Print, MarginTest, ::testing::ValuesIn(marginCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace editor::test
