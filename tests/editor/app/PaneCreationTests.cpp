// A pane whose creation fails makes its frame's creation fail; the pane, a
// member of the frame with members of its own as children, is freed only
// with the frame (under the address sanitizer a wrong free ends the run).
#include <gtest/gtest.h>
#include <wx/docview.h>
#include <wx/panel.h>

#include "tests/editor/support/EventPump.h"
#include "platform/framework/app/WinAppEx.h"
#include "platform/framework/frame/MDIFrameWndEx.h"
#include "platform/framework/pane/DockablePane.h"

namespace editor::test {

namespace {

class FailingPane : public CDockablePane {
public:
    int OnCreate() override
    {
        m_child.Create(this, wxID_ANY);  // a member, as the output pane's tab control is
        return -1;
    }
    wxPanel m_child;
};

class FrameWithFailingPane : public CMDIFrameWndEx {
public:
    explicit FrameWithFailingPane(bool* destroyed) : m_destroyed(destroyed) {}
    ~FrameWithFailingPane() override { *m_destroyed = true; }
    int OnCreate() override
    {
        if (CMDIFrameWndEx::OnCreate() == -1)
            return -1;
        if (!m_pane.Create("Output", this, platform::pane::PaneRect{0, 0, 100, 100}, true, 32773, CBRS_BOTTOM))
            return -1;
        return 0;
    }
    FailingPane m_pane;
    bool* m_destroyed;
};

TEST(PaneCreation, AFailedPaneFailsTheFrameAndGoesWithIt)
{
    if (!wxDocManager::GetDocumentManager())
        new wxDocManager;
    bool destroyed = false;
    auto* frame = new FrameWithFailingPane(&destroyed);
    EXPECT_FALSE(frame->LoadFrame(128));
    PumpEvents();
    EXPECT_TRUE(destroyed);
}

}  // namespace

}  // namespace editor::test
