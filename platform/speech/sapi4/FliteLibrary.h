// libflite and its voice libraries, loaded at run time. flite keeps its voices'
// settings in shared objects, so the methods serialise their use of it; the
// samples reach the caller outside the lock.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::speech {

struct FliteVoiceInfo {
    std::string name;  // "kal", "kal16", "slt", "awb", "rms"
    bool female = false;
};

struct FliteSettings {
    double durationStretch = 1.0;  // > 1 speaks slower
    double pitchHz = 0;            // 0: the voice's own
    double gain = 1.0;             // applied to the samples
};

class FliteLibrary {
public:
    // The loaded library; null when it is hidden from the layer
    // (QUILLABY_SPEECH_HIDE=flite) or missing.
    static FliteLibrary* Get();

    // The voices whose libraries are installed, in a fixed order (the best first).
    const std::vector<FliteVoiceInfo>& Voices() const { return voices_; }
    // Loads the voice; false when its library is missing or broken.
    bool LoadVoice(const std::string& name, int& sampleRate, double& meanPitchHz);
    // Receives the samples of one utterance (mono, 16 bits); false stops the synthesis.
    using SampleSink = std::function<bool(const std::int16_t* samples, std::size_t count)>;
    // Speaks the text utterance by utterance, handing each one's samples to the
    // sink before the next is made: memory does not grow with the text.
    bool Synthesize(const std::string& voiceName, const FliteSettings& settings, std::string_view text,
                    const SampleSink& sink);

private:
    FliteLibrary() = default;
    bool Load();
    struct Api;
    struct Voice;
    Voice* FindLoaded(const std::string& name);

    Api* api_ = nullptr;
    std::vector<FliteVoiceInfo> voices_;
    std::vector<Voice*> loaded_;
};

}  // namespace platform::speech
