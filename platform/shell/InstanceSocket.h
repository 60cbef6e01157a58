// The per-user local socket through which a second start of the program
// hands its files to the running one.
#pragma once

#include <string>
#include <vector>

namespace platform::shell {

// A socket path private to this user, this settings folder and this display,
// so that two programs with different settings, or showing their windows on
// different displays, stay apart. The folder is created 0700.
// Empty when no private folder can be made.
std::string DefaultInstanceSocketPath(const std::string& programName);

// The message on the wire: a greeting, then each path, each ending with NUL.
std::string EncodeOpenRequest(const std::vector<std::string>& paths);
// False for anything that is not a complete, well-formed request.
bool DecodeOpenRequest(const std::string& message, std::vector<std::string>* paths);

// Relative paths are completed against the current folder of the sender,
// which the receiver does not share.
std::vector<std::string> AbsolutePaths(const std::vector<std::string>& paths);

// Limits of one request: bigger ones are refused unread.
inline constexpr size_t kMaxRequestBytes = 1 << 20;

}  // namespace platform::shell
