#pragma once

#include <cstdint>

namespace parlo {

// The built-in engine: translates the text into phonemes and writes their
// recorded samples to a new wave file at wavPath. False when the file cannot
// be replaced or created, when writing it failed (the partial file is removed),
// or when the sound would be longer than a wave header can state (4 GiB): a
// long text is counted first and then leaves the path alone, a short one that
// passes the bound is removed like any unfinished file.
bool SynthSpeakToWave(const char* wavPath, const char* text);

// Bytes of sample data the built-in engine makes for the text.
std::uint64_t SpokenDataBytes(const char* text);

}  // namespace parlo
