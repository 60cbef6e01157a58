// A Speech API 4 stand-in that records the path's calls, can fail at any of them
// and can be told how the engine reports the end of its audio.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/speech/com/ClassRegistry.h"
#include "platform/speech/sapi4/Sapi4.h"

namespace parlo::test {

enum class AudioEnd {
    Posted,          // AudioStart and AudioStop come as messages, like the real engine
    PostedWithQuit,  // a WM_QUIT is queued in front of them
    DuringTextData,  // AudioStop is called before TextData returns
    Never,           // no notification at all
};

struct FakeSapi4Log {
    std::vector<std::string> calls;
    std::string failAt;
    std::vector<std::string> modes = {"Mary", "Mike", "Sam"};
    std::string searchedName;
    std::string selectedMode;
    bool hasAttributes = true;
    platform::speech::DWORD speedLow = 50, speedHigh = 250;
    platform::speech::DWORD volumeLow = 0, volumeHigh = 0xFFFFFFFFu;
    platform::speech::WORD pitchLow = 0, pitchHigh = 0xFFFF;
    platform::speech::DWORD speed = 0, volume = 0;
    platform::speech::WORD pitch = 0;
    std::string filePath;
    std::string text;
    platform::speech::DWORD textBytes = 0;
    platform::speech::DWORD textFlags = 0;
    platform::speech::WORD realTime = 0;
    AudioEnd audioEnd = AudioEnd::Posted;
    std::size_t shorterAfterReset = 0;  // modes the enumerator drops once it has been reset
    int flushes = 0;
};

class FakeSapi4 {
public:
    FakeSapi4();
    FakeSapi4Log& log() { return *log_; }

private:
    std::shared_ptr<FakeSapi4Log> log_;
    platform::speech::ScopedClassRegistration enumerator_;
    platform::speech::ScopedClassRegistration audioFile_;
};

}  // namespace parlo::test
