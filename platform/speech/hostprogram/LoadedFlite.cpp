/*
 * Opens libflite at run time, binds its functions, and records which of a fixed list of voice
 * libraries are installed. A voice is registered on its first use by FindLoaded, which reads its
 * mean pitch, learns its sample rate from a probe rendering and keeps it for later calls.
 * Synthesize splits the text into utterances and renders each with the requested stretch and
 * pitch. It then scales the samples by the gain and hands each utterance to the sink as one block.
 */
#include "platform/speech/hostprogram/LoadedFlite.h"

#include <dlfcn.h>
#include <flite/flite.h>

#include <algorithm>
#include <cmath>

#include "platform/os/LibrarySymbols.h"
#include "platform/speech/hostprogram/EngineRandomNumbers.h"
#include "platform/speech/sapi4/Utterances.h"

namespace platform::speech {

struct LoadedFlite::Api {
    decltype(&flite_init) init = nullptr;
    decltype(&flite_text_to_wave) textToWave = nullptr;
    decltype(&delete_wave) deleteWave = nullptr;
    decltype(&flite_feat_set_float) setFloat = nullptr;
    decltype(&flite_get_param_float) getFloat = nullptr;
};

struct LoadedFlite::Voice {
    std::string name;
    cst_voice* voice = nullptr;
    int sampleRate = 0;
    double meanPitch = 0;
};

namespace {

struct KnownVoice {
    const char* name;
    bool female;
};
// Best first: the finder falls back on the first installed one.
constexpr KnownVoice kKnownVoices[] = {{"slt", true}, {"kal16", false}, {"awb", false}, {"rms", false}, {"kal", false}};

std::string VoiceLibrary(const std::string& name)
{
    // For "slt" this gives libflite_cmu_us_slt.so.1. FindLoaded looks up the register function
    // under "register_cmu_us_" plus the same name.
    return "libflite_cmu_us_" + name + ".so.1";
}

bool VoiceInstalled(const std::string& name)
{
    // Loading the library tells whether it is there; the voice itself is built only
    // when it first speaks. The library stays loaded for that.
    return dlopen(VoiceLibrary(name).c_str(), RTLD_LAZY | RTLD_LOCAL) != nullptr;
}

}  // namespace

LoadedFlite* LoadedFlite::Get()
{
    static LoadedFlite* const library = [] {
        auto* lib = new LoadedFlite;  // lives as long as the loaded code
        if (!lib->Load()) {
            delete lib;
            return static_cast<LoadedFlite*>(nullptr);
        }
        return lib;
    }();
    return library;
}

bool LoadedFlite::Load()
{
    void* handle = dlopen("libflite.so.1", RTLD_NOW | RTLD_GLOBAL);
    if (handle == nullptr)
        return false;
    auto* api = new Api;
    const bool bound = os::BindSymbol(handle, "flite_init", api->init) &&
                       os::BindSymbol(handle, "flite_text_to_wave", api->textToWave) &&
                       os::BindSymbol(handle, "delete_wave", api->deleteWave) &&
                       os::BindSymbol(handle, "flite_feat_set_float", api->setFloat) &&
                       os::BindSymbol(handle, "flite_get_param_float", api->getFloat);
    if (!bound) {
        delete api;
        return false;
    }
    // flite_init runs before any voice is registered or rendered.
    api->init();
    api_ = api;
    // voices_ keeps the order of kKnownVoices, so the first installed voice leads the list.
    for (const auto& known : kKnownVoices)
        if (VoiceInstalled(known.name))
            voices_.push_back({known.name, known.female});
    return true;
}

LoadedFlite::Voice* LoadedFlite::FindLoaded(const std::string& name)
{
    // Once registered, a voice is found here and reused, never registered twice.
    for (Voice* v : loaded_)
        if (v->name == name)
            return v;
    void* handle = dlopen(VoiceLibrary(name).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
        return nullptr;
    using Register = cst_voice* (*)(const char*);
    Register reg = nullptr;
    if (!os::BindSymbol(handle, ("register_cmu_us_" + name).c_str(), reg))
        return nullptr;
    cst_voice* voice = reg(nullptr);
    if (voice == nullptr)
        return nullptr;
    auto* loaded = new Voice{name, voice, 0, 0};
    // 100 is used when the voice has no such feature.
    loaded->meanPitch = api_->getFloat(voice->features, "int_f0_target_mean", 100.0f);
    // The voice's rate shows in what it renders.
    EngineRandomNumbers randomNumbers;
    // The probe runs under the private generator like any rendering. Without a wave, or with a
    // rate of zero or less, the voice is dropped and the next call tries again.
    if (cst_wave* probe = api_->textToWave("a", voice)) {
        loaded->sampleRate = probe->sample_rate;
        api_->deleteWave(probe);
    }
    if (loaded->sampleRate <= 0) {
        delete loaded;
        return nullptr;
    }
    loaded_.push_back(loaded);
    return loaded;
}

bool LoadedFlite::LoadVoice(const std::string& name, int& sampleRate, double& meanPitchHz)
{
    Voice* voice = FindLoaded(name);
    if (voice == nullptr)
        return false;
    sampleRate = voice->sampleRate;
    meanPitchHz = voice->meanPitch;
    return true;
}

bool LoadedFlite::Synthesize(const std::string& voiceName, const FliteSettings& settings, std::string_view text,
                             const SampleSink& sink)
{
    Utterances utterances(text);
    std::string_view utterance;
    std::vector<std::int16_t> samples;
    while (utterances.Next(utterance)) {
        {
            // After the first utterance this is only a search of the loaded list.
            Voice* voice = FindLoaded(voiceName);
            if (voice == nullptr)
                return false;
            api_->setFloat(voice->voice->features, "duration_stretch", static_cast<float>(settings.durationStretch));
            // Features stay set on the shared voice across calls. A pitchHz of zero or less
            // therefore restores the mean pitch measured at registration instead of keeping an
            // earlier request's value.
            api_->setFloat(voice->voice->features, "int_f0_target_mean",
                           static_cast<float>(settings.pitchHz > 0 ? settings.pitchHz : voice->meanPitch));
            const std::string terminated(utterance);
            EngineRandomNumbers randomNumbers;
            cst_wave* wave = api_->textToWave(terminated.c_str(), voice->voice);
            if (wave == nullptr)
                return false;
            // Channels are interleaved, so a stereo wave of 1000 frames gives 2000 samples, and a
            // channel count of 0 counts as 1.
            const int count = wave->num_samples * std::max(1, wave->num_channels);
            samples.resize(static_cast<std::size_t>(std::max(0, count)));
            if (settings.gain == 1.0) {  // full volume: the samples as they are
                std::copy(wave->samples, wave->samples + count, samples.begin());
            } else {
                for (int i = 0; i < count; ++i) {
                    // Gain 0.5 turns 1001 into 500.5, which rounds away from zero to 501. Gain 2
                    // turns 20000 into 40000, which is clamped to 32767.
                    const double scaled = std::round(wave->samples[i] * settings.gain);
                    samples[static_cast<std::size_t>(i)] =
                        static_cast<std::int16_t>(std::clamp(scaled, -32768.0, 32767.0));
                }
            }
            api_->deleteWave(wave);
        }
        // The buffer is reused across utterances. An utterance with no samples skips the sink, and
        // a refusal ends the whole synthesis with false.
        if (!samples.empty() && !sink(samples.data(), samples.size()))
            return false;
    }
    return true;
}

}  // namespace platform::speech
