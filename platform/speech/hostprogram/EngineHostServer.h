// The engine host's side of a request: loads the engine it names, carries the
// operation out and writes the answer's frames. Used by the host program only.
#pragma once
#include <string>
#include <string_view>

namespace platform::speech {

// Serves the request, writing the frames to the descriptor; false when the
// request is malformed, the engine is missing or failed, or a write failed
// (no Done frame is written then).
bool ServeEngineRequest(std::string_view request, int out);

}  // namespace platform::speech

namespace platform::speech {

// Loads the engine (and, for flite, the voice) a request will need, so that
// every worker forked afterwards starts with it loaded; false when it is missing.
bool PreloadEngine(const std::string& engine, const std::string& voice);

}  // namespace platform::speech
