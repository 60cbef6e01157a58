/*
 * A drop target that asks only for text/uri-list data, takes its raw bytes, splits them into lines
 * and turns each address into a path with PathFromFileUri before handing the whole list to the
 * stored handler. The list can also be fed straight to DropUriList.
 */
#include "platform/shell/FileDropTarget.h"

#include <wx/dataobj.h>
#include <wx/window.h>

#include "platform/shell/FileUri.h"

namespace platform::shell {

CFileDropTarget::CFileDropTarget(DroppedFilesHandler handler)
    : m_uriList(new wxCustomDataObject(wxDataFormat("text/uri-list"))), m_handler(std::move(handler))
{
    SetDataObject(m_uriList);
}

wxDragResult CFileDropTarget::OnData(wxCoord, wxCoord, wxDragResult result)
{
    // GetData fills m_uriList from the drop; without it there is nothing to read.
    if (!GetData())
        return wxDragNone;
    // Copied by size, not up to a terminator, so a NUL at the end stays in the text until the line
    // trimming below.
    const std::string uriList(static_cast<const char*>(m_uriList->GetData()), m_uriList->GetSize());
    return DropUriList(uriList) ? result : wxDragNone;
}

bool CFileDropTarget::DropUriList(const std::string& uriList)
{
    // One address a line (CR LF between them); lines starting with '#' are comments.
    std::vector<std::string> paths;
    size_t start = 0;
    while (start < uriList.size()) {
        size_t end = uriList.find('\n', start);
        if (end == std::string::npos)
            end = uriList.size();
        std::string line = uriList.substr(start, end - start);
        start = end + 1;
        // Trims CR and NUL at each line's end, so CR LF endings and a terminating NUL leave no
        // trace.
        while (!line.empty() && (line.back() == '\r' || line.back() == '\0'))
            line.pop_back();
        if (!line.empty() && line[0] != '#')
            paths.push_back(PathFromFileUri(line));
    }
    // A missing handler, or a list of only blank and comment lines, refuses the drop.
    if (!m_handler || paths.empty())
        return false;
    m_handler(paths);
    return true;
}

void DragAcceptFiles(wxWindow* window, bool accept, DroppedFilesHandler handler)
{
    if (!window)
        return;
    // The window takes the new target, replacing any earlier one; null removes dropping.
    window->SetDropTarget(accept && handler ? new CFileDropTarget(std::move(handler)) : nullptr);
}

}  // namespace platform::shell
