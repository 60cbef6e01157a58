/*
 * Gives each thread its own queue of MSG records, created on first use and held by a shared_ptr so
 * that other threads can post to it. GetMessageA blocks on the calling thread's queue. Tasks are
 * boxed std::function objects whose pointer travels in lParam, and DispatchMessageA runs and frees
 * them.
 */
#include "platform/speech/sapi4/MessageQueue.h"

#include <condition_variable>
#include <deque>
#include <mutex>

namespace platform::speech {

namespace {
// The message whose lParam carries a task; dispatching it runs the task.
constexpr UINT kTaskMessage = WM_APP + 0x3FF0;
using Task = std::function<void()>;
}  // namespace

class ThreadQueue {
public:
    ~ThreadQueue()
    {
        // Tasks that were never dispatched are freed here along with their queue.
        for (const MSG& m : messages_)
            if (m.message == kTaskMessage)
                delete reinterpret_cast<Task*>(m.lParam);
    }

    void Post(const MSG& msg)
    {
        {
            std::lock_guard lock(mutex_);
            messages_.push_back(msg);
        }
        // The waiter is notified after the lock has been released.
        ready_.notify_one();
    }

    MSG Take()
    {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [this] { return !messages_.empty(); });
        MSG msg = messages_.front();
        messages_.pop_front();
        return msg;
    }

    bool WaitFor(std::chrono::milliseconds timeout)
    {
        std::unique_lock lock(mutex_);
        // Only waits; the message stays queued for GetMessageA.
        return ready_.wait_for(lock, timeout, [this] { return !messages_.empty(); });
    }

private:
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<MSG> messages_;
};

ThreadQueueRef CurrentThreadQueue()
{
    // There is one queue per thread, and the handles given out keep it alive after the thread
    // ends.
    thread_local const ThreadQueueRef queue = std::make_shared<ThreadQueue>();
    return queue;
}

BOOL GetMessageA(MSG* msg, HWND, UINT, UINT)
{
    if (msg == nullptr)
        return -1;
    *msg = CurrentThreadQueue()->Take();
    return msg->message == WM_QUIT ? 0 : 1;
}

BOOL TranslateMessage(const MSG*)
{
    return 0;
}  // no keyboard messages here

LPARAM DispatchMessageA(const MSG* msg)
{
    if (msg == nullptr || msg->message != kTaskMessage)
        return 0;
    // Ownership of the task passes here, so it is deleted after it runs, even when it is empty.
    std::unique_ptr<Task> task(reinterpret_cast<Task*>(msg->lParam));
    if (task && *task)
        (*task)();
    return 0;
}

void PostQuitMessage(int exitCode)
{
    CurrentThreadQueue()->Post({nullptr, WM_QUIT, static_cast<WPARAM>(exitCode), 0});
}

bool WaitForThreadMessage(std::chrono::milliseconds timeout)
{
    return CurrentThreadQueue()->WaitFor(timeout);
}

void PostTask(const ThreadQueueRef& queue, std::function<void()> task)
{
    // With no queue, the task is dropped without running.
    if (!queue)
        return;
    auto* held = new Task(std::move(task));
    queue->Post({nullptr, kTaskMessage, 0, reinterpret_cast<LPARAM>(held)});
}

void PostThreadMessageA(const ThreadQueueRef& queue, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The task message is the layer's own: its lParam must be a task it made.
    if (queue && message != kTaskMessage)
        queue->Post({nullptr, message, wParam, lParam});
}

}  // namespace platform::speech
