#include "platform/shell/SingleInstance.h"

#include "platform/shell/InstanceServer.h"
#include "platform/shell/InstanceSocket.h"

#include <wx/app.h>

#include <memory>
#include <mutex>

namespace platform::shell {
namespace {

// The served socket and the files accepted through it that have not been
// handed to the program yet. The server's thread adds to `waiting`; the
// user-interface thread takes from it.
struct HandOvers {
    std::unique_ptr<CInstanceServer> server;
    std::string programName;
    OpenFilesHandler handler;
    std::mutex mutex;
    std::vector<std::string> waiting;
    bool delivering = false;
};

HandOvers& State()
{
    static HandOvers state;
    return state;
}

void DeliverWaiting()
{
    HandOvers& state = State();
    std::vector<std::string> paths;
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        if (!state.delivering)
            return;
        paths.swap(state.waiting);
    }
    if (!paths.empty() && state.handler)
        state.handler(paths);
}

bool Serve()
{
    HandOvers& state = State();
    const std::string socket = DefaultInstanceSocketPath(state.programName);
    if (socket.empty() || state.server)
        return false;
    auto server = std::make_unique<CInstanceServer>();
    const bool started = server->Start(socket, [](std::vector<std::string> paths) {
        // The request arrives on the server's thread; the documents are opened
        // on the user-interface thread.
        {
            std::lock_guard<std::mutex> lock(State().mutex);
            State().waiting.insert(State().waiting.end(), paths.begin(), paths.end());
        }
        if (wxTheApp)
            wxTheApp->CallAfter([] { DeliverWaiting(); });
    });
    if (!started)
        return false;
    state.server = std::move(server);
    return true;
}

}  // namespace

bool HandOverToRunningInstance(const std::vector<std::string>& paths, const std::string& programName)
{
    const std::string socket = DefaultInstanceSocketPath(programName);
    return !socket.empty() && HandOverToRunningInstance(socket, paths);
}

bool StartSingleInstanceServer(OpenFilesHandler handler, const std::string& programName)
{
    HandOvers& state = State();
    if (state.server)
        return false;
    state.programName = programName;
    state.handler = std::move(handler);
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        state.delivering = false;
    }
    return Serve();
}

void StopSingleInstanceServer()
{
    HandOvers& state = State();
    state.server.reset();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.waiting.clear();
    state.delivering = false;
}

void DeliverHandOvers()
{
    {
        std::lock_guard<std::mutex> lock(State().mutex);
        State().delivering = true;
    }
    DeliverWaiting();
}

void StopAcceptingHandOvers()
{
    HandOvers& state = State();
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        state.delivering = false;
    }
    // Joins the server's thread: a request it was taking is in `waiting` now.
    state.server.reset();
}

bool ResumeAcceptingHandOvers()
{
    return !State().programName.empty() && Serve();
}

std::vector<std::string> TakeWaitingHandOvers()
{
    std::lock_guard<std::mutex> lock(State().mutex);
    std::vector<std::string> paths;
    paths.swap(State().waiting);
    return paths;
}

}  // namespace platform::shell
