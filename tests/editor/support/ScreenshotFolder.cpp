#include "ScreenshotFolder.h"

#include <sys/stat.h>

#include "os/ModulePath.h"

std::string ScreenshotFolder()
{
    const std::string program = platform::os::GetModuleFilePath(nullptr);
    const std::string folder = program.substr(0, program.rfind('/') + 1) + "screenshots";
    ::mkdir(folder.c_str(), 0755);
    return folder;
}
