#include "buildsupport/UtilityState.h"

#include "buildsupport/FileChecks.h"
#include "buildsupport/WorkFolders.h"
#include "platform/os/Folder.h"
#include "platform/os/RetiredServices.h"

CUtilityState::CUtilityState() : m_module(nullptr)
{
    try {
        std::string folder = GetTempWorkFolder();
        // Mode 0700: the TEMP folder is often shared with other users.
        if (!FolderExists(folder))
            platform::os::CreatePrivateFolder(folder);
    } catch (...) {
        // Start-up goes on without a work folder; later writes into it fail.
    }
}

CUtilityState::~CUtilityState()
{
    platform::os::SocketsCleanup();
}
