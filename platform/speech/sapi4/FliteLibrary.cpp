/*
 * Gives the layer flite without loading it in this process. Every request is encoded with
 * MessageWriter and run by RunInEngineHost, and the answers are read back with MessageReader. Get
 * describes the library once per process. LoadVoice caches each voice's rate and mean pitch in
 * loaded_, and both use g_mutex.
 */
#include "platform/speech/sapi4/FliteLibrary.h"

#include <mutex>

#include "platform/speech/com/EngineVisibility.h"
#include "platform/speech/host/EngineHost.h"
#include "platform/speech/host/EngineRequests.h"
#include "platform/speech/host/HostMessage.h"

namespace platform::speech {

namespace {

std::mutex g_mutex;
FliteLibrary* g_library = nullptr;  // once described, for the life of the process

}  // namespace

FliteLibrary* FliteLibrary::Get()
{
    // The hidden check comes before the cache, so a hidden engine is reported missing even after
    // it was described.
    if (EngineHidden("flite"))
        return nullptr;
    std::lock_guard lock(g_mutex);
    // A library that could not be described is asked again next time.
    if (g_library == nullptr) {
        auto* library = new FliteLibrary;
        // A failed description deletes the object, discarding any voices it had read before the
        // failure.
        if (library->Describe())
            g_library = library;
        else
            delete library;
    }
    return g_library;
}

bool FliteLibrary::Describe()
{
    MessageWriter request;
    request.Text(request::kFlite).Text(request::kDescribe);
    std::string answer;
    if (!RunInEngineHost({request::kFlite, ""}, request.Bytes(), EngineHostTimeLimit(0), nullptr, &answer))
        return false;
    MessageReader in(answer);
    std::uint32_t count = 0;
    // The answer is a voice count followed by each voice's name and a female flag. Any short or
    // malformed field fails the whole description.
    if (!in.Number(count))
        return false;
    for (std::uint32_t i = 0; i < count; ++i) {
        FliteVoiceInfo voice;
        std::uint32_t female = 0;
        if (!in.Text(voice.name) || !in.Number(female))
            return false;
        voice.female = female != 0;
        voices_.push_back(std::move(voice));
    }
    return true;
}

bool FliteLibrary::LoadVoice(const std::string& name, int& sampleRate, double& meanPitchHz)
{
    {
        std::lock_guard lock(g_mutex);
        for (const LoadedVoice& voice : loaded_)
            if (voice.name == name) {
                sampleRate = voice.sampleRate;
                meanPitchHz = voice.meanPitch;
                return true;
            }
    }
    MessageWriter request;
    request.Text(request::kFlite).Text(request::kVoice).Text(name);
    std::string answer;
    // The host run happens without g_mutex held; the lock is taken again only to record the
    // result.
    if (!RunInEngineHost({request::kFlite, name}, request.Bytes(), EngineHostTimeLimit(0), nullptr, &answer))
        return false;
    MessageReader in(answer);
    LoadedVoice voice{name, 0, 0};
    std::uint32_t rate = 0;
    // A reported rate of zero is treated as a broken voice and is not cached.
    if (!in.Number(rate) || !in.Real(voice.meanPitch) || rate == 0)
        return false;
    voice.sampleRate = static_cast<int>(rate);
    std::lock_guard lock(g_mutex);
    loaded_.push_back(voice);
    sampleRate = voice.sampleRate;
    meanPitchHz = voice.meanPitch;
    return true;
}

bool FliteLibrary::Synthesize(const std::string& voiceName, const FliteSettings& settings, std::string_view text,
                              const SampleSink& sink) const
{
    MessageWriter request;
    request.Text(request::kFlite)
        .Text(request::kSpeak)
        .Text(voiceName)
        .Real(settings.durationStretch)
        .Real(settings.pitchHz)
        .Real(settings.gain)
        .Text(text);
    // The time limit is computed from the text's length. The sink is handed to the host run, and
    // no answer text is read back.
    return RunInEngineHost({request::kFlite, voiceName}, request.Bytes(), EngineHostTimeLimit(text.size()), sink,
                           nullptr);
}

}  // namespace platform::speech
