// Lets the toolkit dispatch what is queued: posted events, pending native
// events and idle handlers, `rounds` times over, as GUI tests do between
// steps. Works inside a scenario of RunInMainLoop too, at any nesting.
#pragma once

#include <wx/app.h>

#include "platform/framework/core/PendingEvents.h"

namespace editor::test {

inline void PumpEvents(int rounds = 5)
{
    for (int i = 0; i < rounds; ++i) {
        wxTheApp->ProcessPendingEvents();
        platform::core::DispatchPendingEvents();
    }
}

}  // namespace editor::test
