/*
 * Drives the program through wxUIActionSimulator, which injects real pointer and key events into
 * the X server. Each action is paired with an InputCounter so the call returns only after the
 * toolkit has dispatched the resulting event. ClickOn reduces to ClickAt. SendCloseBoxRequest
 * skips the simulator and builds an X ClientMessage itself, using Xlib and GDK functions found
 * with dlsym at run time.
 */
#include "tests/editor/support/RealInput.h"

#include <dlfcn.h>

#include <cstring>

#include <gtest/gtest.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/window.h>

#include "tests/editor/support/SimulatedInput.h"

namespace editor::test {

void MovePointerTo(wxPoint screen)
{
    wxUIActionSimulator user;
    user.MouseMove(screen);
    // The pointer is at rest once the server has moved it; nothing more is queued.
    PumpEvents();
}

void ClickAt(wxWindow* window, wxPoint at, bool shift)
{
    ASSERT_NE(window, nullptr);
    wxUIActionSimulator user;
    {
        // The counter exists before the move, so a motion event dispatched at once is still
        // counted; the block removes it before the click.
        InputCounter moved(wxEVT_MOTION);
        user.MouseMove(window->ClientToScreen(at));
        moved.WaitFor(1);
    }
    // Waiting for the release rather than the press means the whole click has been dispatched when
    // ClickAt returns.
    InputCounter released(wxEVT_LEFT_UP);
    if (shift)
        user.KeyDown(WXK_SHIFT);
    user.MouseClick();
    if (shift)
        user.KeyUp(WXK_SHIFT);
    released.WaitFor(1);
}

void ClickOn(wxWindow* window, bool shift)
{
    ASSERT_NE(window, nullptr);
    const wxSize size = window->GetClientSize();
    // For a 200 by 100 client area this clicks at (100, 50).
    ClickAt(window, wxPoint(size.x / 2, size.y / 2), shift);
}

void TypeText(const char* text)
{
    wxUIActionSimulator user;
    for (const char* key = text; *key; ++key) {
        // Each character gets its own counter and wait, so keys arrive one at a time; a newline is
        // sent as the Return key.
        InputCounter typed(wxEVT_CHAR_HOOK);
        user.Char(*key == '\n' ? static_cast<int>(WXK_RETURN) : *key);
        typed.WaitFor(1);
    }
}

void SendCloseBoxRequest(wxTopLevelWindow* frame)
{
    ASSERT_NE(frame, nullptr);
    // Xlib and GDK come with the toolkit; their functions are looked up so
    // that the tests link nothing more.
    using WindowOf = void* (*)(void*);
    using XidOf = unsigned long (*)(void*);
    using DisplayOf = void* (*)(void*);
    using InternAtom = unsigned long (*)(void*, const char*, int);
    using SendEvent = int (*)(void*, unsigned long, int, long, void*);
    using Flush = int (*)(void*);
    // The lookups are static and run once per process; a symbol that is missing then fails the
    // assertion below on every call.
    static auto gdkWindow = reinterpret_cast<WindowOf>(::dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    static auto xid = reinterpret_cast<XidOf>(::dlsym(RTLD_DEFAULT, "gdk_x11_window_get_xid"));
    static auto gdkDisplay = reinterpret_cast<DisplayOf>(::dlsym(RTLD_DEFAULT, "gdk_window_get_display"));
    static auto xDisplay = reinterpret_cast<DisplayOf>(::dlsym(RTLD_DEFAULT, "gdk_x11_display_get_xdisplay"));
    static auto internAtom = reinterpret_cast<InternAtom>(::dlsym(RTLD_DEFAULT, "XInternAtom"));
    static auto sendEvent = reinterpret_cast<SendEvent>(::dlsym(RTLD_DEFAULT, "XSendEvent"));
    static auto flush = reinterpret_cast<Flush>(::dlsym(RTLD_DEFAULT, "XFlush"));
    ASSERT_TRUE(gdkWindow && xid && gdkDisplay && xDisplay && internAtom && sendEvent && flush);
    void* window = gdkWindow(frame->GetHandle());
    ASSERT_NE(window, nullptr);
    void* display = xDisplay(gdkDisplay(window));
    // XClientMessageEvent as Xlib lays it out.
    struct {
        int type;
        unsigned long serial;
        int sendEvent;
        void* display;
        unsigned long window;
        unsigned long messageType;
        int format;
        long data[5];
    } message{};
    constexpr int kClientMessage = 33;
    message.type = kClientMessage;
    message.display = display;
    message.window = xid(window);
    // WM_PROTOCOLS with WM_DELETE_WINDOW in data[0] is the message window managers send for a
    // close box; format 32 means data holds longs.
    message.messageType = internAtom(display, "WM_PROTOCOLS", 0);
    message.format = 32;
    message.data[0] = static_cast<long>(internAtom(display, "WM_DELETE_WINDOW", 0));
    message.data[1] = 0;  // CurrentTime
    // XEvent is a union of 24 longs; the message is its first part.
    long event[24] = {};
    static_assert(sizeof message <= sizeof event);
    std::memcpy(event, &message, sizeof message);
    // With propagate false and an empty event mask, X delivers the event to the client that
    // created the window, this process; XFlush pushes it out at once because nothing waits for a
    // reply.
    sendEvent(display, message.window, 0, 0, event);
    flush(display);
}

}  // namespace editor::test
