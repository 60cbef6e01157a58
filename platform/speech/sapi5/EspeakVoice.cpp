/*
 * Serves ISpVoice over espeak-ng. The voice keeps the token, rate, volume and output stream that
 * the caller sets. Speak parses the text into runs of speech settings and silences, synthesizes
 * each run through EspeakLibrary, and writes the samples to the output as they arrive. Until
 * SetOutput is given a stream, the audio goes to a default output that discards it. The token
 * category lists the library's voices as tokens, and both factories refuse when no library can be
 * had.
 */
#include "platform/speech/sapi5/EspeakVoice.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/speech/com/TaskMemory.h"
#include "platform/speech/common/WideText.h"
#include "platform/speech/sapi5/EspeakLibrary.h"
#include "platform/speech/sapi5/TokenData.h"
#include "platform/speech/sapi5/VoiceMarkup.h"
#include "platform/speech/sapi5/WaveFileStream.h"

namespace platform::speech {

namespace {

constexpr int kNormalWordsPerMinute = 175;
constexpr const char* kPreferredVoice = "gmw/en-US";

// The voice's output before SetOutput: a sound device stand-in that takes the
// audio and keeps none of it (this layer plays nothing).
class DefaultAudioOutput final : public RefCounted<ISpStream> {
public:
    explicit DefaultAudioOutput(WaveFormat format) : format_(format) {}
    HRESULT GetFormat(GUID* formatId, WaveFormat** waveFormat) override
    {
        return ReturnStreamFormat(format_, formatId, waveFormat);
    }
    // Claims every byte as written, so Speak's short-write check never fails on the default
    // output.
    HRESULT Write(const void*, ULONG bytes, ULONG* written) override
    {
        if (written != nullptr)
            *written = bytes;
        return S_OK;
    }
    HRESULT Close() override { return S_OK; }

private:
    WaveFormat format_;
};

// Empty when there is no token or the token lacks a Name attribute; Speak then falls back to its
// default voice name.
std::string VoiceNameOf(ISpObjectToken* token)
{
    WCHAR* name = nullptr;
    if (token == nullptr || FAILED(token->GetAttribute(u"Name", &name)))
        return {};
    std::string utf8 = ToUtf8(name);
    CoTaskMemFree(name);
    return utf8;
}

// The stream must report a WaveFormatEx format equal to wanted. The task memory that GetFormat
// returned is freed either way.
bool SameStreamFormat(ISpStreamFormat* stream, const WaveFormat& wanted)
{
    GUID id{};
    WaveFormat* format = nullptr;
    if (FAILED(stream->GetFormat(&id, &format)))
        return false;
    const bool same = id == SPDFID_WaveFormatEx && SameFormat(*format, wanted);
    CoTaskMemFree(format);
    return same;
}

class EspeakVoice final : public RefCounted<ISpVoice> {
public:
    explicit EspeakVoice(EspeakLibrary* library)
        : library_(library), format_(EspeakOutputFormat()), defaultOutput_(new DefaultAudioOutput(format_))
    {
    }
    ~EspeakVoice() override
    {
        SafeRelease(token_);
        SafeRelease(output_);
        SafeRelease(defaultOutput_);
    }

    // The new token is referenced before the old one is released, so passing the current token
    // again cannot free it in between.
    HRESULT SetVoice(ISpObjectToken* token) override
    {
        if (token != nullptr)
            token->AddRef();
        SafeRelease(token_);
        token_ = token;
        voiceName_ = VoiceNameOf(token);
        return S_OK;
    }

    HRESULT GetVoice(ISpObjectToken** token) override
    {
        if (token == nullptr)
            return E_POINTER;
        *token = token_;
        if (token_ != nullptr)
            token_->AddRef();
        // With no voice set, *token is null and the call fails with SPERR_NOT_FOUND.
        return token_ != nullptr ? S_OK : SPERR_NOT_FOUND;
    }

