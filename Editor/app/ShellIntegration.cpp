#include "Editor/app/ShellIntegration.h"

#include <wx/docview.h>
#include <wx/frame.h>
#include <wx/stc/stc.h>

#include "Editor/app/ProgramIcon.h"
#include "platform/framework/app/WinAppEx.h"
#include "buildsupport/WorkFolders.h"
#include "platform/os/ModulePath.h"
#include "Editor/scintilla/ScintillaWindowClass.h"
#include "platform/shell/FileDropTarget.h"
#include "platform/shell/FileUri.h"
#include "platform/shell/FileTypeRegistration.h"
#include "platform/shell/ShellOpen.h"
#include "platform/shell/SingleInstance.h"

namespace editor::app {

namespace {

// The running Editors share one hand-over socket under this name.
const std::string kInstanceName = "Editor";

// Dropped and handed-over names may be file:// addresses.
void OpenAll(CWinAppEx& app, const std::vector<std::string>& paths)
{
    for (const auto& path : paths)
        app.OpenDocumentFile(platform::shell::PathFromFileUri(path));
}

}  // namespace

void InitialiseEditingComponent()
{
    // Scintilla and its lexer catalogue are linked into wx's styled-text
    // library; what remains is the window class of the editing control. Its
    // result is not needed: a view that cannot be made reports it itself.
    editor::scintilla::RegisterScintillaWindowClass();
}

bool InitialiseOle()
{
    return true;
}

void AcceptDroppedFiles(wxFrame* frame, CWinAppEx& app)
{
    platform::shell::DragAcceptFiles(frame, true,
                                     [&app](const std::vector<std::string>& paths) { OpenAll(app, paths); });
}

void EnableShellOpen(CWinAppEx& app)
{
    platform::shell::StartSingleInstanceServer(
        [&app](const std::vector<std::string>& paths) {
            OpenAll(app, paths);
            if (app.m_pMainWnd)
                app.m_pMainWnd->Raise();
        },
        kInstanceName);
}

void OpenHandedOverFiles()
{
    platform::shell::DeliverHandOvers();
}

void StopTakingHandOvers()
{
    platform::shell::StopAcceptingHandOvers();
}

bool GoOnForHandOvers(CWinAppEx& app, bool wanted)
{
    const std::vector<std::string> accepted = platform::shell::TakeWaitingHandOvers();
    if (!wanted && accepted.empty())
        return false;
    OpenAll(app, accepted);
    if (!wanted && (!app.GetDocManager() || app.GetDocManager()->GetDocumentsVector().empty()))
        return false;  // none of them could be opened: each said so
    platform::shell::ResumeAcceptingHandOvers();
    platform::shell::DeliverHandOvers();
    if (app.m_pMainWnd && !accepted.empty())
        app.m_pMainWnd->Raise();
    return true;
}

bool HandOverToRunningEditor(const std::vector<std::string>& paths)
{
    return platform::shell::HandOverToRunningInstance(paths, kInstanceName);
}

void RegisterShellFileTypes(CWinAppEx& /*app*/, bool compatibility)
{
    platform::shell::ShellFileType type;
    type.fileTypeId = "CPP.Document";
    type.fileTypeName = "CPP.Document";
    type.extension = ".cpp";
    type.programPath = platform::os::GetModuleFilePath(nullptr);
    // The program's own icon, so the desktop shows the same one as the window.
    type.iconName = StoreProgramIcon(platform::shell::DataHome());
    platform::shell::RegisterShellFileTypes(type, compatibility);
}

void OpenWithDesktop(const std::string& target)
{
    platform::shell::ShellOpen(target);
}

std::string SamplesFolder()
{
    return GetProgramFolder() + "Samples";
}

}  // namespace editor::app
