#pragma once

namespace parlo {

struct PhonemeWave {
    const char* code;  // one or two characters; empty in the closing entry
    int sample;        // number of the recorded sample, 0 to 45
};

inline constexpr int PhonemeCount = 46;
// The 46 phoneme codes in search order, closed by an entry with an empty code.
extern const PhonemeWave PhonemeWaveTable[PhonemeCount + 1];

}  // namespace parlo
