/*
 * Wraps malloc and free and keeps an atomic count of live blocks for tests.
 */
#include "platform/speech/com/TaskMemory.h"

#include <atomic>
#include <cstdlib>

namespace platform::speech {

namespace {
std::atomic<long> g_outstanding{0};
}

void* CoTaskMemAlloc(std::size_t bytes)
{
    // A zero-byte request still gets a distinct block, so a null return always means failure.
    void* block = std::malloc(bytes == 0 ? 1 : bytes);
    if (block != nullptr)
        ++g_outstanding;
    return block;
}

void CoTaskMemFree(void* block)
{
    if (block == nullptr)
        return;
    --g_outstanding;
    std::free(block);
}

long OutstandingTaskMemBlocks()
{
    return g_outstanding.load();
}

}  // namespace platform::speech
