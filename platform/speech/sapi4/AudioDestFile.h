// The audio-destination-file object: takes an engine's samples and writes them to
// a RIFF wave file named with Set; Flush keeps the file valid at every point, and
// Set with no name closes it. Both fail once any write to the file has failed.
#pragma once
#include "platform/speech/sapi4/Sapi4.h"

namespace platform::speech {

HRESULT CreateAudioDestFile(const IID& iid, void** out);

}  // namespace platform::speech
