// A Speech API 5 stand-in that records every call the path makes and can be told
// to fail at any one of them. Registered over the real engine for the life of
// the fixture.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/speech/com/ClassRegistry.h"
#include "platform/speech/sapi5/TokenData.h"

namespace parlo::test {

struct FakeSapi5Log {
    std::vector<std::string> calls;  // in order: "CreateVoice", "EnumTokens", "SetVoice", ...
    std::string failAt;              // the call that fails ("" = none)
    std::u16string optionalAttributes;
    long rate = 0;
    platform::speech::WORD volume = 0;
    std::u16string spoken;
    platform::speech::DWORD speakFlags = 0;
    std::vector<platform::speech::TokenData> voices;
    std::vector<bool> descriptionFails;  // per voice, in order
    int extraTokens = 0;                 // Next yields this many more tokens than GetCount says
};

class FakeSapi5 {
public:
    FakeSapi5();
    FakeSapi5Log& log() { return *log_; }

private:
    std::shared_ptr<FakeSapi5Log> log_;
    platform::speech::ScopedClassRegistration voice_;
    platform::speech::ScopedClassRegistration category_;
};

}  // namespace parlo::test
