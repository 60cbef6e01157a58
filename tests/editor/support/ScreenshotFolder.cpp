/*
 * Returns the screenshots folder beside the test program, creating it; an mkdir failure is
 * ignored.
 */
#include "tests/editor/support/ScreenshotFolder.h"

#include <sys/stat.h>

#include "tests/editor/support/ChildRun.h"

namespace editor::test {

std::string ScreenshotFolder()
{
    const std::string folder = ThisProgramFolder() + "screenshots";
    ::mkdir(folder.c_str(), 0755);
    return folder;
}

}  // namespace editor::test
