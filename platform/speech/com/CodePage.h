// Conversions between narrow texts in the system code page and UTF-16.
// The system code page here is UTF-8.
#pragma once
#include <cstddef>

#include "platform/speech/com/HResult.h"

namespace platform::speech {

using WCHAR = char16_t;

inline constexpr unsigned CP_ACP = 0;
inline constexpr unsigned CP_UTF8 = 65001;
// Fail on malformed input instead of replacing it.
inline constexpr DWORD MB_ERR_INVALID_CHARS = 0x8;

// Both follow the Windows contract: a length of -1 means "up to and with the
// terminator"; a destination size of 0 asks for the needed size; the result is the
// number of units written (or needed), 0 on failure (too small a buffer, bad code page).
// Malformed input becomes U+FFFD (in both directions), unless MultiByteToWideChar
// is given MB_ERR_INVALID_CHARS: then it fails.
int MultiByteToWideChar(unsigned codePage, DWORD flags, const char* source, int sourceBytes, WCHAR* target,
                        int targetUnits);
int WideCharToMultiByte(unsigned codePage, DWORD flags, const WCHAR* source, int sourceUnits, char* target,
                        int targetBytes, const char* defaultChar, BOOL* usedDefault);

std::size_t WideLength(const WCHAR* text);

}  // namespace platform::speech
