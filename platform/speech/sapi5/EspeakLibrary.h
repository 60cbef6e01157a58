// libespeak-ng, loaded at run time (it is never linked: the library is GPL-3 and
// may be missing). Used from one thread at a time; the methods serialise calls.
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
    // The loaded and initialised library; null when it is hidden from the layer
    // (QUILLABY_SPEECH_HIDE=espeak), missing or cannot initialise.
    static EspeakLibrary* Get();

    int SampleRate() const { return sampleRate_; }
    // The installed voices, read once.
    std::vector<EspeakVoiceInfo> Voices();
    // Receives the samples (mono, 16 bits, SampleRate()) as the engine makes them;
    // false stops the synthesis.
    using SampleSink = std::function<bool(const std::int16_t* samples, std::size_t count)>;
    bool Synthesize(const std::string& voiceName, const EspeakSettings& settings, std::string_view utf8Text,
                    const SampleSink& sink);

private:
    EspeakLibrary() = default;
    bool Load();

    struct Api;
    Api* api_ = nullptr;
    int sampleRate_ = 0;
    std::vector<EspeakVoiceInfo> voices_;
};

}  // namespace platform::speech
