// The bounded wait for a page: dispatch pending events, read the ready state,
// sleep, at most a given number of passes.
#pragma once

#include <functional>

namespace editor::output {

struct PageWaitSteps {
    std::function<void()> dispatch;    // every pending event of the thread
    std::function<bool()> isComplete;  // one reading of the ready state
    std::function<void()> sleep;       // about 10 ms
};

inline constexpr int kPageWaitPasses = 3000;

// Returns the number of readings made; a page complete at the first reading
// costs one dispatch and no sleep.
int WaitForPage(const PageWaitSteps& steps, int maxPasses = kPageWaitPasses);

}  // namespace editor::output
