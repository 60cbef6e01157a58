// parlo-engine-host: serves one request of the speech layer (host/EngineHost.h)
// and ends. The request arrives on descriptor 3 up to its end of file; the
// answer goes back there. The exit status says nothing the caller reads: only
// a Done frame tells it that the request was carried out.
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/speech/hostprogram/EngineHostServer.h"

namespace {

constexpr int kChannel = 3;

bool ReadAll(int in, std::string& into)
{
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = read(in, buffer, sizeof buffer);
        if (n == 0)
            return true;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        into.append(buffer, static_cast<std::size_t>(n));
    }
}

}  // namespace

int main()
{
    // An engine that crashes here leaves no core file behind in the caller's folder.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    std::string request;
    if (!ReadAll(kChannel, request))
        return 2;
    const bool served = platform::speech::ServeEngineRequest(request, kChannel);
    // The caller reads the end of the answer when the channel closes: close it
    // at once and skip the engines' own clean-up at exit.
    close(kChannel);
    _exit(served ? 0 : 1);
}
