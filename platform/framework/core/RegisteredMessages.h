// Registered window messages: one number per name for the run, from 0xC000
// upward, the same number every time the same name is registered.
#pragma once

#include "platform/framework/core/WinTypes.h"

UINT RegisterWindowMessageA(LPCTSTR name);
