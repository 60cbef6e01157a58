// Lets the toolkit dispatch what is queued: posted events, pending native
// events and idle handlers, `rounds` times over, as GUI tests do between
// steps.
#pragma once

#include <wx/app.h>

inline void PumpEvents(int rounds = 5)
{
    for (int i = 0; i < rounds; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
        wxTheApp->ProcessIdle();
    }
}
