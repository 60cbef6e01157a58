#pragma once
// The system's sound for a failed action. Tests watch the beeps through an
// observer, since nothing else shows them.

#include <functional>

#include "platform/framework/core/WinTypes.h"

constexpr UINT MB_ICONHAND = 0x0010;

BOOL MessageBeep(UINT type);

namespace platform::findreplace {

using BeepObserver = std::function<void(UINT type)>;
// Replaces the observer (empty for none); returns the previous one.
BeepObserver SetBeepObserver(BeepObserver observer);

}  // namespace platform::findreplace
