// File attributes as the design reads them. A file is read-only when its
// status cannot be read, when nobody may write it (no write permission bit)
// or when the user may not write it (access with W_OK fails).
#pragma once

#include "platform/framework/core/WinTypes.h"

constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x00000001;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x00000010;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x00000080;
constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;

DWORD GetFileAttributesA(LPCTSTR path);
