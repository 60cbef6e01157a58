#include "Editor/compile/WorkFiles.h"

#include "buildsupport/PathHelpers.h"
#include "buildsupport/WorkFolders.h"

namespace editor::compile {

WorkFiles MakeWorkFiles(const std::string& baseName)
{
    WorkFiles files;
    files.script = GetTempWorkFolder() + baseName + ".cpp";
    // The compiler writes its outputs beside the script, under its name.
    files.compiledResult = GetTempWorkFolder() + ChangeFileExt(GetFileName(files.script), ".zrv");
    files.resultPage = GetTempWorkFolder() + ChangeFileExt(GetFileName(files.script), ".html");
    return files;
}

}  // namespace editor::compile
