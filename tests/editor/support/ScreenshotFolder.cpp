#include "tests/editor/support/ScreenshotFolder.h"

#include <sys/stat.h>

#include "tests/editor/support/ChildRun.h"

std::string ScreenshotFolder()
{
    const std::string folder = ThisProgramFolder() + "screenshots";
    ::mkdir(folder.c_str(), 0755);
    return folder;
}
