#include "platform/framework/core/PendingEvents.h"

#include <wx/app.h>
#include <wx/evtloop.h>

namespace platform::core {

void DispatchPendingEvents()
{
    if (!wxTheApp)
        return;
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    if (!loop) {
        // No loop runs (start-up, shut-down): Yield makes a loop of its own
        // for the call, and such loops nest.
        wxTheApp->Yield(true);
        return;
    }
    // The running loop's own step: Pending first, as Dispatch blocks when
    // nothing is there.
    while (loop->Pending())
        loop->Dispatch();
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
}

}  // namespace platform::core
