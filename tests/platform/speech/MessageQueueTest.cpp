/*
 * Tests a per-thread message queue. A posted task runs only when its message is dispatched, not
 * when GetMessageA takes it. A quit message makes GetMessageA return 0 with the exit code in
 * wParam. A wait ends on timeout or on a post from another thread, and one thread's posts never
 * reach another thread's queue.
 */
#include "platform/speech/sapi4/MessageQueue.h"

#include <gtest/gtest.h>

#include <thread>

namespace platform::speech::test {

using namespace std::chrono_literals;

namespace {

TEST(MessageQueue, TasksRunWhenDispatchedAndQuitEndsGetMessage)
{
    int ran = 0;
    PostTask(CurrentThreadQueue(), [&] { ++ran; });
    PostQuitMessage(3);
    MSG msg;
    ASSERT_EQ(GetMessageA(&msg, nullptr, 0, 0), 1);
    EXPECT_EQ(ran, 0);  // taking a message runs nothing
    DispatchMessageA(&msg);
    EXPECT_EQ(ran, 1);
    // The quit posted after the task comes out second, so messages are taken in the order they
    // were posted.
    EXPECT_EQ(GetMessageA(&msg, nullptr, 0, 0), 0);
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 3u);
}

TEST(MessageQueue, WaitEndsWhenTimeRunsOutOrAnotherThreadPosts)
{
    EXPECT_FALSE(WaitForThreadMessage(10ms));
    const ThreadQueueRef mine = CurrentThreadQueue();
    std::thread poster([mine] { PostThreadMessageA(mine, WM_APP + 1, 7, 0); });
    EXPECT_TRUE(WaitForThreadMessage(5s));
    poster.join();
    MSG msg;
    ASSERT_EQ(GetMessageA(&msg, nullptr, 0, 0), 1);
    EXPECT_EQ(msg.message, WM_APP + 1u);
    EXPECT_EQ(DispatchMessageA(&msg), 0);  // not a task: nothing to run
}

TEST(MessageQueue, EachThreadHasItsOwnQueue)
{
    PostQuitMessage(0);
    bool otherHadMessage = true;
    // The flag starts true, so the check below passes only if the other thread's wait really
    // returns false.
    std::thread other([&] { otherHadMessage = WaitForThreadMessage(10ms); });
    other.join();
    EXPECT_FALSE(otherHadMessage);
    MSG msg;
    EXPECT_EQ(GetMessageA(&msg, nullptr, 0, 0), 0);
}

}  // namespace

}  // namespace platform::speech::test
