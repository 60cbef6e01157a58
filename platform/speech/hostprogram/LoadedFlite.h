// libflite and its voice libraries loaded into the engine host. Only the host
// program uses it; callers reach it through FliteLibrary.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/speech/sapi4/FliteLibrary.h"

namespace platform::speech {

class LoadedFlite {
public:
    // The loaded library; null when it is missing.
    static LoadedFlite* Get();

    // The voices whose libraries are installed, in a fixed order (the best first).
    const std::vector<FliteVoiceInfo>& Voices() const { return voices_; }
    // Loads the voice; false when its library is missing or broken.
    bool LoadVoice(const std::string& name, int& sampleRate, double& meanPitchHz);
    // Receives the samples of one utterance (mono, 16 bits); false stops the synthesis.
    using SampleSink = FliteLibrary::SampleSink;
    // Speaks the text utterance by utterance, handing each one's samples to the
    // sink before the next is made: memory does not grow with the text.
    bool Synthesize(const std::string& voiceName, const FliteSettings& settings, std::string_view text,
                    const SampleSink& sink);

private:
    LoadedFlite() = default;
    bool Load();
    struct Api;
    struct Voice;
    Voice* FindLoaded(const std::string& name);

    Api* api_ = nullptr;
    std::vector<FliteVoiceInfo> voices_;
    std::vector<Voice*> loaded_;
};

}  // namespace platform::speech
