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
// Files it accepts wait until DeliverHandOvers, so that a start still under
// way can decide what becomes of them; from then on the handler gets them
// on the user-interface thread, through the wx application's event queue.
// False when another instance serves it already.
bool StartSingleInstanceServer(OpenFilesHandler handler, const std::string& programName);
void StopSingleInstanceServer();

// Hands the waiting files, and those accepted later, to the handler.
void DeliverHandOvers();
// The program is ending: no later request is accepted (a later start then
// opens a window of its own), and accepted files wait from now on. Once this
// returns, no further file can be accepted until ResumeAcceptingHandOvers.
void StopAcceptingHandOvers();
// Serves the socket again, as StartSingleInstanceServer did.
bool ResumeAcceptingHandOvers();
// Takes the accepted files that have not reached the handler yet.
std::vector<std::string> TakeWaitingHandOvers();

}  // namespace platform::shell
