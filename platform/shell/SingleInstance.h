// What the application calls at start: hand the files to a running instance
// and end, or become the instance that later starts hand their files to.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform::shell {

// Called on the user-interface thread with each batch of handed-over files.
using OpenFilesHandler = std::function<void(const std::vector<std::string>& paths)>;

// `programName` names the per-user socket the instances of one program share.

// True when a running instance took the files: this start should end then.
bool HandOverToRunningInstance(const std::vector<std::string>& paths, const std::string& programName);

// Serves the instance socket for the rest of the run (until StopSingleInstanceServer).
// The handler runs on the user-interface thread, through the wx application's
// event queue. False when another instance serves it already.
bool StartSingleInstanceServer(OpenFilesHandler handler, const std::string& programName);
void StopSingleInstanceServer();

}  // namespace platform::shell
