// Both engines draw noise from the C library's random numbers. While one of
// these lives, the engines draw from a generator of their own, freshly seeded,
// so an utterance's sound depends on its arguments alone.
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
