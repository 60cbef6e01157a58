// Both engines draw noise from the C library's random numbers, which made what
// they say depend on every call before and beside it. While one of these lives,
// the engines draw from a generator of their own, freshly seeded, and no other
// engine runs: a call's sound depends on its arguments (flite's wholly), and the
// caller's own random sequence stays where it was. A caller that draws random
// numbers on another thread meanwhile still draws from this generator.
#pragma once
#include <mutex>

namespace platform::speech {

class EngineRandomNumbers {
public:
    EngineRandomNumbers();
    ~EngineRandomNumbers();
    EngineRandomNumbers(const EngineRandomNumbers&) = delete;
    EngineRandomNumbers& operator=(const EngineRandomNumbers&) = delete;

private:
    std::unique_lock<std::mutex> lock_;
    char state_[128];
    char* callers_;
};

}  // namespace platform::speech
