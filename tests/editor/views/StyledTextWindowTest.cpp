// The control's remembered client size against the toolkit's own answer:
// a plain control beside it goes through every step with it, before the
// frame is shown (the toolkit then works the size out on every call) and
// after each step's size allocation.
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <wx/stc/stc.h>
#include <wx/wx.h>

#include "tests/editor/support/EditorFixture.h"
#include "tests/editor/support/EventPump.h"
#include "Editor/scintilla/StyledTextWindow.h"

namespace editor::test {

namespace {

// Builds a hidden frame holding the remembering control and a plain wxStyledTextCtrl of the same
// size and style, so the plain one's client size is the answer the other must match at every step.
class StyledTextWindowTest : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        // A wxFrame is not shown when it is constructed, so the first pass of steps runs before
        // any size allocation has happened.
        m_parent = new wxFrame(nullptr, wxID_ANY, "client sizes", wxPoint(0, 0), wxSize(700, 500));
        const long style = wxBORDER_NONE | wxWANTS_CHARS;
        m_remembering =
            new editor::scintilla::StyledTextWindow(m_parent, wxID_ANY, wxPoint(0, 0), wxSize(400, 300), style);
        // The plain control sits below the first one (y 300), so the two do not overlap once the
        // frame is shown.
        m_plain = new wxStyledTextCtrl(m_parent, wxID_ANY, wxPoint(0, 300), wxSize(400, 300), style);
    }
    void TearDown() override
    {
        // wxWidgets deletes a top-level window only at idle time after Destroy, so events are
        // pumped to let the frame and both child controls go before the fixture's own teardown.
        m_parent->Destroy();
        PumpEvents();
        EditorFixture::TearDown();
    }
    // The step takes a wxStyledTextCtrl&, so every step uses only the base control's interface and
    // both controls get exactly the same calls.
    void Both(const std::function<void(wxStyledTextCtrl&)>& step)
    {
        step(*m_remembering);
        step(*m_plain);
    }

    // The frame owns both controls; they go with it in TearDown and are never deleted on their
    // own.
    wxFrame* m_parent = nullptr;
    editor::scintilla::StyledTextWindow* m_remembering = nullptr;
    wxStyledTextCtrl* m_plain = nullptr;
};

TEST_F(StyledTextWindowTest, AnswersAsTheToolkitDoesThroughEveryChangeOfGeometry)
{
    std::string manyLines;
    for (int i = 0; i < 5000; ++i)
        manyLines += "line " + std::to_string(i) + "\n";
    const std::string longLine(3000, 'x');

    struct Step {
        const char* name;
        std::function<void(wxStyledTextCtrl&)> apply;
    };
    // Steps build on each other: each starts from the state the one before left, so reordering
    // them changes which scroll bars are showing when the sizes are compared.
    const Step steps[] = {
        {"empty", [](wxStyledTextCtrl&) {}},
        {"lines enough for a vertical bar", [&](wxStyledTextCtrl& c) { c.AddTextRaw(manyLines.c_str()); }},
        {"a line wider than the window",
         [&](wxStyledTextCtrl& c) {
             // With tracking on, the scroll width grows to fit the 3000-character line, which is
             // what brings up the horizontal bar.
             c.SetScrollWidthTracking(true);
             c.AddTextRaw(longLine.c_str());
         }},
        {"horizontal bar switched off", [](wxStyledTextCtrl& c) { c.SetUseHorizontalScrollBar(false); }},
        {"text cleared", [](wxStyledTextCtrl& c) { c.ClearAll(); }},
        {"lines again", [&](wxStyledTextCtrl& c) { c.AddTextRaw(manyLines.c_str()); }},
        {"smaller window", [](wxStyledTextCtrl& c) { c.SetSize(c.GetPosition().x, c.GetPosition().y, 250, 120); }},
        {"vertical bar switched off", [](wxStyledTextCtrl& c) { c.SetUseVerticalScrollBar(false); }},
        {"both bars back",
         [](wxStyledTextCtrl& c) {
             c.SetUseVerticalScrollBar(true);
             c.SetUseHorizontalScrollBar(true);
         }},
        {"always shown bars", [](wxStyledTextCtrl& c) { c.AlwaysShowScrollbars(true, true); }},
    };
    // Not shown yet: no size allocation has happened.
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string("hidden, ") + step.name);
        Both(step.apply);
        EXPECT_EQ(m_remembering->GetClientSize(), m_plain->GetClientSize());
    }
    m_parent->Show();
    PumpEvents(20);
    // Undoes what the hidden pass left behind (forced bars, 5000 lines, the 250 by 120 size), so
    // the shown pass starts from the same empty 400 by 300 control.
    Both([](wxStyledTextCtrl& c) {
        c.AlwaysShowScrollbars(false, false);
        c.ClearAll();
        c.SetSize(c.GetPosition().x, c.GetPosition().y, 400, 300);
    });
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string("shown, ") + step.name);
        Both(step.apply);
        // The sizes are compared straight after the change, while the resulting size events are
        // still queued, and again once those events have been handled.
        EXPECT_EQ(m_remembering->GetClientSize(), m_plain->GetClientSize()) << "before the allocation";
        PumpEvents(20);
        EXPECT_EQ(m_remembering->GetClientSize(), m_plain->GetClientSize()) << "after the allocation";
    }
}

}  // namespace

}  // namespace editor::test
