/*
 * Wraps a RiffWaveFile as an ISpStream that takes writes. CreateWaveFileStream makes the stream
 * and creates the file. Write appends bytes, Close closes the file, and GetFormat reports the
 * format through ReturnStreamFormat.
 */
#include "platform/speech/sapi5/WaveFileStream.h"

#include <memory>

#include "platform/speech/com/TaskMemory.h"
#include "platform/speech/common/RiffWaveFile.h"

namespace platform::speech {

namespace {

class WaveFileStream final : public RefCounted<ISpStream> {
public:
    HRESULT GetFormat(GUID* formatId, WaveFormat** waveFormat) override
    {
        return ReturnStreamFormat(file_.Format(), formatId, waveFormat);
    }

    HRESULT Write(const void* data, ULONG bytes, ULONG* written) override
    {
        // written is set to 0 first, so a caller sees zero bytes on every failure path.
        if (written != nullptr)
            *written = 0;
        if (!file_.IsOpen())
            return E_FAIL;
        if (!file_.Append(data, bytes))
            return E_FAIL;
        if (written != nullptr)
            *written = bytes;
        return S_OK;
    }

    HRESULT Close() override { return file_.Close() ? S_OK : E_FAIL; }

    bool Open(const std::string& path, const WaveFormat& format) { return file_.Create(path, format); }

private:
    RiffWaveFile file_;
};

}  // namespace

HRESULT ReturnStreamFormat(const WaveFormat& format, GUID* formatId, WaveFormat** waveFormat)
{
    // On either error nothing is allocated and formatId is left unchanged.
    if (formatId == nullptr || waveFormat == nullptr)
        return E_POINTER;
    *waveFormat = static_cast<WaveFormat*>(CoTaskMemAlloc(sizeof(WaveFormat)));
    if (*waveFormat == nullptr)
        return E_OUTOFMEMORY;
    **waveFormat = format;
    *formatId = SPDFID_WaveFormatEx;
    return S_OK;
}

ISpStream* CreateWaveFileStream(const std::string& path, const WaveFormat& format)
{
    auto* stream = new WaveFileStream;
    // When the file cannot be created, the stream is released and null is returned, so no stream
    // is handed out for a file that was not created.
    if (!stream->Open(path, format)) {
        stream->Release();
        return nullptr;
    }
    return stream;
}

}  // namespace platform::speech
