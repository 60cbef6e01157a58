// The print preview of a long script inside the program's real main loop:
// it shows page 1 at once and lays out further pages only as they are asked
// for; the last page becomes known when the text's end has been laid out.
#include <cstdio>
#include <functional>

#include <wx/eventfilter.h>
#include <wx/prntbase.h>
#include <wx/time.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/stc/stc.h>
#include <wx/uiaction.h>

#include "tests/editor/support/MainLoop.h"
#include "tests/editor/print/PreviewInput.h"
#include "tests/editor/print/PrintFixture.h"
#include "Editor/scintilla/ScintillaCtrl.h"
#include "platform/framework/core/CommandIds.h"
#include "Editor/documents/ChildFrame.h"
#include "Editor/documents/EditorDoc.h"
#include "platform/framework/print/PrintInfo.h"
#include "platform/framework/print/PrintPreview.h"
#include "Editor/views/EditorView.h"

namespace editor::test {

namespace {

class PreviewPagingTest : public PrintFixture {
protected:
    // Opens the script's preview at the right of the screen, clear of the
    // main frame, so that the script stays visible beside it.
    static wxPreviewFrame* OpenPreview(CChildFrame* frame)
    {
        if (!Command(frame, ID_FILE_PRINT_PREVIEW))
            return nullptr;
        Pump();
        wxPreviewFrame* window = platform::print::PrintPreviewOf(frame);
        if (window) {
            window->SetSize(920, 0, 680, 900);
            Pump();
        }
        return window;
    }
    // The preview with the whole page count known first (Last), then on
    // page 2 (First, Next), each with a click.
    static wxPreviewFrame* OpenPreviewOnPageTwo(CChildFrame* frame)
    {
        wxPreviewFrame* window = OpenPreview(frame);
        if (window) {
            ClickPreviewButton(window, wxID_PREVIEW_LAST);
            ClickPreviewButton(window, wxID_PREVIEW_FIRST);
            ClickPreviewButton(window, wxID_PREVIEW_NEXT);
        }
        return window;
    }
    // The first line of page `page`, as its text ("line 59").
    static std::string FirstLineOf(CEditorView* view, int page)
    {
        wxStyledTextCtrl* text = view->GetCtrl().GetStyledTextCtrl();
        const long start = view->GetPrintPageStart(static_cast<UINT>(page));
        return start < 0 ? std::string("(unknown)") : text->GetLineText(text->LineFromPosition(start)).utf8_string();
    }