    HRESULT SetRate(long rate) override
    {
        // A rate out of range is refused and the old rate is kept. Speak adds each run's own rate
        // to this one.
        if (rate < -10 || rate > 10)
            return E_INVALIDARG;
        rate_ = static_cast<int>(rate);
        return S_OK;
    }

    HRESULT SetVolume(WORD volume) override
    {
        if (volume > 100)
            return E_INVALIDARG;
        volume_ = volume;
        return S_OK;
    }

    HRESULT GetOutputStream(ISpStreamFormat** stream) override
    {
        if (stream == nullptr)
            return E_POINTER;
        // Returns the output that was set, or else the default one, with a reference that the
        // caller must release.
        ISpStream* current = output_ != nullptr ? output_ : defaultOutput_;
        current->AddRef();
        *stream = current;
        return S_OK;
    }

    HRESULT SetOutput(IUnknown* output, BOOL) override
    {
        // A null output returns the voice to the default output.
        if (output == nullptr) {
            SafeRelease(output_);
            return S_OK;
        }
        ISpStream* stream = nullptr;
        if (FAILED(output->QueryInterface(IID_ISpStream, reinterpret_cast<void**>(&stream))))
            return E_INVALIDARG;
        // The voice renders in one format only; a stream of another one cannot take its audio.
        if (!SameStreamFormat(stream, format_)) {
            stream->Release();
            return SPERR_UNSUPPORTED_FORMAT;
        }
        SafeRelease(output_);
        output_ = stream;
        return S_OK;
    }

