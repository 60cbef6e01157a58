/*
 * Opens libespeak-ng at run time, binds the functions it calls, initialises the engine for
 * synchronous output and registers one callback for every synthesis. Synthesize points the
 * file-level g_sink at its own sink for the length of the call and clears it afterwards, so calls
 * must not overlap. The voice list is read on the first request and kept.
 */
#include "platform/speech/hostprogram/LoadedEspeak.h"

#include <dlfcn.h>
#include <espeak-ng/speak_lib.h>

#include <algorithm>

#include "platform/os/LibrarySymbols.h"
#include "platform/speech/hostprogram/EngineRandomNumbers.h"

namespace platform::speech {

struct LoadedEspeak::Api {
    decltype(&espeak_Initialize) initialize = nullptr;
    decltype(&espeak_SetSynthCallback) setSynthCallback = nullptr;
    decltype(&espeak_Synth) synth = nullptr;
    decltype(&espeak_SetParameter) setParameter = nullptr;
    decltype(&espeak_SetVoiceByName) setVoiceByName = nullptr;
    decltype(&espeak_ListVoices) listVoices = nullptr;
    decltype(&espeak_Synchronize) synchronize = nullptr;
};

namespace {

// Where the callback hands the samples of the current call, and whether it refused some.
const LoadedEspeak::SampleSink* g_sink = nullptr;
bool g_sinkFailed = false;

// A nonzero return asks the engine to stop. Once the sink refuses a block, every later callback of
// the same call stops at once without reaching the sink, and null or empty blocks are skipped.
int PassSamples(short* samples, int count, espeak_EVENT*)
{
    if (g_sink == nullptr || g_sinkFailed)
        return 1;  // stop
    if (samples != nullptr && count > 0 && !(*g_sink)(samples, static_cast<std::size_t>(count))) {
        g_sinkFailed = true;
        return 1;
    }
    return 0;  // go on
}

}  // namespace

LoadedEspeak* LoadedEspeak::Get()
{
    // The initialiser runs once, so a failed load is not retried and every later Get returns null.
    static LoadedEspeak* const library = [] {
        auto* lib = new LoadedEspeak;  // stays for the life of the process, like the loaded code
        if (!lib->Load()) {
            delete lib;
            return static_cast<LoadedEspeak*>(nullptr);
        }
        return lib;
    }();
    return library;
}

bool LoadedEspeak::Load()
{
    void* handle = dlopen("libespeak-ng.so.1", RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
        return false;
    auto* api = new Api;
    const bool bound = os::BindSymbol(handle, "espeak_Initialize", api->initialize) &&
                       os::BindSymbol(handle, "espeak_SetSynthCallback", api->setSynthCallback) &&
                       os::BindSymbol(handle, "espeak_Synth", api->synth) &&
                       os::BindSymbol(handle, "espeak_SetParameter", api->setParameter) &&
                       os::BindSymbol(handle, "espeak_SetVoiceByName", api->setVoiceByName) &&
                       os::BindSymbol(handle, "espeak_ListVoices", api->listVoices) &&
                       os::BindSymbol(handle, "espeak_Synchronize", api->synchronize);
    if (!bound) {
        delete api;
        dlclose(handle);
        return false;
    }
    // With synchronous output, samples arrive through the callback during the synth call. The
    // return value is the sample rate, and zero or less means the engine did not start.
    const int rate = api->initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0) {
        delete api;
        return false;  // the library stays loaded: unloading an initialised engine is not safe
    }
    api->setSynthCallback(&PassSamples);
    api_ = api;
    sampleRate_ = rate;
    return true;
}

std::vector<EspeakVoiceInfo> LoadedEspeak::Voices()
{
    // Listing reads every voice file of the installation: done once per process.
    if (!voices_.empty())
        return voices_;
    std::vector<EspeakVoiceInfo>& voices = voices_;
    // A null specification lists every voice, and the array ends with a null pointer.
    const espeak_VOICE** list = api_->listVoices(nullptr);
    for (; list != nullptr && *list != nullptr; ++list) {
        const espeak_VOICE& v = **list;
        if (v.name == nullptr || v.identifier == nullptr)
            continue;
        EspeakVoiceInfo info;
        info.name = v.name;
        info.identifier = v.identifier;
        // languages: a priority byte, then a zero-terminated name, repeated
        if (v.languages != nullptr && v.languages[0] != 0)
            info.language = v.languages + 1;
        info.gender = v.gender;
        voices.push_back(std::move(info));
    }
    return voices;
}

bool LoadedEspeak::Synthesize(const std::string& voiceName, const EspeakSettings& settings, std::string_view utf8Text,
                              const SampleSink& sink)
{
    if (api_->setVoiceByName(voiceName.c_str()) != EE_OK)
        return false;
    // Out-of-range settings are clamped rather than rejected. For example, a volume of 300 becomes
    // 200 and a pitch of -5 becomes 0.
    api_->setParameter(espeakRATE, std::clamp(settings.wordsPerMinute, espeakRATE_MINIMUM, espeakRATE_MAXIMUM), 0);
    api_->setParameter(espeakVOLUME, std::clamp(settings.volume, 0, 200), 0);
    api_->setParameter(espeakPITCH, std::clamp(settings.pitch, 0, 100), 0);
    // An empty text returns here, after the voice and parameters are set, which is what
    // PreloadEngine relies on to load the usual voice without speaking.
    if (utf8Text.empty())
        return true;
    const std::string text(utf8Text);  // the engine wants a terminated text
    g_sink = &sink;
    g_sinkFailed = false;
    // The private generator stays in place across the whole synthesis, so the engine's noise
    // starts from the same seed on every call.
    EngineRandomNumbers randomNumbers;
    const espeak_ERROR result =
        api_->synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
    api_->synchronize();
    g_sink = nullptr;
    // Success needs both the engine's OK and a sink that accepted every block.
    return result == EE_OK && !g_sinkFailed;
}

}  // namespace platform::speech
