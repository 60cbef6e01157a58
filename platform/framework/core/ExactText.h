// Texts of the editing component (bytes in the UTF-8 code page, valid or not)
// shown in and read back from the toolkit's controls without losing a byte.
#pragma once

#include <string>

#include <wx/string.h>

namespace platform::core {

// Valid UTF-8 becomes its characters; every byte that is not part of a valid
// sequence becomes a private-use character standing for that byte.
wxString TextFromBytes(const std::string& bytes);

// The reverse: gives back exactly the bytes that TextFromBytes was given.
std::string BytesFromText(const wxString& text);

// For the eye (titles, messages): valid UTF-8 becomes its characters, every
// other byte the replacement character U+FFFD.
wxString DisplayTextFromBytes(const std::string& bytes);

// The length of the longest start of text[0, length) that fits within
// `limit` bytes and does not end inside a valid UTF-8 sequence. Bytes that
// belong to no valid sequence are single characters and may be cut anywhere.
std::size_t CutLength(const char* text, std::size_t length, std::size_t limit);

}  // namespace platform::core
