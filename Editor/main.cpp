// The Editor program: wx's start and clean-up around the global
// application object, which wx must not delete as it would its own.
#include <cstdio>
#include <cstdlib>

#include <wx/app.h>
#include <wx/init.h>

#include "app/EditorApp.h"

int main(int argc, char** argv)
{
    // wx deletes the application object when its start fails, which a
    // global must not be: without a display the program ends here.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "Editor: no display to show the window on (DISPLAY is not set)\n");
        return 1;
    }
    if (!wxEntryStart(argc, argv)) {
        wxApp::SetInstance(nullptr);
        return 1;
    }
    int code = 1;
    if (wxTheApp->CallOnInit()) {
        code = wxTheApp->OnRun();
        wxTheApp->OnExit();
    } else {
        // Start-up ended the program: windows it made go now.
        wxTheApp->OnExit();
        code = 0;
    }
    wxApp::SetInstance(nullptr);
    wxEntryCleanup();
    return code;
}
