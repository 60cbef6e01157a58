// A small main window keeps the script in sight: the docked output pane
// gives way down to its minimum (100 by 100) before the document area goes
// below a usable height, and grows back to its size when the window widens.
#include "tests/editor/app/StartedEditor.h"
#include "tests/editor/support/MainLoop.h"

namespace editor::test {

namespace {

struct Heights {
    int documents;  // the document tabs' area
    int output;     // the output pane's window
};

class DockFit : public StartedEditor {
protected:
    // Sizes the main window as the desktop would and waits for its layout.
    static Heights SizedTo(const wxSize& size)
    {
        Frame()->SetSize(size);
        for (wxStopWatch watch; Frame()->GetSize() != size && watch.Time() < 5000;)
            Settle(20);
        Settle(200);
        return {Frame()->GetDocumentTabs()->GetSize().y, Frame()->GetOutputPane().GetSize().y};
    }
};

TEST_F(DockFit, TheOutputPaneGivesWayToTheScriptsAndGrowsBack)
{
    ASSERT_TRUE(Start());
    RunInMainLoop([&] {
        const Heights large = SizedTo(wxSize(1100, 760));
        ASSERT_GT(large.output, 150);
        ASSERT_GT(large.documents, 150);
        struct Case {
            wxSize size;
            int leastDocuments;  // what the document area keeps at least
        };
        // 600 by 400 leaves room for the pane's minimum and a little more than
        // the tab row; 700 by 500 for the usable height of the documents.
        const Case cases[] = {{{600, 400}, 80}, {{700, 500}, 150}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.size.y);
            const Heights small = SizedTo(c.size);
            EXPECT_GE(small.documents, c.leastDocuments);
            EXPECT_GE(small.output, 100);
            EXPECT_LT(small.output, large.output);
            const Heights again = SizedTo(wxSize(1100, 760));
            EXPECT_EQ(again.output, large.output);
            EXPECT_EQ(again.documents, large.documents);
        }
    });
}

}  // namespace

}  // namespace editor::test
