#pragma once

namespace parlo {

// The built-in engine: translates the text into phonemes and writes their
// recorded samples to a new wave file at wavPath. False when the file cannot
// be replaced or created, or when writing it failed (the partial file is removed).
bool SynthSpeakToWave(const char* wavPath, const char* text);

} // namespace parlo
