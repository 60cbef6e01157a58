/*
 * Swaps the C library's random() state for a private, fixed-seed one under a global mutex, and
 * restores the caller's state on destruction.
 */
#include "platform/speech/hostprogram/EngineRandomNumbers.h"

#include <stdlib.h>

namespace platform::speech {

namespace {
std::mutex g_randomNumbers;
constexpr unsigned kSeed = 1;
}  // namespace

// Members initialise in declaration order, so the mutex is held before initstate runs.
EngineRandomNumbers::EngineRandomNumbers() : lock_(g_randomNumbers), callers_(::initstate(kSeed, state_, sizeof state_))
{
}

EngineRandomNumbers::~EngineRandomNumbers()
{
    ::setstate(callers_);
}

}  // namespace platform::speech
