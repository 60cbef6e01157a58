// The toolkit's file dialog for names that are the system's bytes, UTF-8 or
// not: it starts in a folder and with a name given as bytes, lists files
// whose names are no UTF-8 under its patterns, and gives the chosen path as
// the bytes the file system knows it by.
#pragma once

#include <string>

#include <wx/filedlg.h>

namespace platform::core {

class CFileDialog : public wxFileDialog {
public:
    // `folder` and `name` are bytes; an empty one leaves the toolkit's choice.
    CFileDialog(wxWindow* parent, const wxString& title, const std::string& folder, const std::string& name,
                const wxString& wildcard, long style);

    // The chosen file, after ShowModal gave wxID_OK.
    std::string GetPathBytes() const;
};

}  // namespace platform::core
