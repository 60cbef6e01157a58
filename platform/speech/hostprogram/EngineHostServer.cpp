/*
 * Serves one request inside a forked worker. ServeEngineRequest reads the engine and operation
 * names and hands the remaining fields to the espeak or flite branch. That branch reads them in
 * the order the caller wrote them and writes Data or Audio frames straight to the socket. A Done
 * frame closes the answer only when the branch succeeded. PreloadEngine runs in the host before
 * the fork, so what it loads is inherited by every worker. Both engines are reached through the
 * process-wide objects their Get functions return.
 */
#include "platform/speech/hostprogram/EngineHostServer.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/speech/host/EngineRequests.h"
#include "platform/speech/host/HostMessage.h"
#include "platform/speech/hostprogram/LoadedEspeak.h"
#include "platform/speech/hostprogram/LoadedFlite.h"

namespace platform::speech {

namespace {

constexpr const char* kUsualEspeakVoice = "English (America)";

bool WriteAll(int out, const char* bytes, std::size_t size)
{
    while (size > 0) {
        // write may accept only part of the bytes. The loop advances past what was written and
        // retries after an interruption, so it ends only when all bytes are out or the descriptor
        // fails.
        const ssize_t n = write(out, bytes, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool WriteFrame(int out, FrameKind kind, const void* payload, std::size_t size)
{
    const std::string header = FrameHeader(kind, static_cast<std::uint32_t>(size));
    return WriteAll(out, header.data(), header.size()) && WriteAll(out, static_cast<const char*>(payload), size);
}

// Hands samples on in frames no larger than a frame may be.
bool WriteAudio(int out, const std::int16_t* samples, std::size_t count)
{
    // With kMostFramePayload at 1 << 20 bytes, a frame holds 524288 samples. For example,
    // 1,200,000 samples go out as 524288, 524288 and 151424.
    constexpr std::size_t kMostSamples = kMostFramePayload / sizeof(std::int16_t);
    while (count > 0) {
        const std::size_t part = std::min(count, kMostSamples);
        if (!WriteFrame(out, FrameKind::Audio, samples, part * sizeof(std::int16_t)))
            return false;
        samples += part;
        count -= part;
    }
    return true;
}

bool Answer(int out, const MessageWriter& data)
{
    return WriteFrame(out, FrameKind::Data, data.Bytes().data(), data.Bytes().size());
}

bool ServeEspeak(const std::string& operation, MessageReader& in, int out)
{
    LoadedEspeak* espeak = LoadedEspeak::Get();
    if (espeak == nullptr)
        return false;
    if (operation == request::kDescribe) {
        const auto voices = espeak->Voices();
        MessageWriter data;
        // The Data frame holds the sample rate, the voice count, then name, identifier, language
        // and gender for each voice. The caller must read them back in exactly this order.
        data.Number(static_cast<std::uint32_t>(espeak->SampleRate())).Number(static_cast<std::uint32_t>(voices.size()));
        for (const auto& v : voices)
            data.Text(v.name).Text(v.identifier).Text(v.language).Number(static_cast<std::uint32_t>(v.gender));
        return Answer(out, data);
    }
    if (operation == request::kSpeak) {
        std::string voice, text;
        std::uint32_t wordsPerMinute = 0, volume = 0, pitch = 0;
        // Any short or malformed field ends the request with false, and so with no Done frame.
        if (!in.Text(voice) || !in.Number(wordsPerMinute) || !in.Number(volume) || !in.Number(pitch) || !in.Text(text))
            return false;
        EspeakSettings settings;
        settings.wordsPerMinute = static_cast<int>(wordsPerMinute);
        settings.volume = static_cast<int>(volume);
        settings.pitch = static_cast<int>(pitch);
        // Each block the engine produces goes out at once as Audio frames. A failed write returns
        // false, which stops the synthesis.
        return espeak->Synthesize(voice, settings, text, [out](const std::int16_t* samples, std::size_t count) {
            return WriteAudio(out, samples, count);
        });
    }
    return false;
}

bool ServeFlite(const std::string& operation, MessageReader& in, int out)
{
    LoadedFlite* flite = LoadedFlite::Get();
    if (flite == nullptr)
        return false;
    if (operation == request::kDescribe) {
        MessageWriter data;
        data.Number(static_cast<std::uint32_t>(flite->Voices().size()));
        for (const auto& v : flite->Voices())
            data.Text(v.name).Number(v.female ? 1 : 0);
        return Answer(out, data);
    }
    if (operation == request::kVoice) {
        std::string voice;
        int rate = 0;
        double meanPitch = 0;
        // A voice that cannot be registered fails the request without any Data frame.
        if (!in.Text(voice) || !flite->LoadVoice(voice, rate, meanPitch))
            return false;
        MessageWriter data;
        data.Number(static_cast<std::uint32_t>(rate)).Real(meanPitch);
        return Answer(out, data);
    }
    if (operation == request::kSpeak) {
        std::string voice, text;
        FliteSettings settings;
        if (!in.Text(voice) || !in.Real(settings.durationStretch) || !in.Real(settings.pitchHz) ||
            !in.Real(settings.gain) || !in.Text(text))
            return false;
        return flite->Synthesize(voice, settings, text, [out](const std::int16_t* samples, std::size_t count) {
            return WriteAudio(out, samples, count);
        });
    }
    return false;
}

}  // namespace

bool PreloadEngine(const std::string& engine, const std::string& voice)
{
    if (engine == request::kEspeak) {
        // The voice list, which espeak-ng reads from every voice file to find a
        // voice by name, and the usual voice with its dictionary, are read once
        // here rather than by every worker; every worker still starts from the
        // same state.
        LoadedEspeak* espeak = LoadedEspeak::Get();
        if (espeak == nullptr)
            return false;
        // The static runs once per host process. Speaking an empty text only selects the usual
        // voice and sets the parameters, because Synthesize returns before rendering an empty
        // text. Its result is ignored, so preloaded is true whenever espeak loaded.
        static const bool preloaded = [espeak] {
            espeak->Voices();
            espeak->Synthesize(kUsualEspeakVoice, EspeakSettings{}, "",
                               [](const std::int16_t*, std::size_t) { return true; });
            return true;
        }();
        return preloaded;
    }
    if (engine == request::kFlite) {
        LoadedFlite* flite = LoadedFlite::Get();
        int rate = 0;
        double meanPitch = 0;
        // An empty voice only checks that flite loaded. Otherwise the voice is registered in the
        // host, so forked workers find it already in the loaded list.
        return flite != nullptr && (voice.empty() || flite->LoadVoice(voice, rate, meanPitch));
    }
    return false;
}

bool ServeEngineRequest(std::string_view request, int out)
{
    MessageReader in(request);
    std::string engine, operation;
    if (!in.Text(engine) || !in.Text(operation))
        return false;
    bool served = false;
    if (engine == request::kEspeak)
        served = ServeEspeak(operation, in, out);
    else if (engine == request::kFlite)
        served = ServeFlite(operation, in, out);
    // An unknown engine or operation leaves served false, so the answer ends without Done, just as
    // when the operation itself failed.
    return served && WriteFrame(out, FrameKind::Done, nullptr, 0);
}

}  // namespace platform::speech
