// Where each of the control's notifications goes: the wx event that brings
// it, the component's notification code, and the view's operation. The view
// binds the control's events and dispatches in OnNotify and OnCommand from
// these same tables, so the two cannot drift apart.
#pragma once

#include <span>

#include <wx/event.h>

#include "Editor/views/ScintillaView.h"

namespace editor::views {

// A notification that carries the component's record (a wxStyledTextEvent).
struct NotificationRoute {
    wxEventType event;
    UINT code;
    // Null: consumed without an operation.
    void (CScintillaView::*operation)(SCNotification*);
};

// A command notification: the high word of WM_COMMAND's wParam, no record.
struct CommandNotificationRoute {
    wxEventType event;
    WORD code;
    void (CScintillaView::*operation)();
    // The control still needs the event itself (its focus changes).
    bool passOn;
};

std::span<const NotificationRoute> NotificationRoutes();
std::span<const CommandNotificationRoute> CommandNotificationRoutes();

}  // namespace editor::views
