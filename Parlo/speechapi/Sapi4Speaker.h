// Renders a text into a wave file with a Speech API 4 text-to-speech mode, and
// lists the modes. The speaker is the engine's notification sink: it waits for
// the end of the audio by dispatching the calling thread's messages.
#pragma once
#include <chrono>
#include <string>

#include "platform/speech/sapi4/Sapi4.h"

namespace parlo {

class CSapi4Speaker : public platform::speech::ITTSNotifySinkA {
public:
    CSapi4Speaker() = default;
    virtual ~CSapi4Speaker() = default;

    // True when the engine took the text and reported the end of its audio.
    bool SpeakToWave(const char* wavPath, const char* text, const char* voice, double rate, double volume,
                     double pitch);
    bool GetVoices(char*** list, int* count);

    // The UTF-16 form of a narrow text.
    static std::u16string AnsiToWide(const char* text);

    // How long the wait for AudioStop goes on without any message arriving.
    static void SetAudioStopWait(std::chrono::milliseconds wait);

    platform::speech::HRESULT QueryInterface(const platform::speech::IID& iid, void** out) override;
    platform::speech::ULONG AddRef() override;
    platform::speech::ULONG Release() override;
    platform::speech::HRESULT AttribChanged(platform::speech::DWORD attribute) override;
    platform::speech::HRESULT AudioStart(platform::speech::QWORD timeStamp) override;
    platform::speech::HRESULT AudioStop(platform::speech::QWORD timeStamp) override;
    platform::speech::HRESULT Visual(platform::speech::QWORD timeStamp, char ipaPhoneme, char enginePhoneme,
                                     platform::speech::DWORD hints, platform::speech::TTSMOUTH* mouth) override;

protected:
    platform::speech::ITTSCentralA* FindEngine(const platform::speech::TTSMODEINFOA& search);
    // False when the wait ran out before AudioStop.
    bool PumpMessages();

    platform::speech::IAudioFile* m_audioFile = nullptr;
    bool m_speaking = false;

private:
    void SetAttributes(platform::speech::ITTSAttributesA* attributes, double rate, double volume, double pitch);
};

}  // namespace parlo
