#include "Parlo/speechapi/Sapi5Speaker.h"

#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "platform/speech/com/ClassRegistry.h"
#include "platform/speech/com/TaskMemory.h"
#include "Parlo/speechapi/FreeAll.h"
#include "platform/speech/sapi5/SdkFunctions.h"
#include "Parlo/speechapi/SpeechValues.h"
#include "Parlo/speechapi/TextConverters.h"

namespace parlo {

using namespace platform::speech;

namespace {

constexpr int kMaxPathUnits = 260;  // the platform's path limit, terminator included

}  // namespace

bool CSapi5Speaker::SpeakToWave(const char* wavPath, const char* text, const char* voice, double rate, double volume,
                                double pitch)
{
    const std::size_t attributeBytes = std::strlen(voice) + 8;
    char* attributes = new char[attributeBytes];
    std::snprintf(attributes, attributeBytes, "Name=%s", voice);

    char prefix[1000];
    std::snprintf(prefix, sizeof prefix, "<pitch absmiddle = \"%d\" />", Sapi5PitchValue(pitch));

    const std::size_t speechBytes = std::strlen(text) + std::strlen(prefix) + 1;
    char* speech = new char[speechBytes];
    std::snprintf(speech, speechBytes, "%s%s", prefix, text);

    ISpVoice* spVoice = nullptr;
    ISpObjectToken* token = nullptr;
    ISpStream* fileStream = nullptr;
    ISpStreamFormat* currentOutput = nullptr;
    WaveFormat* format = nullptr;
    GUID formatId{};
    bool bound = false;
    bool spoken = false;

    do {
        if (FAILED(
                CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_ISpVoice, reinterpret_cast<void**>(&spVoice))))
            break;
        if (FAILED(SpFindBestToken(SPCAT_VOICES, u"", AnsiToWide(attributes).c_str(), &token)))
            break;
        if (FAILED(spVoice->SetVoice(token)))
            break;
        if (FAILED(spVoice->SetRate(Sapi5RateValue(rate))))
            break;
        if (FAILED(spVoice->SetVolume(Sapi5VolumeValue(volume))))
            break;
        if (spVoice->GetOutputStream(&currentOutput) != S_OK)
            break;
        if (FAILED(currentOutput->GetFormat(&formatId, &format)))
            break;

        // A path that does not fit with its terminator is not handed on cut short, and
        // one that is not valid text would name another file: neither is bound.
        WCHAR widePath[kMaxPathUnits] = {};
        if (MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, wavPath, -1, widePath, kMaxPathUnits) == 0)
            break;

        if (FAILED(SPBindToFile(widePath, SPFM_CREATE_ALWAYS, &fileStream, &formatId, format, SPFEI_ALL_EVENTS)))
            break;
        bound = true;
        if (FAILED(spVoice->SetOutput(fileStream, 1)))
            break;
        if (FAILED(spVoice->Speak(AnsiToWide(speech).c_str(), SPF_IS_XML, nullptr)))
            break;
        // Closing writes the last block and the sizes: only then is the file known to be whole.
        if (FAILED(fileStream->Close()))
            break;
        spoken = true;
    } while (false);
    // A file this call made but could not finish is no wave: the next engine starts afresh.
    if (bound && !spoken)
        ::unlink(wavPath);

    CoTaskMemFree(format);
    SafeRelease(token);
    SafeRelease(fileStream);
    SafeRelease(currentOutput);
    SafeRelease(spVoice);
    return spoken ? FreeAllAndSucceed({attributes, speech, nullptr}) : FreeAllAndFail({attributes, speech, nullptr});
}

bool CSapi5Speaker::GetVoices(char*** list, int* count)
{
    IEnumSpObjectTokens* tokens = nullptr;
    if (FAILED(SpEnumTokens(SPCAT_VOICES, nullptr, nullptr, &tokens)))
        return false;

    ULONG available = 0;
    tokens->GetCount(&available);
    if (count == nullptr) {
        tokens->Release();
        return false;
    }
    *count = static_cast<int>(available);
    if (*count <= 0) {
        tokens->Release();
        return false;
    }

    const int slots = *count;
    char** names = new char*[static_cast<std::size_t>(slots)];
    *list = names;
    int filled = 0;
    ISpObjectToken* token = nullptr;
    // Never more tokens than slots, even when Next yields more than the count promised.
    while (filled < slots && tokens->Next(1, &token, nullptr) == S_OK) {
        WCHAR* description = nullptr;
        if (SUCCEEDED(SpGetDescription(token, &description))) {  // a token without one takes no slot
            const std::string narrow = WideToAnsi(description);
            const std::size_t bytes = narrow.size() + 1;
            names[filled] = new char[bytes];
            std::memcpy(names[filled], narrow.c_str(), bytes);
            ++filled;
            CoTaskMemFree(description);
        }
        SafeRelease(token);
    }
    *count = filled;  // the slots without gaps
    tokens->Release();
    return true;
}

}  // namespace parlo
