#pragma once
// The 46 recorded phoneme samples, loaded once from the module's "WAVE"
// resources, and the phoneme callback that appends them to the wave file.

#include "platform/resources/Resources.h"

namespace parlo {

inline constexpr int WaveBankSize = 64;

// Fills the bank from the module's resources "IDR_WAVE00" to "IDR_WAVE45".
void LoadWaveBank(platform::ModuleHandle module);

// Appends the data of one sample (everything after its 44-byte header) to the
// open wave file. A missing or too-short sample plays nothing.
void PlayPhoneme(const char* code, int sample);

} // namespace parlo