    HRESULT Speak(const WCHAR* text, DWORD flags, ULONG* streamNumber) override
    {
        if (streamNumber != nullptr)
            *streamNumber = 0;
        if (text == nullptr)
            return E_POINTER;
        if (flags & SPF_IS_FILENAME)
            return E_NOTIMPL;
        const std::string utf8 = ToUtf8(text);
        bool xml = (flags & SPF_IS_XML) != 0;
        // With neither flag set, the text counts as markup when its first non-blank character is
        // "<", as in "  <speak>".
        if (!xml && !(flags & SPF_IS_NOT_XML)) {
            const auto first = utf8.find_first_not_of(" \t\r\n");
            xml = first != std::string::npos && utf8[first] == '<';
        }
        const auto runs = xml ? ParseVoiceMarkup(utf8) : PlainSpeech(utf8);

        ISpStream* target = output_ != nullptr ? output_ : defaultOutput_;
        // When no token was set, or the token had no Name, the voice is asked for by this name.
        const std::string voiceName = voiceName_.empty() ? std::string("English (America)") : voiceName_;
        HRESULT writeResult = S_OK;
        // The audio goes to the output as the engine makes it.
        const EspeakLibrary::SampleSink write = [&](const std::int16_t* samples, std::size_t count) {
            // Two bytes per mono 16-bit sample: 441 samples are 882 bytes.
            const ULONG bytes = static_cast<ULONG>(count * sizeof(std::int16_t));
            ULONG written = 0;
            writeResult = target->Write(samples, bytes, &written);
            if (SUCCEEDED(writeResult) && written != bytes)
                writeResult = E_FAIL;
            return SUCCEEDED(writeResult);
        };
        for (const auto& run : runs) {
            if (run.silence) {
                // The silence length in samples is the sample rate times the milliseconds over
                // 1000: at 22050 Hz, 500 ms is 11025 zero samples.
                const std::vector<std::int16_t> silence(static_cast<std::size_t>(format_.samplesPerSec) *
                                                        run.silenceMs / 1000);
                // A failed write ends Speak with the output's error, and *streamNumber stays 0.
                if (!silence.empty() && !write(silence.data(), silence.size()))
                    return writeResult;
                continue;
            }
            EspeakSettings settings;
            // The run's rate shifts the voice's rate, and the sum is kept within -10 .. 10. A
            // voice rate of 8 and a run rate of 5 give 10, which is 525 words per minute.
            settings.wordsPerMinute = EspeakWordsPerMinute(std::clamp(rate_ + run.rate, -10, 10));
            // Scales the voice volume by the run's percentage: 80 and 50 give 40.
            settings.volume = volume_ * run.volume / 100;
            // Each pitch step of the run moves the pitch by 5 around 50: a run pitch of 2 gives
            // 60.
            settings.pitch = 50 + 5 * run.pitch;
            // When the sink refused the samples, the output's own error is returned; otherwise the
            // result is E_FAIL.
            if (!library_->Synthesize(voiceName, settings, run.text, write))
                return FAILED(writeResult) ? writeResult : E_FAIL;
        }
        if (streamNumber != nullptr)
            *streamNumber = 1;
        return S_OK;
    }

private:
    EspeakLibrary* library_;
    WaveFormat format_;
    ISpStream* defaultOutput_;
    ISpStream* output_ = nullptr;
    ISpObjectToken* token_ = nullptr;
    std::string voiceName_;
    int rate_ = 0;
    int volume_ = 100;
};

// Only the voices category is filled. Ids take the form "espeak-ng/" plus the identifier, as in
// "espeak-ng/gmw/en-US". A gender of 0 adds no Gender attribute.
std::vector<TokenData> EspeakVoiceTokens(const std::u16string& categoryId)
{
    std::vector<TokenData> tokens;
    EspeakLibrary* library = EspeakLibrary::Get();
    if (library == nullptr || categoryId != SPCAT_VOICES)
        return tokens;
    for (const auto& voice : library->Voices()) {
        // MBROLA voices need databases that espeak-ng does not carry: they cannot speak here.
        if (voice.identifier.rfind("mb/", 0) == 0)
            continue;
        TokenData token;
        token.id = ToWide("espeak-ng/" + voice.identifier);
        token.description = ToWide(voice.name);
        token.attributes = {
            {u"Name", ToWide(voice.name)}, {u"Vendor", u"eSpeak NG"}, {u"Language", ToWide(voice.language)}};
        if (voice.gender == 1)
            token.attributes.push_back({u"Gender", u"Male"});
        if (voice.gender == 2)
            token.attributes.push_back({u"Gender", u"Female"});
        // SpFindBestToken appends VendorPreferred to the optional attributes it ranks by, so this
        // voice is favoured there.
        if (voice.identifier == kPreferredVoice)
            token.attributes.push_back({u"VendorPreferred", u""});
        tokens.push_back(std::move(token));
    }
    return tokens;
}

}  // namespace

WaveFormat EspeakOutputFormat()
{
    // 22050 Hz, one channel, 16 bits: the format that SetOutput demands and that silence lengths
    // are computed from.
    return PcmFormat(22050, 1, 16);
}

int EspeakWordsPerMinute(int rate)
{
    // Each rate step multiplies 175 by the tenth root of 3: rate 0 gives 175, 10 gives 525, -10
    // gives 58 and 5 gives 303.
    return static_cast<int>(std::lround(kNormalWordsPerMinute * std::pow(3.0, rate / 10.0)));
}

HRESULT CreateEspeakVoice(const IID& iid, void** out)
{
    EspeakLibrary* library = EspeakLibrary::Get();
    // With no library (hidden, missing or failing to describe), the class reports itself as
    // unregistered.
    if (library == nullptr)
        return REGDB_E_CLASSNOTREG;
    return HandOver(new EspeakVoice(library), iid, out);
}

HRESULT CreateEspeakVoiceCategory(const IID& iid, void** out)
{
    if (EspeakLibrary::Get() == nullptr)
        return REGDB_E_CLASSNOTREG;
    // The category's source is EspeakVoiceTokens, called again on each enumeration.
    return HandOver(CreateTokenCategory(&EspeakVoiceTokens), iid, out);
}

}  // namespace platform::speech
