// An X server of a test's own (Xvfb), optionally with a window manager
// (openbox) on it, for a child process that needs a display set up apart
// from the shared one: another size, a desktop scale, a window manager.
#pragma once

#include <string>

namespace editor::test {

class PrivateDisplay {
public:
    // Starts Xvfb with one screen of `width` by `height` pixels and, with
    // `windowManager`, openbox on it, waiting until it manages windows.
    PrivateDisplay(int width, int height, bool windowManager);
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    // ":N", or empty when the server did not start.
    const std::string& Name() const { return m_name; }
    // What went wrong, when something did.
    const std::string& Failure() const { return m_failure; }

private:
    int m_serverPid = -1;
    int m_managerPid = -1;
    std::string m_name;
    std::string m_failure;
};

// A picture of the whole screen of the display named by DISPLAY, in the
// server's own pixels, written to `path` as PNG; true when it was.
bool CaptureScreen(const std::string& path);

}  // namespace editor::test
