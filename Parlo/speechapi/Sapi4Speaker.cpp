/*
 * Renders text to a wave file through a Speech API 4 engine, and lists that API's voice names.
 * SpeakToWave gets an engine by mode name from FindEngine, which also creates the file destination
 * held in m_audioFile. It then registers this object as the engine's notify sink, so AudioStart
 * and AudioStop set and clear m_speaking while PumpMessages dispatches thread messages.
 * m_audioFile is released before SpeakToWave returns, and a file not wholly written is deleted.
 */
#include "Parlo/speechapi/Sapi4Speaker.h"

#include <atomic>
#include <cstring>
#include <unistd.h>

#include "platform/speech/com/ClassRegistry.h"
#include "platform/speech/sapi4/MessageQueue.h"
#include "Parlo/speechapi/SpeechValues.h"

namespace parlo {

using namespace platform::speech;

namespace {

// Shared by every speaker. It is atomic so that a wait set from another thread is read without a
// race. The default is ten seconds.
std::atomic<std::chrono::milliseconds> g_audioStopWait{std::chrono::milliseconds(10000)};

// Copies the voice into the mode-name field: at most 261 bytes, cut at a character
// boundary so a longer name stays valid text.
void CopyModeName(char (&field)[TTSI_NAMELEN], const char* voice)
{
    // Where the name is cut, voice[length] is the first byte dropped. While that byte is a
    // continuation byte, stepping back also drops the earlier bytes of the same character. For
    // example, a cut one byte into a two-byte character removes that character completely.
    std::size_t length = std::strlen(voice);
    if (length > TTSI_NAMELEN - 1) {
        length = TTSI_NAMELEN - 1;
        while (length > 0 && (static_cast<unsigned char>(voice[length]) & 0xC0) == 0x80)
            --length;
    }
    std::memcpy(field, voice, length);
    field[length] = 0;
}

}  // namespace

// The buffer holds one unit per input byte plus the terminator. The count that MultiByteToWideChar
// returns includes the terminator, so resize removes it. A failed conversion gives an empty
// string.
std::u16string CSapi4Speaker::AnsiToWide(const char* text)
{
    const std::size_t units = std::strlen(text) + 1;
    std::u16string wide(units, u'\0');
    const int made = MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), static_cast<int>(units));
    wide.resize(made > 0 ? static_cast<std::size_t>(made) - 1 : 0);
    return wide;
}

void CSapi4Speaker::SetAudioStopWait(std::chrono::milliseconds wait)
{
    g_audioStopWait = wait;
}

// Only IUnknown and the notify sink interface are offered.
HRESULT CSapi4Speaker::QueryInterface(const IID& iid, void** out)
{
    *out = nullptr;
    if (iid == IID_IUnknown || iid == IID_ITTSNotifySinkA) {
        *out = static_cast<ITTSNotifySinkA*>(this);
        return S_OK;
    }
    return E_NOINTERFACE;
}

// The speaker lives on its creator's stack: references are not counted.
ULONG CSapi4Speaker::AddRef()
{
    return 1;
}
ULONG CSapi4Speaker::Release()
{
    return 1;
}

HRESULT CSapi4Speaker::AttribChanged(DWORD)
{
    return S_OK;
}

HRESULT CSapi4Speaker::AudioStart(QWORD)
{
    m_speaking = true;
    return S_OK;
}

// The file is flushed before m_speaking falls, so PumpMessages returns only after the last audio
// has been handed on.
HRESULT CSapi4Speaker::AudioStop(QWORD)
{
    if (m_audioFile != nullptr)
        m_audioFile->Flush();
    m_speaking = false;
    return S_OK;
}

HRESULT CSapi4Speaker::Visual(QWORD, char, char, DWORD, TTSMOUTH*)
{
    return S_OK;
}

// On success, returns the engine selected with m_audioFile as its destination, and the caller
// releases both. Every failure returns null with the finder released.
ITTSCentralA* CSapi4Speaker::FindEngine(const TTSMODEINFOA& search)
{
    ITTSFindA* finder = nullptr;
    if (FAILED(CoCreateInstance(CLSID_TTSEnumerator, nullptr, CLSCTX_ALL, IID_ITTSFindA,
                                reinterpret_cast<void**>(&finder))))
        return nullptr;
    TTSMODEINFOA found;
    std::memset(&found, 0, sizeof found);
    if (finder->Find(&search, nullptr, &found) != S_OK) {
        finder->Release();
        return nullptr;
    }
    if (CoCreateInstance(CLSID_AudioDestFile, nullptr, CLSCTX_ALL, IID_IAudioFile,
                         reinterpret_cast<void**>(&m_audioFile)) != S_OK) {
        // The pointer is cleared because the failed call may have stored something in it.
        m_audioFile = nullptr;
        finder->Release();
        return nullptr;
    }
    ITTSCentralA* engine = nullptr;
    if (finder->Select(found.gModeID, &engine, m_audioFile) != S_OK) {
        SafeRelease(engine);
        SafeRelease(m_audioFile);
        finder->Release();
        return nullptr;
    }
    finder->Release();
    return engine;
}

