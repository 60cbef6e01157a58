/*
 * Derives the program folder from the module path held in g_UtilityState, and picks the temporary
 * work folder from TEMP or from that folder.
 */
#include "buildsupport/WorkFolders.h"

#include "buildsupport/ProgramGlobals.h"
#include "platform/os/Environment.h"
#include "platform/os/ModulePath.h"

std::string RemoveLastComponent(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {};
    // A path like "/prog" has its only slash at 0; returning "/" keeps the root instead of giving
    // the empty text.
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string EnsureTrailingSeparator(const std::string& path)
{
    if (path.empty() || path.back() == '/')
        return path;
    return path + '/';
}

std::string GetProgramFolder()
{
    std::string module = platform::os::GetModuleFilePath(g_UtilityState.m_module);
    return EnsureTrailingSeparator(RemoveLastComponent(module));
}

std::string GetTempWorkFolder()
{
    std::optional<std::string> temp = platform::os::GetEnvironmentValue("TEMP");
    // An empty TEMP would put the work folder at the root of the file system.
    if (temp && !temp->empty())
        return *temp + "/ZRV/";
    return GetProgramFolder() + "Temp/";
}
