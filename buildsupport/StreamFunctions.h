// Free functions over any binary output stream.
#pragma once

#include <string>

#include "buildsupport/BinaryOutputStream.h"

// Appends the bytes of text (no terminating zero) at the stream's write
// position; the result of the stream's Write.
bool WriteString(const std::string& text, IBinaryOutputStream& stream);

// Writes the stream's whole content to the file at path in binary mode,
// creating it or truncating it first. True when every byte reached the file.
// The stream's content, position and state are left as they were.
bool SaveStreamToFile(const std::string& path, IBinaryOutputStream& stream);
