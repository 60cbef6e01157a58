#include "platform/shell/SingleInstance.h"

#include "platform/shell/InstanceServer.h"
#include "platform/shell/InstanceSocket.h"

#include <wx/app.h>

#include <memory>

namespace platform::shell {
namespace {

std::unique_ptr<CInstanceServer>& Server()
{
    static std::unique_ptr<CInstanceServer> server;
    return server;
}

}  // namespace

bool HandOverToRunningInstance(const std::vector<std::string>& paths, const std::string& programName)
{
    const std::string socket = DefaultInstanceSocketPath(programName);
    return !socket.empty() && HandOverToRunningInstance(socket, paths);
}

bool StartSingleInstanceServer(OpenFilesHandler handler, const std::string& programName)
{
    const std::string socket = DefaultInstanceSocketPath(programName);
    if (socket.empty() || Server())
        return false;
    auto server = std::make_unique<CInstanceServer>();
    const bool started = server->Start(socket, [handler](std::vector<std::string> paths) {
        // The request arrives on the server's thread; the documents are opened
        // on the user-interface thread.
        if (wxTheApp && handler)
            wxTheApp->CallAfter([handler, paths] { handler(paths); });
    });
    if (!started)
        return false;
    Server() = std::move(server);
    return true;
}

void StopSingleInstanceServer()
{
    Server().reset();
}

}  // namespace platform::shell
