// The toolkit's file chooser as a user meets it: caught when a command shows
// it, read from GTK itself (the wx object only remembers what it was given)
// and answered with real keys once it has mapped and taken the keyboard.
#pragma once

#include <functional>
#include <string>

#include <wx/filedlg.h>
#include <wx/modalhook.h>

namespace editor::test {

// What the chooser shows.
struct ChooserView {
    std::string title;
    std::string folder;
    std::string filter;  // the name of the chosen filter
};

ChooserView ReadChooser(wxFileDialog& dialog);

// How many files and folders the chooser's list shows.
int ChooserFileCount(wxFileDialog& dialog);

// Double-clicks the file in place `row` (from 0) of the chooser's list.
void DoubleClickChooserFile(wxFileDialog& dialog, int row);

// Catches the file dialog when it goes modal; it is not a top-level window
// that wx lists.
class FileDialogCatcher : public wxModalDialogHook {
public:
    FileDialogCatcher() { Register(); }
    ~FileDialogCatcher() override { Unregister(); }
    wxFileDialog* dialog = nullptr;
    int showings = 0;

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog*) override {}
};

struct SeenDialog {
    int showings = 0;  // file dialogs shown by the command
    ChooserView chooser;
    wxString wildcard;
};

// Runs `command`, which shows a file dialog, and calls `answer` on it once it
// shows and has the keyboard. A dialog that does not show, or does not close
// after the answer, fails the test and is cancelled.
SeenDialog AnswerFileDialog(const std::function<void()>& command, const std::function<void(wxFileDialog&)>& answer);

// Answers: the path typed into the chooser's location box and Enter, or
// Escape for an empty path.
void TypeLocation(const std::string& path);

}  // namespace editor::test
