// Each thread's message queue, with stand-ins of the window-message functions.
// The layer's engines post their notifications as messages whose dispatch runs
// the notification on the receiving thread.
#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/speech/com/HResult.h"

namespace platform::speech {

using UINT = unsigned;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
struct WindowHandle;
using HWND = WindowHandle*;

inline constexpr UINT WM_NULL = 0x0000;
inline constexpr UINT WM_QUIT = 0x0012;
inline constexpr UINT WM_APP = 0x8000;

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Waits for the next message of the calling thread; 0 for WM_QUIT, else non-zero.
BOOL GetMessageA(MSG* msg, HWND window, UINT filterMin, UINT filterMax);
BOOL TranslateMessage(const MSG* msg);
LPARAM DispatchMessageA(const MSG* msg);
void PostQuitMessage(int exitCode);

// Waits until the calling thread's queue holds a message; false when the time ran out.
bool WaitForThreadMessage(std::chrono::milliseconds timeout);

// A handle on one thread's queue, to post to it from anywhere.
class ThreadQueue;
using ThreadQueueRef = std::shared_ptr<ThreadQueue>;
ThreadQueueRef CurrentThreadQueue();
// Posts a task that runs when the receiving thread dispatches its message.
void PostTask(const ThreadQueueRef& queue, std::function<void()> task);
void PostThreadMessageA(const ThreadQueueRef& queue, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace platform::speech
