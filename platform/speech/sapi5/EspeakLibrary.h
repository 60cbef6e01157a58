// libespeak-ng as the layer uses it. The library itself is loaded only in the
// engine host (host/EngineHost.h): each synthesis runs in a host of its own, so
// a text that crashes or hangs the engine fails that synthesis alone, and every
// synthesis starts from the same engine state. Any thread may call; nothing is
// shared between calls but the voice list, read once.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::speech {

struct EspeakVoiceInfo {
    std::string name;        // UTF-8, e.g. "English (America)"
    std::string identifier;  // file below espeak-ng-data/voices, e.g. "gmw/en-US"
    std::string language;    // the first, most preferred language, e.g. "en-us"
    int gender = 0;          // 0 none, 1 male, 2 female
};

struct EspeakSettings {
    int wordsPerMinute = 175;
    int volume = 100;  // 0 .. 200, 100 = normal
    int pitch = 50;    // 0 .. 100, 50 = normal
};

class EspeakLibrary {
public:
    // The library as the engine host found it; null when it is hidden from the
    // layer (QUILLABY_SPEECH_HIDE=espeak), missing, cannot initialise, or the
    // host cannot run.
    static EspeakLibrary* Get();

    int SampleRate() const { return sampleRate_; }
    // The installed voices, read once.
    const std::vector<EspeakVoiceInfo>& Voices() const { return voices_; }
    // Receives the samples (mono, 16 bits, SampleRate()) as the engine makes them;
    // false stops the synthesis.
    using SampleSink = std::function<bool(const std::int16_t* samples, std::size_t count)>;
    // False when the voice is unknown, the sink refused, or the engine failed,
    // crashed or overran its time.
    bool Synthesize(const std::string& voiceName, const EspeakSettings& settings, std::string_view utf8Text,
                    const SampleSink& sink) const;

private:
    EspeakLibrary() = default;
    bool Describe();

    int sampleRate_ = 0;
    std::vector<EspeakVoiceInfo> voices_;
};

}  // namespace platform::speech
