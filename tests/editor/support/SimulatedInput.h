// Watching what simulated input does: the commands it sends (optionally
// kept from running), and the arrival of the input events themselves, so a
// test waits for them instead of sleeping.
#pragma once

#include <set>
#include <vector>

#include <gtest/gtest.h>
#include <wx/eventfilter.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include "tests/editor/support/EventPump.h"

namespace editor::test {

// Records the commands that are sent, and keeps the listed ones from running
// (printing, dialogs, closing), so that a test sees which command a key sent.
class CommandRecorder : public wxEventFilter {
public:
    explicit CommandRecorder(std::set<int> swallowed) : m_swallowed(std::move(swallowed))
    {
        wxEvtHandler::AddFilter(this);
    }
    ~CommandRecorder() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() != wxEVT_MENU)
            return Event_Skip;
        // An event handed on to another handler is filtered once more: counted once.
        if (&event != m_last)
            m_sent.push_back(event.GetId());
        m_last = &event;
        return m_swallowed.count(event.GetId()) ? Event_Processed : Event_Skip;
    }
    std::vector<int> m_sent;

private:
    std::set<int> m_swallowed;
    const wxEvent* m_last = nullptr;
};

// Counts input events of one type as the toolkit dispatches them, so a
// test waits for its simulated input to arrive instead of sleeping.
class InputCounter : public wxEventFilter {
public:
    explicit InputCounter(wxEventType type) : m_type(type) { wxEvtHandler::AddFilter(this); }
    ~InputCounter() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == m_type)
            ++m_count;
        return Event_Skip;
    }
    // Dispatches until `count` events arrived (at most 10 s), then what they queued.
    void WaitFor(int count)
    {
        wxStopWatch watch;
        while (m_count < count && watch.Time() < 10000) {
            PumpEvents(1);
            wxMilliSleep(5);
        }
        EXPECT_GE(m_count, count) << "the simulated input did not arrive";
        PumpEvents();
    }

private:
    wxEventType m_type;
    int m_count = 0;
};

}  // namespace editor::test
