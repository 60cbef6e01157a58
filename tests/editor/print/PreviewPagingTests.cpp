// The print preview of a long script inside the program's real main loop:
// it shows page 1 at once and lays out further pages only as they are asked
// for; the last page becomes known when the text's end has been laid out.
#include <wx/prntbase.h>

#include "tests/editor/support/MainLoop.h"
#include "tests/editor/print/PrintFixture.h"
#include "platform/framework/core/CommandIds.h"
#include "Editor/documents/ChildFrame.h"
#include "Editor/documents/EditorDoc.h"
#include "platform/framework/print/PrintInfo.h"
#include "platform/framework/print/PrintPreview.h"
#include "Editor/views/EditorView.h"

namespace editor::test {

namespace {

class PreviewPagingTest : public PrintFixture {};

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

}  // namespace

}  // namespace editor::test
