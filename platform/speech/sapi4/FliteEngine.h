// The text-to-speech modes over flite: the mode enumerator and finder, and the
// engine central with its attributes. The enumerator reports the class as not
// registered when flite is hidden from the layer or missing.
#pragma once
#include <string>

#include "platform/speech/sapi4/Sapi4.h"

namespace platform::speech {

HRESULT CreateFliteModeEnumerator(const IID& iid, void** out);

// The attribute ranges of every flite mode.
inline constexpr DWORD kFliteSlowestSpeed = 50;  // words per minute
inline constexpr DWORD kFliteFastestSpeed = 300;
inline constexpr DWORD kFliteNormalSpeed = 175;

// The mode identifier of a flite voice.
GUID FliteModeId(const std::string& voiceName);

}  // namespace platform::speech
