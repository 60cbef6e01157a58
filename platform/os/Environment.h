// The process environment.
#pragma once

#include <optional>
#include <string>

namespace platform::os {

// The value of an environment variable, read at the time of the call;
// nothing when it is not set (a variable set to the empty text is set).
std::optional<std::string> GetEnvironmentValue(const std::string& name);

// The user's home folder: $HOME when it is set and not empty, otherwise the
// user's entry in the password database (as GLib takes it). Empty when
// there is none; the first caller that meets that says so on standard error.
std::string UserHomeFolder();

// $XDG_CONFIG_HOME when it is an absolute path, otherwise <home>/.config;
// empty without a home folder.
std::string UserConfigHome();
// $XDG_DATA_HOME when it is an absolute path, otherwise <home>/.local/share;
// empty without a home folder.
std::string UserDataHome();

}  // namespace platform::os
