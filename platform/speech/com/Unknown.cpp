/*
 * Holds the process-wide live object count that RefCounted's constructor and destructor adjust
 * through CountObject.
 */
#include "platform/speech/com/Unknown.h"

namespace platform::speech {

namespace {
std::atomic<long> g_liveObjects{0};
}

long LiveComObjects()
{
    return g_liveObjects.load();
}

namespace detail {
void CountObject(int delta)
{
    g_liveObjects += delta;
}
}  // namespace detail

}  // namespace platform::speech
