#include "platform/os/BackgroundClose.h"

#include <system_error>
#include <thread>

#include <unistd.h>

namespace platform::os {

void CloseInBackground(int fd)
{
    try {
        std::thread([fd] { ::close(fd); }).detach();
    } catch (const std::system_error&) {
        ::close(fd);  // no thread to be had: close it here
    }
}

}  // namespace platform::os
