/*
 * A COM object that receives an engine's 16-bit mono samples through IAudioSampleSink and appends
 * them to a RIFF wave file chosen through IAudioFile. Set opens the file at the rate last given to
 * SetSampleFormat, 16000 until then. SetSampleFormat may reopen a file that is still empty at a
 * new rate.
 */
#include "platform/speech/sapi4/AudioDestFile.h"

#include <cstring>
#include <string>

#include "platform/speech/common/RiffWaveFile.h"
#include "platform/speech/common/WideText.h"

namespace platform::speech {

namespace {

constexpr DWORD kDefaultRate = 16000;

class AudioDestFile final : public RefCounted<IAudioFile, IAudioSampleSink> {
public:
    HRESULT Set(const WCHAR* fileName, DWORD) override
    {
        // No name closes the current file and tells whether all of it was written.
        if (fileName == nullptr)
            return file_.Close() ? S_OK : E_FAIL;
        // Any file already open is closed before the new one is made, and the result of that close
        // is not reported here.
        file_.Close();
        path_ = ToUtf8(fileName);
        if (path_.empty())
            return E_INVALIDARG;
        return file_.Create(path_, PcmFormat(rate_, 1, 16)) ? S_OK : E_ACCESSDENIED;
    }

    HRESULT Get(WCHAR* fileName, DWORD size) override
    {
        if (fileName == nullptr)
            return E_POINTER;
        const std::u16string wide = ToWide(path_);
        // size counts characters including the terminator, so a path of five characters needs a
        // size of at least 6.
        if (size < wide.size() + 1)
            return E_INVALIDARG;
        std::memcpy(fileName, wide.c_str(), (wide.size() + 1) * sizeof(WCHAR));
        return S_OK;
    }

    HRESULT Flush() override
    {
        if (!file_.IsOpen())
            return S_OK;  // nothing to write out yet
        return file_.Flush() ? S_OK : E_FAIL;
    }

    HRESULT RealTimeSet(WORD realTime) override
    {
        realTime_ = realTime;
        return S_OK;
    }

    HRESULT RealTimeGet(WORD* realTime) override
    {
        if (realTime == nullptr)
            return E_POINTER;
        *realTime = realTime_;
        return S_OK;
    }

    HRESULT SetSampleFormat(DWORD samplesPerSec) override
    {
        if (samplesPerSec == 0)
            return E_INVALIDARG;
        // With no file open, the rate is only remembered for the next Set. An open file at another
        // rate is recreated only while it holds no samples.
        if (file_.IsOpen() && file_.Format().samplesPerSec != samplesPerSec) {
            if (file_.DataBytes() != 0)
                return TTSERR_WAVEFORMATNOTSUPPORTED;
            if (!file_.Create(path_, PcmFormat(samplesPerSec, 1, 16)))
                return E_ACCESSDENIED;
        }
        rate_ = samplesPerSec;
        return S_OK;
    }

    HRESULT WriteSamples(const std::int16_t* samples, ULONG count) override
    {
        if (!file_.IsOpen())
            return E_FAIL;
        if (count == 0)
            return S_OK;
        if (samples == nullptr)
            return E_POINTER;
        // count is in samples, and each sample takes two bytes.
        return file_.Append(samples, static_cast<std::size_t>(count) * sizeof(std::int16_t)) ? S_OK : E_FAIL;
    }

private:
    RiffWaveFile file_;
    std::string path_;
    DWORD rate_ = kDefaultRate;
    WORD realTime_ = 0x0100;
};

}  // namespace

HRESULT CreateAudioDestFile(const IID& iid, void** out)
{
    return HandOver(new AudioDestFile, iid, out);
}

}  // namespace platform::speech
