// libespeak-ng loaded into the engine host (it is never linked: the library is
// GPL-3 and may be missing). Only the host program uses it; callers reach it
// through EspeakLibrary.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/speech/sapi5/EspeakLibrary.h"

namespace platform::speech {

class LoadedEspeak {
public:
    // The loaded and initialised library; null when it is missing or cannot initialise.
    static LoadedEspeak* Get();

    int SampleRate() const { return sampleRate_; }
    // The installed voices, read once.
    std::vector<EspeakVoiceInfo> Voices();
    // Receives the samples (mono, 16 bits, SampleRate()) as the engine makes them;
    // false stops the synthesis.
    using SampleSink = EspeakLibrary::SampleSink;
    bool Synthesize(const std::string& voiceName, const EspeakSettings& settings, std::string_view utf8Text,
                    const SampleSink& sink);

private:
    LoadedEspeak() = default;
    bool Load();

    struct Api;
    Api* api_ = nullptr;
    int sampleRate_ = 0;
    std::vector<EspeakVoiceInfo> voices_;
};

}  // namespace platform::speech
