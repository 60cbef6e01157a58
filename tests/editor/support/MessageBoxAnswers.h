// Answers the program's real message boxes as a user does: each box that
// shows is read, the pointer goes over it (the keyboard then reaches it on
// a display without a window manager too) and the key of the next answer is
// pressed: Alt+Y for Yes, Alt+N for No, Escape for Cancel. While this object
// lives, the boxes are shown (the fixture's stand-in handler is set aside).
// A box beyond the given answers fails the test and is cancelled.
#pragma once

#include <string>
#include <vector>

#include <wx/modalhook.h>
#include <wx/timer.h>

#include "platform/framework/core/MessageBox.h"

class wxDialog;

namespace editor::test {

class MessageBoxAnswers : public wxModalDialogHook {
public:
    // IDYES, IDNO or IDCANCEL, in the order the boxes come.
    explicit MessageBoxAnswers(std::vector<int> answers);
    ~MessageBoxAnswers() override;

    // The text of each box that showed, in order.
    const std::vector<std::string>& Asked() const { return m_asked; }
    // True when no box is up and every answer has been given.
    bool Done() const { return !m_box && m_next == m_answers.size(); }
    bool BoxShown() const { return m_box != nullptr; }

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

private:
    void OnTick(wxTimerEvent& event);

    std::vector<int> m_answers;
    size_t m_next = 0;
    std::vector<std::string> m_asked;
    wxDialog* m_box = nullptr;
    bool m_answered = false;
    int m_ticks = 0;
    wxTimer m_timer;
    platform::core::MessageBoxHandler m_setAside;
};

}  // namespace editor::test