    // What a fresh preview of a text shows, page by page: each page's first
    // line and its picture on the screen.
    struct FreshPreview {
        std::vector<std::string> firstLines;
        std::vector<wxImage> pictures;
        int Pages() const { return static_cast<int>(pictures.size()); }
        // The page's text as the preview shows it; the header (title and
        // time) is left out.
        bool Shows(wxPreviewFrame* shown, int page) const
        {
            const wxImage picture = PreviewCanvasPicture(shown);
            const wxImage& expected = pictures[page - 1];
            return picture.GetSize() == expected.GetSize() &&
                   SameRows(picture, expected, picture.GetHeight() * 15 / 100, picture.GetHeight() * 85 / 100);
        }
    };
    // Opens a preview of a new script with the text, reads every page and
    // closes it again.
    FreshPreview PreviewOf(const std::string& text)
    {
        FreshPreview fresh;
        CEditorDoc* document = Script(text);
        wxPreviewFrame* window = OpenPreview(FrameOf(document));
        if (!window)
            return fresh;
        platform::print::ViewPrintPreview* preview = platform::print::PrintPreviewJobOf(FrameOf(document));
        preview->SetCurrentPage(preview->GetMaxPage());
        const int pages = preview->GetMaxPage();
        for (int page = 1; page <= pages; ++page) {
            fresh.firstLines.push_back(FirstLineOf(ViewOf(document), page));
            preview->SetCurrentPage(page);
            Pump();
            fresh.pictures.push_back(PreviewCanvasPicture(window));
        }
        Command(FrameOf(document), ID_FILE_PRINT_PREVIEW);
        Pump();
        return fresh;
    }
    // The page of the fresh preview that holds the line with this text.
    static int PageHoldingLine(const FreshPreview& fresh, const std::string& line)
    {
        const int number = std::stoi(line.substr(5));
        int page = 1;
        while (page < fresh.Pages() && std::stoi(fresh.firstLines[page].substr(5)) <= number)
            ++page;
        return page;
    }
};

TEST_F(PreviewPagingTest, LongScriptShowsPageOneAtOnceAndLaysOutPagesAsTheyAreShown)
{
    CEditorDoc* document = Script(Lines(100000));
    CChildFrame* frame = FrameOf(document);
    CEditorView* view = ViewOf(document);
    RunInMainLoop([&] {
        ASSERT_TRUE(Command(frame, ID_FILE_PRINT_PREVIEW));
        Pump();
        platform::print::ViewPrintPreview* preview = platform::print::PrintPreviewJobOf(frame);
        ASSERT_NE(preview, nullptr);
        // Page 1 is drawn, and no more than it and the start of page 2 is known.
        EXPECT_EQ(preview->GetCurrentPage(), 1);
        EXPECT_EQ(view->m_pageStarts.size(), 2u);
        EXPECT_EQ(preview->GetMaxPage(), static_cast<int>(platform::print::kOpenEndedMaxPage));

        // Paging on lays out the pages on the way, once.
        ASSERT_TRUE(preview->SetCurrentPage(5));
        Pump();
        EXPECT_EQ(preview->GetCurrentPage(), 5);
        EXPECT_EQ(view->m_pageStarts.size(), 6u);
        ASSERT_TRUE(preview->SetCurrentPage(2));
        Pump();
        EXPECT_EQ(view->m_pageStarts.size(), 6u) << "going back finds no page again";

        // The last page: asked for as the open-ended maximum, it is found.
        ASSERT_TRUE(preview->SetCurrentPage(preview->GetMaxPage()));
        Pump();
        const int last = preview->GetMaxPage();
        EXPECT_LT(last, static_cast<int>(platform::print::kOpenEndedMaxPage));
        EXPECT_EQ(preview->GetCurrentPage(), last);
        EXPECT_EQ(view->m_pageStarts.size(), static_cast<std::size_t>(last));
        // Past it the preview stays on it.
        preview->SetCurrentPage(last + 1);
        EXPECT_EQ(preview->GetCurrentPage(), last);

        EXPECT_TRUE(Command(frame, ID_FILE_PRINT_PREVIEW));
        Pump();
        EXPECT_EQ(platform::print::PrintPreviewOf(frame), nullptr);
    });
}

// What the preview's status bar showed each time it was painted, and
// whether the busy cursor was up then.
class StatusPaints : public wxEventFilter {
public:
    explicit StatusPaints(wxPreviewFrame* window) : m_window(window) { wxEvtHandler::AddFilter(this); }
    ~StatusPaints() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_PAINT && event.GetEventObject() == m_window->GetStatusBar())
            m_seen.push_back({PreviewStatusText(m_window), wxIsBusy()});
        return Event_Skip;
    }
    struct Seen {
        std::string text;
        bool busy;
    };
    std::vector<Seen> m_seen;

private:
    wxPreviewFrame* m_window;
};

