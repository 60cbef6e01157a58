// The control's notifications reach one operation each; the rest are
// consumed without one, and other windows' notifications are not taken.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/stc/stc.h>

#include "EditorFixture.h"
#include "views/ScintillaView.h"

namespace {

class RecordingView : public CScintillaView
{
public:
    std::vector<std::string> calls;
    int lastChar = 0;

#define RECORD(name)                                                                                                   \
    void name(SCNotification*) override { calls.push_back(#name); }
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
        calls.push_back("NotifyCharAdded");
        lastChar = notification->ch;
    }
    void NotifyEditChange() override { calls.push_back("NotifyEditChange"); }
    void NotifyEditSetFocus() override { calls.push_back("NotifyEditSetFocus"); }
    void NotifyEditKillFocus() override { calls.push_back("NotifyEditKillFocus"); }
};

class NotificationRoutingTest : public EditorFixture
{
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        ASSERT_TRUE(m_view.Create(m_frame, CRect(0, 0, 300, 200)));
        m_view.calls.clear();
    }
    LRESULT Notify(UINT code, HWND from)
    {
        SCNotification record;
        record.nmhdr.hwndFrom = from;
        record.nmhdr.code = code;
        LRESULT result = 12345;
        const BOOL taken = m_view.OnNotify(0, reinterpret_cast<LPARAM>(&record), &result);
        EXPECT_EQ(result, 12345) << "the result is left alone";
        return taken;
    }
    RecordingView m_view;
};

TEST_F(NotificationRoutingTest, EachCodeSelectsItsOperation)
{
    const struct
    {
        UINT code;
        const char* operation; // null: consumed without an operation
    } cases[] = {
        {1999, nullptr},
        {2000, "NotifyStyleNeeded"},
        {2001, "NotifyCharAdded"},
        {2002, "NotifySavePointReached"},
        {2003, "NotifySavePointLeft"},
        {2004, "NotifyModifyAttemptReadOnly"},
        {2005, nullptr},
        {2006, "NotifyDoubleClick"},
        {2007, "NotifyUpdateUI"},
        {2008, "NotifyModified"},
        {2009, "NotifyMacroRecord"},
        {2010, "NotifyMarginClick"},
        {2011, "NotifyNeedShown"},
        {2012, nullptr},
        {2013, "NotifyPainted"},
        {2014, "NotifyUserListSelection"},
        {2015, nullptr},
        {2016, "NotifyDwellStart"},
        {2017, "NotifyDwellEnd"},
        {2018, "NotifyZoom"},
        {2019, "NotifyHotSpotClick"},
        {2020, "NotifyHotSpotDoubleClick"},
        {2021, "NotifyCallTipClick"},
        {2022, "NotifyAutoCSelection"},
        {2023, nullptr},
        {2025, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        m_view.calls.clear();
        EXPECT_TRUE(Notify(c.code, m_view.GetCtrl().GetSafeHwnd()));
        if (c.operation)
            EXPECT_EQ(m_view.calls, std::vector<std::string>{c.operation});
        else
            EXPECT_TRUE(m_view.calls.empty());
    }
}

TEST_F(NotificationRoutingTest, NotificationsOfOtherWindowsAreNotTaken)
{
    EXPECT_FALSE(Notify(SCN_CHARADDED, m_frame));
    EXPECT_FALSE(Notify(SCN_CHARADDED, nullptr));
    EXPECT_TRUE(m_view.calls.empty());
}

TEST_F(NotificationRoutingTest, CommandNotificationsOfTheControl)
{
    const LPARAM control = reinterpret_cast<LPARAM>(m_view.GetCtrl().GetSafeHwnd());
    EXPECT_TRUE(m_view.OnCommand(MAKEWPARAM(0, 768), control));
    EXPECT_TRUE(m_view.OnCommand(MAKEWPARAM(0, 512), control));
    EXPECT_TRUE(m_view.OnCommand(MAKEWPARAM(0, 256), control));
    EXPECT_TRUE(m_view.OnCommand(MAKEWPARAM(0, 1024), control));
    EXPECT_EQ(m_view.calls,
              (std::vector<std::string>{"NotifyEditChange", "NotifyEditSetFocus", "NotifyEditKillFocus"}));
}

TEST_F(NotificationRoutingTest, TheControlsOwnEventsArriveAsNotifications)
{
    CScintillaCtrl& ctrl = m_view.GetCtrl();
    ctrl.Call(SCI_NEWLINE);
    // The line end's characters, then the change of the text.
    EXPECT_NE(std::find(m_view.calls.begin(), m_view.calls.end(), "NotifyCharAdded"), m_view.calls.end());
    EXPECT_EQ(m_view.lastChar, '\n');
    EXPECT_NE(std::find(m_view.calls.begin(), m_view.calls.end(), "NotifyModified"), m_view.calls.end());
    EXPECT_NE(std::find(m_view.calls.begin(), m_view.calls.end(), "NotifyEditChange"), m_view.calls.end());
    EXPECT_NE(std::find(m_view.calls.begin(), m_view.calls.end(), "NotifySavePointLeft"), m_view.calls.end());
}

} // namespace
