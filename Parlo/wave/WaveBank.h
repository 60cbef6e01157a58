#pragma once
// The 46 recorded phoneme samples, loaded once from the module's "WAVE"
// resources, and the phoneme callback that appends them to a wave file.
// The bank is filled when the library is loaded and only read afterwards.

#include "platform/resources/Resources.h"

#include <cstddef>

namespace parlo {

inline constexpr int WaveBankSize = 64;

// Fills the bank from the module's resources "IDR_WAVE00" to "IDR_WAVE45".
void LoadWaveBank(platform::resources::ModuleHandle module);

// Bytes the sample appends (everything after its 44-byte header); 0 for a
// missing or too-short sample.
std::size_t SampleDataBytes(int sample);

// The phoneme callback: appends the data of one sample to the WaveFileWriter
// given as the context. A missing or too-short sample plays nothing.
void PlayPhoneme(void* writer, const char* code, int sample);

}  // namespace parlo
