// File names that come from outside as file:// addresses (desktops pass
// them on command lines and in drops).
#pragma once

#include <string>

namespace platform::shell {

// The local path of a "file://" address whose host is empty or "localhost",
// percent escapes decoded to the bytes they stand for; any other text is
// given back as it is.
std::string PathFromFileUri(const std::string& text);

}  // namespace platform::shell
