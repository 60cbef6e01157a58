// Closing a descriptor without waiting for what the close sets off.
#pragma once

namespace platform::os {

// Closes the descriptor on a thread of its own: the last close of a file
// that lost its name frees its blocks, which for a big file takes a while.
void CloseInBackground(int fd);

}  // namespace platform::os
