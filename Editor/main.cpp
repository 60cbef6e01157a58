// The Editor program: wx's start and clean-up around the global
// application object, which wx must not delete as it would its own (without
// a display the application object ends the program during the start).
#include <wx/app.h>
#include <wx/init.h>

#include "Editor/app/EditorApp.h"

int main(int argc, char** argv)
{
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
