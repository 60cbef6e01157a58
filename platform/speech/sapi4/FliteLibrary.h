// libflite and its voice libraries as the layer uses them. They are loaded only
// in the engine host (host/EngineHost.h): each synthesis runs in a host of its
// own, so a text that crashes or hangs the engine fails that synthesis alone.
// Any thread may call; the voice list and each voice's rate and pitch are read
// once and kept.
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
    // The library as the engine host found it; null when it is hidden from the
    // layer (QUILLABY_SPEECH_HIDE=flite), missing, or the host cannot run.
    static FliteLibrary* Get();

    // The voices whose libraries are installed, in a fixed order (the best first).
    const std::vector<FliteVoiceInfo>& Voices() const { return voices_; }
    // The voice's sample rate and mean pitch; false when its library is missing or broken.
    bool LoadVoice(const std::string& name, int& sampleRate, double& meanPitchHz);
    // Receives the samples of one utterance (mono, 16 bits); false stops the synthesis.
    using SampleSink = std::function<bool(const std::int16_t* samples, std::size_t count)>;
    // Speaks the text utterance by utterance, handing each one's samples to the
    // sink before the next is made: memory does not grow with the text. False
    // when the sink refused or the engine failed, crashed or overran its time.
    bool Synthesize(const std::string& voiceName, const FliteSettings& settings, std::string_view text,
                    const SampleSink& sink) const;

private:
    FliteLibrary() = default;
    bool Describe();

    struct LoadedVoice {
        std::string name;
        int sampleRate = 0;
        double meanPitch = 0;
    };
    std::vector<FliteVoiceInfo> voices_;
    std::vector<LoadedVoice> loaded_;
};

}  // namespace platform::speech
