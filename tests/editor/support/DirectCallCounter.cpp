/*
 * Counts messages by swapping the control's direct-call function pointer for a counting function
 * that passes each call on to the saved pointer. The constructor swaps it in and clears the
 * counts, and the destructor puts the saved pointer back.
 */
#include "tests/editor/support/DirectCallCounter.h"

namespace editor::test {

namespace {

// One counter at a time: the stand-in function has no room for a context.
SciFnDirect g_original = nullptr;
std::map<UINT, int> g_counts;

sptr_t CountingDirectFunction(sptr_t pointer, unsigned int message, uptr_t wParam, sptr_t lParam)
{
    ++g_counts[message];
    return g_original(pointer, message, wParam, lParam);
}

}  // namespace

DirectCallCounter::DirectCallCounter(CScintillaCtrl& control) : m_control(control), m_original(control.m_directFunction)
{
    g_original = m_original;
    g_counts.clear();
    m_control.m_directFunction = &CountingDirectFunction;
}

DirectCallCounter::~DirectCallCounter()
{
    m_control.m_directFunction = m_original;
    g_original = nullptr;
}

int DirectCallCounter::Count(UINT message) const
{
    auto found = g_counts.find(message);
    // A message that was never sent gives 0 and adds no entry to the map.
    return found == g_counts.end() ? 0 : found->second;
}

void DirectCallCounter::Reset()
{
    g_counts.clear();
}

}  // namespace editor::test