TEST_F(PreviewPagingTest, ALongLayoutShowsTheBusyCursorAndHowFarItGot)
{
    CEditorDoc* document = Script(Lines(40000));
    RunInMainLoop([&] {
        wxPreviewFrame* window = OpenPreview(FrameOf(document));
        ASSERT_NE(window, nullptr);
        platform::print::ViewPrintPreview* preview = platform::print::PrintPreviewJobOf(FrameOf(document));
        StatusPaints paints(window);
        const wxLongLong started = wxGetLocalTimeMillis();
        ClickPreviewButton(window, wxID_PREVIEW_LAST);
        const wxLongLong took = wxGetLocalTimeMillis() - started;
        const int last = preview->GetMaxPage();
        ASSERT_EQ(preview->GetCurrentPage(), last);
        if (took < 1000)
            GTEST_SKIP() << "the layout took only " << took.ToLong() << " ms here";
        // Shown while it worked: the busy cursor and the page reached, counting up.
        int reached = 0, shown = 0;
        for (const auto& seen : paints.m_seen) {
            int page = 0;
            if (std::sscanf(seen.text.c_str(), "Laying out page %d...", &page) != 1)
                continue;
            ++shown;
            EXPECT_TRUE(seen.busy) << seen.text;
            EXPECT_GT(page, reached);
            EXPECT_LT(page, last);
            reached = page;
        }
        EXPECT_GE(shown, 2) << "the progress was not shown while the pages were laid out";
        // And when it is done, the page and the count, without the busy cursor.
        PreviewCanvasPicture(window);
        Pump();
        EXPECT_FALSE(wxIsBusy());
        EXPECT_EQ(PreviewStatusText(window), "Page " + std::to_string(last) + " of " + std::to_string(last));
        Command(FrameOf(document), ID_FILE_PRINT_PREVIEW);
        Pump();
    });
}

TEST_F(PreviewPagingTest, PagesFoundUnseenForLastAreThePagesItDraws)
{
    std::string script;
    for (int i = 1; i <= 3000; ++i)
        script += "    Move(walker, " + std::to_string(i) + ");  // step " + std::to_string(i) + "\r\n";
    CEditorDoc* document = Script(script);
    CEditorView* view = ViewOf(document);
    RunInMainLoop([&] {
        wxPreviewFrame* window = OpenPreview(FrameOf(document));
        ASSERT_NE(window, nullptr);
        ClickPreviewButton(window, wxID_PREVIEW_LAST);
        const std::vector<std::int32_t> unseen = view->m_pageStarts;
        ASSERT_GE(unseen.size(), 20u);
        Command(FrameOf(document), ID_FILE_PRINT_PREVIEW);
        Pump();
        // The same pages drawn one after another.
        PageRendering job(view);
        for (int page = 1; page <= 20; ++page)
            ASSERT_TRUE(job.Render(page));
        ASSERT_GE(view->m_pageStarts.size(), 20u);
        EXPECT_EQ(std::vector<std::int32_t>(view->m_pageStarts.begin(), view->m_pageStarts.begin() + 20),
                  std::vector<std::int32_t>(unseen.begin(), unseen.begin() + 20));
    });
}

