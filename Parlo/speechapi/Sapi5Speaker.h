// Renders a text into a wave file with a Speech API 5 voice, and lists the voices.
#pragma once

namespace parlo {

class CSapi5Speaker {
public:
    // True when the voice spoke the whole text into wavPath. rate, volume and pitch
    // are percentages (50 = the middle), passed on unclamped.
    bool SpeakToWave(const char* wavPath, const char* text, const char* voice, double rate, double volume,
                     double pitch);
    // On success *list is a new array of *count new voice descriptions, the caller's.
    bool GetVoices(char*** list, int* count);
};

}  // namespace parlo
