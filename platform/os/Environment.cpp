#include "platform/os/Environment.h"

#include <cstdlib>

namespace platform::os {

std::optional<std::string> GetEnvironmentValue(const std::string& name)
{
    const char* value = std::getenv(name.c_str());
    if (value == nullptr)
        return std::nullopt;
    return std::string(value);
}

}  // namespace platform::os