TEST_F(PreviewPagingTest, AnEditUnderThePreviewLaysThePagesOutAgainAndKeepsItsPlaceInTheText)
{
    std::string edited;
    for (int i = 31; i <= 300; ++i)
        edited += "line " + std::to_string(i) + "\n";
    RunInMainLoop([&] {
        const FreshPreview fresh = PreviewOf(edited);
        ASSERT_GE(fresh.Pages(), 3);

        CEditorDoc* document = Script(Lines(300));
        CChildFrame* frame = FrameOf(document);
        CEditorView* view = ViewOf(document);

        wxPreviewFrame* window = OpenPreviewOnPageTwo(frame);
        ASSERT_NE(window, nullptr);
        platform::print::ViewPrintPreview* preview = platform::print::PrintPreviewJobOf(frame);
        ASSERT_LT(preview->GetMaxPage(), static_cast<int>(platform::print::kOpenEndedMaxPage));
        ASSERT_EQ(preview->GetCurrentPage(), 2);
        const std::string kept = FirstLineOf(view, 2);

        // Lines 1-30 deleted in the script, with the keys.
        std::vector<std::pair<int, int>> keys = {{WXK_HOME, wxMOD_CONTROL}};
        keys.insert(keys.end(), 30, {WXK_DOWN, wxMOD_SHIFT});
        keys.push_back({WXK_DELETE, wxMOD_NONE});
        TypeInto(view->GetCtrl().GetStyledTextCtrl(), keys);
        Pump();
        ASSERT_EQ(view->GetCtrl().GetStyledTextCtrl()->GetText().utf8_string(), edited);

        // The page shown holds the text the page shown before began with.
        const int holding = PageHoldingLine(fresh, kept);
        EXPECT_EQ(preview->GetCurrentPage(), holding);
        EXPECT_EQ(FirstLineOf(view, holding), fresh.firstLines[holding - 1]);
        EXPECT_EQ(preview->GetMaxPage(), static_cast<int>(platform::print::kOpenEndedMaxPage))
            << "the old count is gone";
        EXPECT_EQ(PreviewPageField(window), std::to_string(holding));
        EXPECT_TRUE(fresh.Shows(window, holding));

        // Next and Previous show the pages of the edited text.
        ClickPreviewButton(window, wxID_PREVIEW_NEXT);
        EXPECT_EQ(preview->GetCurrentPage(), holding + 1);
        EXPECT_EQ(FirstLineOf(view, holding + 1), fresh.firstLines[holding]);
        EXPECT_TRUE(fresh.Shows(window, holding + 1));
        ClickPreviewButton(window, wxID_PREVIEW_PREVIOUS);
        EXPECT_EQ(preview->GetCurrentPage(), holding);
        EXPECT_EQ(FirstLineOf(view, holding), fresh.firstLines[holding - 1]);
        EXPECT_TRUE(fresh.Shows(window, holding));
        ClickPreviewButton(window, wxID_PREVIEW_LAST);
        EXPECT_EQ(preview->GetMaxPage(), fresh.Pages());
        EXPECT_EQ(preview->GetCurrentPage(), fresh.Pages());
        for (int page = 1; page <= fresh.Pages(); ++page)
            EXPECT_EQ(FirstLineOf(view, page), fresh.firstLines[page - 1]) << "page " << page;

        Command(frame, ID_FILE_PRINT_PREVIEW);
        Pump();
    });
}

// Edits that change the text while the control reports no modification of
// their own (Replace All, the file loaded again) reach the preview too.
TEST_F(PreviewPagingTest, BulkEditsUnderThePreviewLayThePagesOutAgain)
{
    // Thirty lines that Replace All removes, then the script's lines.
    std::string script;
    for (int i = 1; i <= 30; ++i)
        script += "x\n";
    script += Lines(270);
    const std::string edited = Lines(270);
    const struct {
        const char* name;
        std::function<void(CEditorDoc*, const std::string& path)> edit;
    } cases[] = {
        {"Replace All removing lines",
         [](CEditorDoc* document, const std::string&) {
             ViewOf(document)->HandleReplaceAll("x\n", "", FALSE, FALSE, FALSE);
         }},
        {"the file loaded again",
         [&](CEditorDoc* document, const std::string& path) {
             WriteFile("bulk.cpp", edited);
             ASSERT_TRUE(document->OnOpenDocument(path.c_str()));
         }},
    };
    RunInMainLoop([&] {
        const FreshPreview fresh = PreviewOf(edited);
        ASSERT_GE(fresh.Pages(), 3);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            const std::string path = WriteFile("bulk.cpp", script);
            CEditorDoc* document = Open(path);
            ASSERT_NE(document, nullptr);
            CChildFrame* frame = FrameOf(document);
            CEditorView* view = ViewOf(document);
            wxPreviewFrame* window = OpenPreviewOnPageTwo(frame);
            ASSERT_NE(window, nullptr);
            platform::print::ViewPrintPreview* preview = platform::print::PrintPreviewJobOf(frame);
            ASSERT_EQ(preview->GetCurrentPage(), 2);

            c.edit(document, path);
            Pump();
            ASSERT_EQ(view->GetCtrl().GetStyledTextCtrl()->GetText().utf8_string(), edited);

            // The page shown is one of the changed text, with its number.
            const int shown = preview->GetCurrentPage();
            ASSERT_GE(shown, 1);
            ASSERT_LE(shown, fresh.Pages());
            EXPECT_EQ(FirstLineOf(view, shown), fresh.firstLines[shown - 1]);
            EXPECT_EQ(PreviewPageField(window), std::to_string(shown));
            EXPECT_TRUE(fresh.Shows(window, shown));
            // Every page, and the count, as a fresh preview has them.
            ClickPreviewButton(window, wxID_PREVIEW_LAST);
            EXPECT_EQ(preview->GetMaxPage(), fresh.Pages());
            for (int page = 1; page <= fresh.Pages(); ++page)
                EXPECT_EQ(FirstLineOf(view, page), fresh.firstLines[page - 1]) << "page " << page;
            EXPECT_TRUE(fresh.Shows(window, fresh.Pages()));

            Command(frame, ID_FILE_PRINT_PREVIEW);
            Pump();
            CloseAll();
        }
    });
}

