// Dispatching what is queued for the user-interface thread from inside a
// handler, at any depth of nesting.
#pragma once

namespace platform::core {

// Dispatches every pending native event, then the toolkit's own queued
// events and one round of idle handling, and returns when nothing is left.
// Unlike wxApp::Yield it also works when called from inside a yield of the
// running event loop (a wait inside a wait): there Yield returns at once
// without dispatching anything.
void DispatchPendingEvents();

}  // namespace platform::core
