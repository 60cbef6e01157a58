// The Editor program: wx's start and clean-up around the global
// application object, which wx must not delete as it would its own (without
// a display the application object ends the program during the start).
#include <malloc.h>

#include <wx/app.h>
#include <wx/init.h>

#include "Editor/app/EditorApp.h"
#include "platform/framework/app/ProgramArguments.h"

int main(int argc, char** argv)
{
    // Blocks up to 32 MiB come from the heap, whose freed space is used
    // again, instead of mappings of their own: the editing component grows
    // its per-line arrays a sixth at a time, and every fresh mapping faults
    // its pages in one by one (a sixth of loading a 50 MB script).
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    // The toolkit drops arguments it cannot convert to characters (file
    // names that are no UTF-8); the application takes their bytes from here.
    std::vector<char*> arguments = platform::app::ToolkitArguments(argc, argv);
    if (!wxEntryStart(argc, arguments.data())) {
        wxApp::SetInstance(nullptr);
        return 1;
    }
    int code = 1;
    if (wxTheApp->CallOnInit()) {
        code = wxTheApp->OnRun();
        wxTheApp->OnExit();
    } else {
        // Start-up ended the program: windows it made go now. The status
        // is the exit handling's (a print request that failed).
        code = wxTheApp->OnExit();
    }
    wxApp::SetInstance(nullptr);
    wxEntryCleanup();
    return code;
}
