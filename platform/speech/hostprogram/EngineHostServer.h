// The engine host's side of a request: loads the engine it names, carries the
// operation out and writes the answer's frames. Used by the host program only.
#pragma once
#include <string_view>

namespace platform::speech {

// Serves the request, writing the frames to the descriptor; false when the
// request is malformed, the engine is missing or failed, or a write failed
// (no Done frame is written then).
bool ServeEngineRequest(std::string_view request, int out);

}  // namespace platform::speech
