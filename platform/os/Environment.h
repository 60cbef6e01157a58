// The process environment.
#pragma once

#include <optional>
#include <string>

namespace platform::os {

// The value of an environment variable, read at the time of the call;
// nothing when it is not set (a variable set to the empty text is set).
std::optional<std::string> GetEnvironmentValue(const std::string& name);

}  // namespace platform::os
