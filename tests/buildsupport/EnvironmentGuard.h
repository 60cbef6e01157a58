// Sets or unsets an environment variable for the life of a test.
#pragma once

#include <stdlib.h>

#include <optional>
#include <string>

namespace buildsupport::test {

class EnvironmentGuard {
public:
    // The old value is read before Apply so the destructor can restore it; a variable that was
    // unset ends up unset again, not empty.
    EnvironmentGuard(std::string name, std::optional<std::string> value) : name_(std::move(name))
    {
        if (const char* old = getenv(name_.c_str()))
            old_ = old;
        Apply(value);
    }
    ~EnvironmentGuard() { Apply(old_); }
    // Copying is deleted so only one destructor restores the variable.
    EnvironmentGuard(const EnvironmentGuard&) = delete;
    EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

private:
    void Apply(const std::optional<std::string>& value)
    {
        if (value) {
            setenv(name_.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name_.c_str());
        }
    }

    std::string name_;
    std::optional<std::string> old_;
};

}  // namespace buildsupport::test
