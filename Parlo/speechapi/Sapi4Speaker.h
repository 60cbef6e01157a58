// Renders a text into a wave file with a Speech API 4 text-to-speech mode, and
// lists the modes. The speaker is the engine's notification sink: it waits for
// the end of the audio by dispatching the calling thread's messages.
#pragma once
#include <chrono>
#include <string>

#include "platform/speech/sapi4/Sapi4.h"

namespace parlo {

class CSapi4Speaker : public speech::ITTSNotifySinkA {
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

    speech::HRESULT QueryInterface(const speech::IID& iid, void** out) override;
    speech::ULONG AddRef() override;
    speech::ULONG Release() override;
    speech::HRESULT AttribChanged(speech::DWORD attribute) override;
    speech::HRESULT AudioStart(speech::QWORD timeStamp) override;
    speech::HRESULT AudioStop(speech::QWORD timeStamp) override;
    speech::HRESULT Visual(speech::QWORD timeStamp, char ipaPhoneme, char enginePhoneme, speech::DWORD hints,
                           speech::TTSMOUTH* mouth) override;

protected:
    speech::ITTSCentralA* FindEngine(const speech::TTSMODEINFOA& search);
    // False when the wait ran out before AudioStop.
    bool PumpMessages();

    speech::IAudioFile* m_audioFile = nullptr;
    bool m_speaking = false;

private:
    void SetAttributes(speech::ITTSAttributesA* attributes, double rate, double volume, double pitch);
};

}  // namespace parlo
