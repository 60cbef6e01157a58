// Files dropped on a window, handed on as a list of paths.
#pragma once

#include <wx/dnd.h>

#include <functional>
#include <string>
#include <vector>

class wxWindow;

namespace platform::shell {

using DroppedFilesHandler = std::function<void(const std::vector<std::string>& paths)>;

class CFileDropTarget : public wxFileDropTarget {
public:
    explicit CFileDropTarget(DroppedFilesHandler handler);
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& fileNames) override;

private:
    DroppedFilesHandler m_handler;
};

// Lets the window accept dropped files (or stops it), like DragAcceptFiles.
void DragAcceptFiles(wxWindow* window, bool accept, DroppedFilesHandler handler = {});

}  // namespace platform::shell
