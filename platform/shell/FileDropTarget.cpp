#include "platform/shell/FileDropTarget.h"

#include <wx/window.h>

namespace platform::shell {

CFileDropTarget::CFileDropTarget(DroppedFilesHandler handler) : m_handler(std::move(handler)) {}

bool CFileDropTarget::OnDropFiles(wxCoord, wxCoord, const wxArrayString& fileNames)
{
    if (!m_handler || fileNames.empty())
        return false;
    std::vector<std::string> paths;
    paths.reserve(fileNames.size());
    for (const auto& name : fileNames)
        paths.emplace_back(name.utf8_str());
    m_handler(paths);
    return true;
}

void DragAcceptFiles(wxWindow* window, bool accept, DroppedFilesHandler handler)
{
    if (!window)
        return;
    window->SetDropTarget(accept && handler ? new CFileDropTarget(std::move(handler)) : nullptr);
}

}  // namespace platform::shell
