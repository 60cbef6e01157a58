/*
 * Answers message boxes in turn with given answers, using real keys. The constructor sets an empty
 * message-box handler, registers a modal hook that tracks the first box to go modal, and starts a
 * 50 ms timer; the destructor reverses these. Each tick waits until the box is mapped, records its
 * message, takes the next answer, and moves the pointer onto the box. It then presses that
 * answer's key and watches for the box to close.
 */
#include "tests/editor/support/MessageBoxAnswers.h"

#include <dlfcn.h>

#include <functional>

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

#include "platform/framework/windows/WindowsManagerDialog.h"
#include "tests/editor/support/RealInput.h"

namespace editor::test {

namespace {

// Where the box is on the screen, from its GTK window: a native message box
// is no window that wx places. Empty while it is not mapped yet.
wxRect ScreenRectOf(wxDialog* dialog)
{
    using Mapped = int (*)(void*);
    using WindowOf = void* (*)(void*);
    using Origin = int (*)(void*, int*, int*);
    using Extent = int (*)(void*);
    static auto mapped = reinterpret_cast<Mapped>(::dlsym(RTLD_DEFAULT, "gtk_widget_get_mapped"));
    static auto gdkWindow = reinterpret_cast<WindowOf>(::dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    static auto origin = reinterpret_cast<Origin>(::dlsym(RTLD_DEFAULT, "gdk_window_get_origin"));
    static auto width = reinterpret_cast<Extent>(::dlsym(RTLD_DEFAULT, "gdk_window_get_width"));
    static auto height = reinterpret_cast<Extent>(::dlsym(RTLD_DEFAULT, "gdk_window_get_height"));
    void* widget = dialog->GetHandle();
    if (!mapped || !gdkWindow || !origin || !width || !height || !widget || !mapped(widget))
        return {};
    void* window = gdkWindow(widget);
    if (!window)
        return {};
    int x = 0, y = 0;
    origin(window, &x, &y);
    return {x, y, width(window), height(window)};
}

// The message of a box: a native box keeps it, a box of wx windows shows it
// in its texts.
std::string MessageOf(wxDialog* dialog)
{
    if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog))
        return box->GetMessage().utf8_string();
    std::string text;
    std::function<void(wxWindow*)> collect = [&](wxWindow* window) {
        if (auto* label = dynamic_cast<wxStaticText*>(window))
            text += (text.empty() ? "" : "\n") + label->GetLabel().utf8_string();
        for (wxWindow* child : window->GetChildren())
            collect(child);
    };
    collect(dialog);
    return text;
}

bool IsMessageBox(wxDialog* dialog)
{
    // Anything else that goes modal, apart from file dialogs and the windows-manager dialog, is
    // taken for a message box.
    return !dynamic_cast<wxFileDialog*>(dialog) && !dynamic_cast<CMFCWindowsManagerDialog*>(dialog);
}

}  // namespace

MessageBoxAnswers::MessageBoxAnswers(std::vector<int> answers) : m_answers(std::move(answers))
{
    // The previous handler is kept in m_setAside and restored in the destructor.
    m_setAside = platform::core::SetMessageBoxHandler({});
    Register();
    m_timer.Bind(wxEVT_TIMER, &MessageBoxAnswers::OnTick, this);
    m_timer.Start(50);
}

MessageBoxAnswers::~MessageBoxAnswers()
{
    m_timer.Stop();
    Unregister();
    platform::core::SetMessageBoxHandler(std::move(m_setAside));
}

int MessageBoxAnswers::Enter(wxDialog* dialog)
{
    // While one box is tracked, other boxes that go modal are ignored; a newly tracked box starts
    // with its ticks at 0 and unanswered.
    if (IsMessageBox(dialog) && !m_box) {
        m_box = dialog;
        m_answered = false;
        m_ticks = 0;
    }
    return wxID_NONE;  // show it
}

void MessageBoxAnswers::Exit(wxDialog* dialog)
{
    if (dialog == m_box)
        m_box = nullptr;
}

void MessageBoxAnswers::OnTick(wxTimerEvent&)
{
    if (!m_box)
        return;
    ++m_ticks;
    if (m_answered) {
        if (m_ticks > 100) {
            ADD_FAILURE() << "the box \"" << MessageOf(m_box) << "\" did not take its answer";
            m_box->EndModal(wxID_CANCEL);
        }
        return;
    }
    const wxRect shown = ScreenRectOf(m_box);
    // At 50 ms per tick, a box must be mapped and at least three ticks old (about 150 ms) before
    // it is answered; if it is still unmapped after 200 ticks (about 10 s), the test fails and the
    // box is cancelled.
    if (shown.IsEmpty() || m_ticks < 3) {
        if (m_ticks > 200) {
            ADD_FAILURE() << "the box did not show";
            m_box->EndModal(wxID_CANCEL);
        }
        return;
    }
    m_asked.push_back(MessageOf(m_box));
    int answer = IDCANCEL;
    // Answers are used in order; a box beyond them fails the test and gets IDCANCEL, which is
    // pressed as Escape.
    if (m_next < m_answers.size())
        answer = m_answers[m_next++];
    else
        ADD_FAILURE() << "a box more than expected: \"" << m_asked.back() << "\"";
    m_answered = true;
    m_ticks = 0;
    // The centre of the box: one at (100, 200) sized 300 by 120 gives (250, 260).
    MovePointerTo(wxPoint(shown.x + shown.width / 2, shown.y + shown.height / 2));
    wxUIActionSimulator keys;
    switch (answer) {
    case IDYES:
        // Alt+y and Alt+n press the Yes and No buttons by their mnemonics; every other answer is
        // sent as Escape.
        keys.Char('y', wxMOD_ALT);
        break;
    case IDNO:
        keys.Char('n', wxMOD_ALT);
        break;
    default:
        keys.Char(WXK_ESCAPE);
        break;
    }
}

}  // namespace editor::test
