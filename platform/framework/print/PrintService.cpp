#include "platform/framework/print/PrintService.h"

#include <cstdlib>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform::print {

namespace {

// A local scheduler socket answers a connect at once, or not at all.
bool SocketAccepts(const char* path)
{
    if (std::strlen(path) >= sizeof(sockaddr_un::sun_path))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, path);
    const bool accepted = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return accepted;
}

}  // namespace

bool PrintServiceAvailable()
{
    if (const char* server = std::getenv("CUPS_SERVER"); server && *server) {
        // A remote server named by the user is trusted to be there; a local
        // socket is checked.
        return server[0] == '/' ? SocketAccepts(server) : true;
    }
    return SocketAccepts("/run/cups/cups.sock") || SocketAccepts("/var/run/cups/cups.sock");
}

std::string NoPrintServiceMessage()
{
    return "No printer is available: no print service is running on this computer.";
}

}  // namespace platform::print
