// The Editor's start-up steps that reach outside the program: the editing
// component, the OLE stand-in, dropped files, the hand-over from later
// starts, file-type registration, the desktop's "open", and where the
// program and its "Samples" folder are.
#pragma once

#include <string>
#include <vector>

class CWinAppEx;
class wxFrame;

namespace editor::app {

void InitialiseEditingComponent();
bool InitialiseOle();
void AcceptDroppedFiles(wxFrame* frame, CWinAppEx& app);
void EnableShellOpen(CWinAppEx& app);
// Files handed over by later starts wait until the start is complete; this
// opens them, and those that come later.
void OpenHandedOverFiles();
// The program is ending: later starts open windows of their own.
void StopTakingHandOvers();
// After StopTakingHandOvers: files accepted until then are opened, and when
// the program goes on (`wanted`, or because such files opened) it takes
// hand-overs again. True when the program goes on.
bool GoOnForHandOvers(CWinAppEx& app, bool wanted);
// True when a running Editor took the files.
bool HandOverToRunningEditor(const std::vector<std::string>& paths);
void RegisterShellFileTypes(CWinAppEx& app, bool compatibility);
void OpenWithDesktop(const std::string& target);

// "Samples" beside the program (no trailing separator); neither checked nor created.
std::string SamplesFolder();

}  // namespace editor::app
