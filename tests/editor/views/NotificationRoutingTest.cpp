// The control's notifications reach one operation each, from the toolkit's
// real events as from records; the rest are consumed without one, and other
// windows' notifications are not taken.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/stc/stc.h>

#include "tests/editor/support/EditorFixture.h"
#include "Editor/views/NotificationRoutes.h"
#include "Editor/views/ScintillaView.h"

namespace editor::test {

namespace {

// Stands in for the real view: each notification operation logs its own name and the fields of the
// record it got, so a test can tell which operation a code or an event reached and what it
// carried.
class RecordingView : public CScintillaView {
public:
    // Names of the operations reached, in order of arrival; tests clear it before each case, so
    // anything logged during creation or an earlier case does not count.
    std::vector<std::string> calls;
    // Set only by NotifyCharAdded from the record's ch; other operations leave it as it was.
    int lastChar = 0;
    // Of the last record an operation received.
    UINT lastCode = 0;
    HWND lastSource = nullptr;
    sptr_t lastPosition = -1;

    // The three edit-command operations get no record, so they push their name without calling
    // this, and the last* fields then still describe the previous record.
    void Record(const char* name, const SCNotification* notification)
    {
        calls.push_back(name);
        lastCode = notification->nmhdr.code;
        lastSource = notification->nmhdr.hwndFrom;
        lastPosition = notification->position;
    }

// Each expansion overrides one operation and logs it under its own spelled name through #name; the
// strings in DesignRoutes must match these names exactly, or the comparisons of calls fail.
#define RECORD(name)                                                                                                   \
    void name(SCNotification* notification) override                                                                   \
    {                                                                                                                  \
        Record(#name, notification);                                                                                   \
    }
    RECORD(NotifyStyleNeeded)
    RECORD(NotifySavePointReached)
    RECORD(NotifySavePointLeft)
    RECORD(NotifyModifyAttemptReadOnly)
    RECORD(NotifyDoubleClick)
    RECORD(NotifyUpdateUI)
    RECORD(NotifyModified)
    RECORD(NotifyMacroRecord)
    RECORD(NotifyMarginClick)
    RECORD(NotifyNeedShown)
    RECORD(NotifyPainted)
    RECORD(NotifyUserListSelection)
    RECORD(NotifyDwellStart)
    RECORD(NotifyDwellEnd)
    RECORD(NotifyZoom)
    RECORD(NotifyHotSpotClick)
    RECORD(NotifyHotSpotDoubleClick)
    RECORD(NotifyCallTipClick)
    RECORD(NotifyAutoCSelection)
#undef RECORD
    void NotifyCharAdded(SCNotification* notification) override
    {
        Record("NotifyCharAdded", notification);
        lastChar = notification->ch;
    }
    // Command notifications carry no SCNotification, so only the name can be logged.
    void NotifyEditChange() override
    {
        calls.push_back("NotifyEditChange");
    }
    void NotifyEditSetFocus() override
    {
        calls.push_back("NotifyEditSetFocus");
    }
    void NotifyEditKillFocus() override
    {
        calls.push_back("NotifyEditKillFocus");
    }
};

// Each test gets a RecordingView created inside the fixture's frame, so its control has a real
// window to act as sender.
class NotificationRoutingTest : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        // A fatal failure here makes gtest skip the test body, so no test runs against a view that
        // was never created.
        ASSERT_TRUE(m_view.Create(m_frame, CRect(0, 0, 300, 200)));
        // Creating the control may already have reached operations; clearing the log makes every
        // test start from nothing.
        m_view.calls.clear();
    }
    // Reaches the view without the toolkit: a hand-built record goes straight to OnNotify and the
    // taken flag comes back. The result slot is primed with 12345 and must still hold it
    // afterwards, because routing is expected to leave the result alone.
    LRESULT Notify(UINT code, HWND from)
    {
        SCNotification record;
        record.nmhdr.hwndFrom = from;
        record.nmhdr.code = code;
        LRESULT result = 12345;
        // As with a Windows WM_NOTIFY, the record travels as its address in the LPARAM.
        const BOOL taken = m_view.OnNotify(0, reinterpret_cast<LPARAM>(&record), &result);
        EXPECT_EQ(result, 12345) << "the result is left alone";
        return taken;
    }
    RecordingView m_view;
};

// The design's routes: the toolkit's event that brings each notification of
// the component, its code, and the operation it reaches (null: consumed
// without one).
struct DesignRoute {
    wxEventType event;
    UINT code;
    const char* operation;
};

// Codes 2005, 2012 and 2015 appear in no entry, since no event brings them;
// EachCodeSelectsItsOperation adds those gaps, together with 1999 and 2028 just outside the range,
// as codes that reach no operation.
std::vector<DesignRoute> DesignRoutes()
{
    return {
        {wxEVT_STC_STYLENEEDED, 2000, "NotifyStyleNeeded"},
        {wxEVT_STC_CHARADDED, 2001, "NotifyCharAdded"},
        {wxEVT_STC_SAVEPOINTREACHED, 2002, "NotifySavePointReached"},
        {wxEVT_STC_SAVEPOINTLEFT, 2003, "NotifySavePointLeft"},
        {wxEVT_STC_ROMODIFYATTEMPT, 2004, "NotifyModifyAttemptReadOnly"},
        {wxEVT_STC_DOUBLECLICK, 2006, "NotifyDoubleClick"},
        {wxEVT_STC_UPDATEUI, 2007, "NotifyUpdateUI"},
        {wxEVT_STC_MODIFIED, 2008, "NotifyModified"},
        {wxEVT_STC_MACRORECORD, 2009, "NotifyMacroRecord"},
        {wxEVT_STC_MARGINCLICK, 2010, "NotifyMarginClick"},
        {wxEVT_STC_NEEDSHOWN, 2011, "NotifyNeedShown"},
        {wxEVT_STC_PAINTED, 2013, "NotifyPainted"},
        {wxEVT_STC_USERLISTSELECTION, 2014, "NotifyUserListSelection"},
        {wxEVT_STC_DWELLSTART, 2016, "NotifyDwellStart"},
        {wxEVT_STC_DWELLEND, 2017, "NotifyDwellEnd"},
        {wxEVT_STC_ZOOM, 2018, "NotifyZoom"},
        {wxEVT_STC_HOTSPOT_CLICK, 2019, "NotifyHotSpotClick"},
        {wxEVT_STC_HOTSPOT_DCLICK, 2020, "NotifyHotSpotDoubleClick"},
        {wxEVT_STC_CALLTIP_CLICK, 2021, "NotifyCallTipClick"},
        {wxEVT_STC_AUTOCOMP_SELECTION, 2022, "NotifyAutoCSelection"},
        {wxEVT_STC_INDICATOR_CLICK, 2023, nullptr},
        {wxEVT_STC_INDICATOR_RELEASE, 2024, nullptr},
        {wxEVT_STC_AUTOCOMP_CANCELLED, 2025, nullptr},
        {wxEVT_STC_AUTOCOMP_CHAR_DELETED, 2026, nullptr},
        {wxEVT_STC_HOTSPOT_RELEASE_CLICK, 2027, nullptr},
    };
}

// The command notifications: the event, the high word of wParam, the operation.
std::vector<DesignRoute> DesignCommandRoutes()
{
    return {
        {wxEVT_STC_CHANGE, 768, "NotifyEditChange"},
        {wxEVT_SET_FOCUS, 512, "NotifyEditSetFocus"},
        {wxEVT_KILL_FOCUS, 256, "NotifyEditKillFocus"},
    };
}

// Each event goes through the control's own handler, as the toolkit would send it, and has to
// arrive as exactly one call carrying the route's code, the control's window as sender, and the
// event's position.
TEST_F(NotificationRoutingTest, EveryEventOfTheControlReachesItsOperation)
{
    wxStyledTextCtrl* control = m_view.GetCtrl().GetStyledTextCtrl();
    for (const DesignRoute& route : DesignRoutes()) {
        SCOPED_TRACE(route.code);
        m_view.calls.clear();
        wxStyledTextEvent event(route.event, control->GetId());
        event.SetEventObject(control);
        // Any fixed value would do here; 5 must come back unchanged in the record's position
        // field.
        event.SetPosition(5);
        control->GetEventHandler()->ProcessEvent(event);
        // A consumed route has to reach no operation at all, not even a wrong one.
        if (!route.operation) {
            EXPECT_TRUE(m_view.calls.empty());
            continue;
        }
        EXPECT_EQ(m_view.calls, std::vector<std::string>{route.operation});
        EXPECT_EQ(m_view.lastCode, route.code);
        // The sender is the control's window, not the view's, because that is what OnNotify
        // compares against when it decides whether to take a record.
        EXPECT_EQ(m_view.lastSource, m_view.GetCtrl().GetSafeHwnd());
        EXPECT_EQ(m_view.lastPosition, 5);
    }
}

// Checks the view's own route tables against the design rather than against behaviour. The lookup
// is by event, and the code found for that event must be equal.
TEST_F(NotificationRoutingTest, TheViewRoutesOnlyTheDesignsEvents)
{
    const std::vector<DesignRoute> design = DesignRoutes();
    // The lookup loop below only proves that each view route is in the design; the size check is
    // what catches a design route the view is missing.
    EXPECT_EQ(editor::views::NotificationRoutes().size(), design.size());
    for (const editor::views::NotificationRoute& route : editor::views::NotificationRoutes()) {
        const auto found =
            std::find_if(design.begin(), design.end(), [&](const DesignRoute& d) { return d.event == route.event; });
        // ASSERT rather than EXPECT, because when nothing is found, found is end() and the next
        // line would dereference it.
        ASSERT_NE(found, design.end()) << route.code;
        EXPECT_EQ(found->code, route.code);
    }
    const std::vector<DesignRoute> commands = DesignCommandRoutes();
    EXPECT_EQ(editor::views::CommandNotificationRoutes().size(), commands.size());
    for (const editor::views::CommandNotificationRoute& route : editor::views::CommandNotificationRoutes()) {
        const auto found = std::find_if(commands.begin(), commands.end(),
                                        [&](const DesignRoute& d) { return d.event == route.event; });
        ASSERT_NE(found, commands.end()) << route.code;
        EXPECT_EQ(found->code, route.code);
    }
}

TEST_F(NotificationRoutingTest, EachCodeSelectsItsOperation)
{
    std::vector<DesignRoute> cases = DesignRoutes();
    // Codes that no event brings are consumed as well.
    for (const UINT code : {1999u, 2005u, 2012u, 2015u, 2028u})
        cases.push_back({wxEVT_NULL, code, nullptr});
    for (const DesignRoute& c : cases) {
        SCOPED_TRACE(c.code);
        m_view.calls.clear();
        // Every code sent by the control is taken, the five codes without an operation included;
        // only the calls log tells the two kinds apart.
        EXPECT_TRUE(Notify(c.code, m_view.GetCtrl().GetSafeHwnd()));
        if (c.operation)
            EXPECT_EQ(m_view.calls, std::vector<std::string>{c.operation});
        else
            EXPECT_TRUE(m_view.calls.empty());
    }
}

// Command notifications come from two kinds of toolkit event. The change arrives as a styled-text
// event, while the focus changes arrive as wxFocusEvent, so the branch below builds each one with
// its own type.
TEST_F(NotificationRoutingTest, EveryCommandEventOfTheControlReachesItsOperation)
{
    wxStyledTextCtrl* control = m_view.GetCtrl().GetStyledTextCtrl();
    for (const DesignRoute& route : DesignCommandRoutes()) {
        SCOPED_TRACE(route.code);
        m_view.calls.clear();
        if (route.event == wxEVT_STC_CHANGE) {
            wxStyledTextEvent event(route.event, control->GetId());
            event.SetEventObject(control);
            control->GetEventHandler()->ProcessEvent(event);
        } else {
            wxFocusEvent event(route.event, control->GetId());
            event.SetEventObject(control);
            control->GetEventHandler()->ProcessEvent(event);
            // The control itself still sees its focus change.
            EXPECT_EQ(control->GetSTCFocus(), route.event == wxEVT_SET_FOCUS);
        }
        // Each command event must reach exactly its own operation and nothing more.
        EXPECT_EQ(m_view.calls, std::vector<std::string>{route.operation});
    }
}

// Routing goes by sender: a record from the frame, or one with no sender, is refused and reaches
// nothing.
TEST_F(NotificationRoutingTest, NotificationsOfOtherWindowsAreNotTaken)
{
    // SCN_CHARADDED has a route of its own, so here the sender alone causes the refusal.
    EXPECT_FALSE(Notify(SCN_CHARADDED, m_frame));
    EXPECT_FALSE(Notify(SCN_CHARADDED, nullptr));
    EXPECT_TRUE(m_view.calls.empty());
}

TEST_F(NotificationRoutingTest, CommandNotificationsOfTheControl)
{
    const LPARAM control = reinterpret_cast<LPARAM>(m_view.GetCtrl().GetSafeHwnd());
    // MAKEWPARAM(0, code) puts the code in the high word, which is where the command routes look
    // for it; 768, 512 and 256 are the table's codes for the change and for gaining and losing
    // focus.
    EXPECT_TRUE(m_view.OnCommand(MAKEWPARAM(0, 768), control));
    EXPECT_TRUE(m_view.OnCommand(MAKEWPARAM(0, 512), control));
    EXPECT_TRUE(m_view.OnCommand(MAKEWPARAM(0, 256), control));
    // 1024 matches no command route: it is still taken, yet it adds no name, so calls holds only
    // the first three.
    EXPECT_TRUE(m_view.OnCommand(MAKEWPARAM(0, 1024), control));
    EXPECT_EQ(m_view.calls,
              (std::vector<std::string>{"NotifyEditChange", "NotifyEditSetFocus", "NotifyEditKillFocus"}));
}

// A real SCI_NEWLINE makes the control raise its own events, and the view has to get them as
// records. The control may raise other notifications too, in an order this test does not fix, so
// each expected name is searched for rather than the whole list compared.
TEST_F(NotificationRoutingTest, TheControlsOwnEventsArriveAsNotifications)
{
    CScintillaCtrl& ctrl = m_view.GetCtrl();
    ctrl.Call(SCI_NEWLINE);
    // The line end's characters, then the change of the text.
    EXPECT_NE(std::find(m_view.calls.begin(), m_view.calls.end(), "NotifyCharAdded"), m_view.calls.end());
    // The last character-added record carries '\n', the final character of the inserted line end.
    EXPECT_EQ(m_view.lastChar, '\n');
    EXPECT_NE(std::find(m_view.calls.begin(), m_view.calls.end(), "NotifyModified"), m_view.calls.end());
    EXPECT_NE(std::find(m_view.calls.begin(), m_view.calls.end(), "NotifyEditChange"), m_view.calls.end());
    // The first edit after creation moves the text away from its save point.
    EXPECT_NE(std::find(m_view.calls.begin(), m_view.calls.end(), "NotifySavePointLeft"), m_view.calls.end());
}

}  // namespace

}  // namespace editor::test