TEST_F(PreviewPagingTest, PageCountIsShownOnlyOnceKnownAndFieldsHoldFiveDigits)
{
    const std::string open = std::to_string(platform::print::kOpenEndedMaxPage);
    struct Step {
        int button;  // 0: as the preview opens
        const char* status;
        const char* field;
        const char* count;
    };
    const struct {
        const char* name;
        int lines;
        std::vector<Step> steps;
    } cases[] = {
        {"empty script", 0, {{0, "Page 1 of 1", "1", "/ 1"}}},
        {"five pages",
         300,
         {{0, "Page 1", "1", ""},
          {wxID_PREVIEW_NEXT, "Page 2", "2", ""},
          {wxID_PREVIEW_LAST, "Page 5 of 5", "5", "/ 5"},
          {wxID_PREVIEW_PREVIOUS, "Page 4 of 5", "4", "/ 5"},
          {wxID_PREVIEW_FIRST, "Page 1 of 5", "1", "/ 5"}}},
        // Drawing the page on which the text ends makes the count known.
        {"two pages", 100, {{0, "Page 1", "1", ""}, {wxID_PREVIEW_NEXT, "Page 2 of 2", "2", "/ 2"}}},
    };
    RunInMainLoop([&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            CEditorDoc* document = Script(Lines(c.lines));
            wxPreviewFrame* window = OpenPreview(FrameOf(document));
            ASSERT_NE(window, nullptr);
            PreviewCanvasPicture(window);  // the first page drawn
            Pump();
            for (const Step& step : c.steps) {
                SCOPED_TRACE(step.status);
                if (step.button)
                    ClickPreviewButton(window, step.button);
                PreviewCanvasPicture(window);
                Pump();
                EXPECT_EQ(PreviewStatusText(window), step.status);
                EXPECT_EQ(PreviewPageField(window), step.field);
                EXPECT_EQ(PreviewPageCountLabel(window), step.count);
            }
            // Room for five digits in both fields.
            for (wxWindow* child : window->GetControlBar()->GetChildren()) {
                if (dynamic_cast<wxTextCtrl*>(child)) {
                    EXPECT_GE(child->GetClientSize().x, child->GetTextExtent(open).x) << "page field";
                }
                if (dynamic_cast<wxStaticText*>(child)) {
                    EXPECT_GE(child->GetSize().x, child->GetTextExtent("/ " + open).x) << "count field";
                }
            }
            Command(FrameOf(document), ID_FILE_PRINT_PREVIEW);
            Pump();
            CloseAll();
        }
    });
}

}  // namespace

}  // namespace editor::test
