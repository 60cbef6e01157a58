// The stream that SPBindToFile hands out: a RIFF wave file of a fixed format,
// completed and closed when Close is called or the last reference goes.
#pragma once
#include <string>

#include "platform/speech/sapi5/Sapi5.h"

namespace platform::speech {

// Creates the file (emptying one that exists); null when it cannot be created.
ISpStream* CreateWaveFileStream(const std::string& path, const WaveFormat& format);

// What a stream's GetFormat gives: the wave-format id and a copy of `format`
// in task memory, which the caller frees.
HRESULT ReturnStreamFormat(const WaveFormat& format, GUID* formatId, WaveFormat** waveFormat);

}  // namespace platform::speech
