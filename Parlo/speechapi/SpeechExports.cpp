// The exports that speak through the speech APIs, and the chain of engines behind
// them: Speech API 5, then Speech API 4, then the built-in engine. A failed engine
// silently hands the job on to the next one.
#include "Parlo/include/parlo.h"
#include "Parlo/speechapi/Sapi4Speaker.h"
#include "Parlo/speechapi/Sapi5Speaker.h"
#include "Parlo/synth/SynthSpeakToWave.h"

namespace {

// Null texts are refused rather than read: no engine can speak into no file, and
// a missing voice name means any voice.
bool Usable(const char* wavPath, const char* text)
{
    return wavPath != nullptr && text != nullptr;
}
const char* VoiceOrAny(const char* voice)
{
    return voice != nullptr ? voice : "";
}

bool SpeakWithSapi4(const char* wavPath, const char* text, const char* voice, double rate, double volume, double pitch)
{
    parlo::CSapi4Speaker speaker;  // one per attempt, gone when the attempt is over
    return speaker.SpeakToWave(wavPath, text, voice, rate, volume, pitch);
}

}  // namespace

extern "C" PARLO_API int SAPI4_GetVoices(char*** list, int* count)
{
    if (list == nullptr || count == nullptr)
        return 0;
    parlo::CSapi4Speaker speaker;
    return speaker.GetVoices(list, count) ? 1 : 0;
}

extern "C" PARLO_API int SAPI4_SpeakToWave(const char* wavPath, const char* text, const char* voice, double rate,
                                           double volume, double pitch)
{
    if (!Usable(wavPath, text))
        return 0;
    voice = VoiceOrAny(voice);
    if (SpeakWithSapi4(wavPath, text, voice, rate, volume, pitch))
        return 1;
    return SpeakToWaveSomehow(wavPath, text, voice, rate, volume, pitch);
}

extern "C" PARLO_API int SAPI5_GetVoices(char*** list, int* count)
{
    if (list == nullptr)
        return 0;
    return parlo::CSapi5Speaker().GetVoices(list, count) ? 1 : 0;
}

extern "C" PARLO_API int SAPI5_SpeakToWave(const char* wavPath, const char* text, const char* voice, double rate,
                                           double volume, double pitch)
{
    if (!Usable(wavPath, text))
        return 0;
    voice = VoiceOrAny(voice);
    if (parlo::CSapi5Speaker().SpeakToWave(wavPath, text, voice, rate, volume, pitch))
        return 1;
    return SpeakToWaveSomehow(wavPath, text, voice, rate, volume, pitch);
}

extern "C" PARLO_API int SpeakToWaveSomehow(const char* wavPath, const char* text, const char* voice, double rate,
                                            double volume, double pitch)
{
    if (!Usable(wavPath, text))
        return 0;
    voice = VoiceOrAny(voice);
    if (parlo::CSapi5Speaker().SpeakToWave(wavPath, text, voice, rate, volume, pitch))
        return 1;
    if (SpeakWithSapi4(wavPath, text, voice, rate, volume, pitch))
        return 1;
    return parlo::SynthSpeakToWave(wavPath, text) ? 1 : 0;
}
