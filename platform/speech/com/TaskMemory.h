// The task allocator: memory one side allocates and the other side frees.
#pragma once
#include <cstddef>

namespace platform::speech {

void* CoTaskMemAlloc(std::size_t bytes);
void CoTaskMemFree(void* block);

// Blocks allocated and not yet freed, for tests.
long OutstandingTaskMemBlocks();

}  // namespace platform::speech
