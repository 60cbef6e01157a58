// Driving an open print preview as a user does: clicks on its buttons and
// keys typed into the script behind it, each waited for until the toolkit
// has dispatched it, and what its window shows.
#pragma once

#include <string>

#include <wx/image.h>
#include <wx/prntbase.h>

class wxWindow;

namespace editor::test {

// Clicks the control bar's button (wxID_PREVIEW_NEXT, ...) with the mouse.
void ClickPreviewButton(wxPreviewFrame* preview, int id);
// Points the mouse at the window, so that keys go to it, and types them.
void TypeInto(wxWindow* window, const std::vector<std::pair<int, int>>& keys);
// The preview's canvas as it is on the screen.
wxImage PreviewCanvasPicture(wxPreviewFrame* preview);
// The text of the preview window's status bar.
std::string PreviewStatusText(wxPreviewFrame* preview);
// What the control bar's page field and page count say.
std::string PreviewPageField(wxPreviewFrame* preview);
std::string PreviewPageCountLabel(wxPreviewFrame* preview);

}  // namespace editor::test
