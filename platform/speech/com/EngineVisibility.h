// Which engines the layer may offer. QUILLABY_SPEECH_HIDE lists engines (comma
// separated: "espeak", "flite") that the layer treats as not installed; it is read
// each time an engine object is created, so a process can change it between calls.
#pragma once
#include <string_view>

namespace platform::speech {

bool EngineHidden(std::string_view engine);

}  // namespace platform::speech