// Finds each setting's range by setting the lowest and highest values and reading back what the
// engine kept. The percentage is then placed in that range by Sapi4ScaledDword or Sapi4ScaledWord.
void CSapi4Speaker::SetAttributes(ITTSAttributesA* attributes, double rate, double volume, double pitch)
{
    DWORD low = 0, high = 0;
    attributes->SpeedSet(0);
    attributes->SpeedGet(&low);
    attributes->SpeedSet(0xFFFFFFFFu);
    attributes->SpeedGet(&high);
    attributes->SpeedSet(Sapi4ScaledDword(low, high, rate));

    // Reset so that a failed read cannot carry the speed's values into the volume.
    low = high = 0;
    attributes->VolumeSet(0);
    attributes->VolumeGet(&low);
    attributes->VolumeSet(0xFFFFFFFFu);
    attributes->VolumeGet(&high);
    attributes->VolumeSet(Sapi4ScaledDword(low, high, volume));

    WORD lowPitch = 0, highPitch = 0;
    attributes->PitchSet(0);
    attributes->PitchGet(&lowPitch);
    attributes->PitchSet(0xFFFF);
    attributes->PitchGet(&highPitch);
    attributes->PitchSet(Sapi4ScaledWord(lowPitch, highPitch, pitch));
}

bool CSapi4Speaker::SpeakToWave(const char* wavPath, const char* text, const char* voice, double rate, double volume,
                                double pitch)
{
    TTSMODEINFOA search;
    std::memset(&search, 0, sizeof search);
    CopyModeName(search.szModeName, voice);

    ITTSCentralA* engine = FindEngine(search);
    if (engine == nullptr)
        return false;

    m_audioFile->RealTimeSet(0x0F00);
    DWORD key = 0;
    // Registering this sink is what delivers AudioStop and lets PumpMessages end.
    engine->Register(static_cast<ITTSNotifySinkA*>(this), IID_ITTSNotifySinkA, &key);

    // An engine without attributes speaks with its own speed, volume and pitch.
    ITTSAttributesA* attributes = nullptr;
    if (FAILED(engine->QueryInterface(IID_ITTSAttributesA, reinterpret_cast<void**>(&attributes))))
        attributes = nullptr;
    if (attributes != nullptr)
        SetAttributes(attributes, rate, volume, pitch);

    // A path that is not valid text would name another file once converted.
    const bool pathIsText = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, wavPath, -1, nullptr, 0) != 0;
    if (!pathIsText || m_audioFile->Set(AnsiToWide(wavPath).c_str(), 1) != S_OK) {
        SafeRelease(m_audioFile);
        SafeRelease(attributes);
        engine->Release();
        return false;
    }

    // Set before TextData, so the wait begins even if AudioStart has not arrived yet.
    m_speaking = true;
    // The length counts the terminating NUL.
    SDATA data{const_cast<char*>(text), static_cast<DWORD>(std::strlen(text) + 1)};
    const bool accepted =
        engine->TextData(CHARSET_TEXT, TTSDATAFLAG_TAGGED, data, nullptr, IID_ITTSBufNotifySink) == S_OK;
    // A refused text brings no AudioStop: there is nothing to wait for.
    if (!accepted)
        m_speaking = false;
    // false when no message came within the wait or GetMessageA failed.
    const bool stopped = PumpMessages();

    // The file is whole only when its last block, its sizes and its close all went to
    // the disk; one that is not is removed, so the next engine starts afresh.
    bool written = m_audioFile->Flush() == S_OK;
    // Set comes first in the expression, so the close is attempted even after a failed flush.
    written = m_audioFile->Set(nullptr, 0) == S_OK && written;
    const bool spoken = accepted && stopped && written;
    if (!spoken)
        ::unlink(wavPath);
    SafeRelease(m_audioFile);
    SafeRelease(attributes);
    engine->Release();
    return spoken;
}

// Dispatches thread messages until AudioStop, called during dispatch, clears m_speaking. It
// returns false when WaitForThreadMessage reports no message within the wait or GetMessageA fails.
bool CSapi4Speaker::PumpMessages()
{
    while (m_speaking) {
        // An engine that never reports the end must not hold the caller for ever.
        if (!WaitForThreadMessage(g_audioStopWait))
            return false;
        MSG msg;
        const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got == 0)
            continue;  // WM_QUIT is dropped and the wait goes on
        if (got < 0)
            return false;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return true;
}

// Makes two passes: the first counts the modes, the second copies their names into arrays made
// with new[]. If the second pass yields fewer names, *count is lowered to match. With no modes at
// all, it returns false and *list is left alone.
bool CSapi4Speaker::GetVoices(char*** list, int* count)
{
    ITTSEnumA* modes = nullptr;
    if (CoCreateInstance(CLSID_TTSEnumerator, nullptr, CLSCTX_ALL, IID_ITTSEnumA, reinterpret_cast<void**>(&modes)) !=
        S_OK)
        return false;

    TTSMODEINFOA mode;
    *count = 0;
    while (modes->Next(1, &mode, nullptr) == S_OK)
        ++*count;
    if (*count == 0) {
        modes->Release();
        return false;
    }

    modes->Reset();
    char** names = new char*[static_cast<std::size_t>(*count)];
    *list = names;
    int stored = 0;
    while (stored < *count && modes->Next(1, &mode, nullptr) == S_OK) {
        // strnlen caps the copy even if the name field has no terminator. For example, "Mary"
        // takes 5 bytes.
        const std::size_t bytes = strnlen(mode.szModeName, TTSI_NAMELEN - 1) + 1;
        names[stored] = new char[bytes];
        std::memcpy(names[stored], mode.szModeName, bytes - 1);
        names[stored][bytes - 1] = 0;
        ++stored;
    }
    *count = stored;
    modes->Release();
    return true;
}

}  // namespace parlo
