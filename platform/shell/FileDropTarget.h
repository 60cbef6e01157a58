// Files dropped on a window, handed on as a list of paths. A drop carries
// file:// addresses (text/uri-list) whose escapes stand for the name's bytes;
// they are decoded to those bytes, whatever their encoding, never through
// the toolkit's characters, which lose a name that is no UTF-8.
#pragma once

#include <wx/dnd.h>

#include <functional>
#include <string>
#include <vector>

class wxWindow;
class wxCustomDataObject;

namespace platform::shell {

using DroppedFilesHandler = std::function<void(const std::vector<std::string>& paths)>;

class CFileDropTarget : public wxDropTarget {
public:
    explicit CFileDropTarget(DroppedFilesHandler handler);
    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult result) override;

    // Hands on the files of a dropped text/uri-list, as the drop brought it;
    // false when it names none.
    bool DropUriList(const std::string& uriList);

private:
    wxCustomDataObject* m_uriList;  // owned by the base
    DroppedFilesHandler m_handler;
};

// Lets the window accept dropped files (or stops it), like DragAcceptFiles.
void DragAcceptFiles(wxWindow* window, bool accept, DroppedFilesHandler handler = {});

}  // namespace platform::shell
