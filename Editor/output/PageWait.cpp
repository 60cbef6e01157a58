/*
 * Runs a dispatch, a completion check and a sleep on each pass; with zero or fewer passes nothing
 * runs and maxPasses is returned.
 */
#include "Editor/output/PageWait.h"

namespace editor::output {

int WaitForPage(const PageWaitSteps& steps, int maxPasses)
{
    for (int pass = 1; pass <= maxPasses; ++pass) {
        steps.dispatch();
        if (steps.isComplete())
            return pass;
        steps.sleep();
    }
    // Also returned when the last pass completes, so the count alone cannot tell that case from a
    // timeout.
    return maxPasses;
}

}  // namespace editor::output
