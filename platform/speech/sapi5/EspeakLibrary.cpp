/*
 * Reaches espeak-ng through the engine host. Get builds one EspeakLibrary per process under a
 * mutex and keeps it only once Describe has read the sample rate and voice list from the host's
 * answer. Synthesize sends one speak request per call, and the host streams the samples to the
 * sink.
 */
#include "platform/speech/sapi5/EspeakLibrary.h"

#include <mutex>

#include "platform/speech/com/EngineVisibility.h"
#include "platform/speech/host/EngineHost.h"
#include "platform/speech/host/EngineRequests.h"
#include "platform/speech/host/HostMessage.h"

namespace platform::speech {

namespace {

// Guards the check and creation of g_library, so concurrent first calls describe the library once.
std::mutex g_mutex;
EspeakLibrary* g_library = nullptr;  // once described, for the life of the process

}  // namespace

EspeakLibrary* EspeakLibrary::Get()
{
    // Checked on every call before the cache is consulted, so a hidden engine yields null even
    // when a description was kept.
    if (EngineHidden("espeak"))
        return nullptr;
    std::lock_guard lock(g_mutex);
    // A library that could not be described is asked again next time: the host
    // may have failed for a reason of its own.
    if (g_library == nullptr) {
        auto* library = new EspeakLibrary;
        if (library->Describe())
            g_library = library;
        else
            delete library;
    }
    return g_library;
}

bool EspeakLibrary::Describe()
{
    MessageWriter request;
    request.Text(request::kEspeak).Text(request::kDescribe);
    std::string answer;
    // No sink is passed: describing yields no samples, only the answer bytes.
    if (!RunInEngineHost({request::kEspeak, ""}, request.Bytes(), EngineHostTimeLimit(0), nullptr, &answer))
        return false;
    MessageReader in(answer);
    std::uint32_t rate = 0, count = 0;
    // The answer is the sample rate, the voice count, then each voice's name, identifier, language
    // and gender. A zero rate or a short answer fails the whole description, and Get then deletes
    // the object.
    if (!in.Number(rate) || !in.Number(count) || rate == 0)
        return false;
    for (std::uint32_t i = 0; i < count; ++i) {
        EspeakVoiceInfo voice;
        std::uint32_t gender = 0;
        if (!in.Text(voice.name) || !in.Text(voice.identifier) || !in.Text(voice.language) || !in.Number(gender))
            return false;
        voice.gender = static_cast<int>(gender);
        voices_.push_back(std::move(voice));
    }
    // Set only after every voice was read.
    sampleRate_ = static_cast<int>(rate);
    return true;
}

bool EspeakLibrary::Synthesize(const std::string& voiceName, const EspeakSettings& settings, std::string_view utf8Text,
                               const SampleSink& sink) const
{
    MessageWriter request;
    request.Text(request::kEspeak)
        .Text(request::kSpeak)
        .Text(voiceName)
        .Number(static_cast<std::uint32_t>(settings.wordsPerMinute))
        .Number(static_cast<std::uint32_t>(settings.volume))
        .Number(static_cast<std::uint32_t>(settings.pitch))
        .Text(utf8Text);
    // The time limit is derived from the text's length. No answer is read back, so the result is
    // RunInEngineHost's alone.
    return RunInEngineHost({request::kEspeak, ""}, request.Bytes(), EngineHostTimeLimit(utf8Text.size()), sink,
                           nullptr);
}

}  // namespace platform::speech
