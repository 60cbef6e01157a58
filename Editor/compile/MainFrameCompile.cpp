#include "Editor/mainframe/MainFrame.h"

#include <wx/weakref.h>

#include "buildsupport/BuildSupport.h"
#include "Editor/compile/CompilerCommandLine.h"
#include "Editor/compile/WorkFiles.h"
#include "platform/framework/docview/MDIChildWndEx.h"
#include "Editor/scintilla/ScintillaCtrl.h"
#include "platform/shell/ShellOpen.h"
#include "Editor/views/ScintillaView.h"

namespace {

const char kErrorPage[] = "Error: Unknown Error";

void ShowStatus(CMFCRibbonStatusBarPane* pane, const std::string& text)
{
    if (!pane)
        return;
    pane->SetText(text);
    pane->Redraw();
}

// The error page holds its text once, however often it is written.
void WriteErrorPage(const std::string& path, CBinMemOutStream& stream)
{
    if (stream.GetSize() == 0)
        WriteString(kErrorPage, stream);
    SaveStreamToFile(path, stream);
}

}  // namespace

void CMainFrame::OnCompile()
{
    // The work-file name of this run: made at the first Compile, then kept.
    static std::string workFileBaseName;

    auto* child = dynamic_cast<CMDIChildWndEx*>(MDIGetActive());
    if (!child)
        return;
    // Only a script view has a text to compile.
    auto* view = dynamic_cast<CScintillaView*>(child->GetActiveView());
    if (!view)
        return;

    CScintillaCtrl& control = view->GetCtrl();
    const int length = static_cast<int>(control.GetTextLength());
    const std::string script = control.ReadAllText(length + 1);

    ShowStatus(m_statusPane, "Compiling...");

    // Both page waits dispatch every event: the main window may be closed
    // inside one, and then the command ends there.
    const wxWeakRef<CMainFrame> alive(this);
    m_outputPane.GetHtmlCtrl().Navigate2("about:blank");
    m_outputPane.WaitForPageLoaded();
    if (!alive)
        return;

    CBinMemOutStream resultStream;
    if (workFileBaseName.empty())
        workFileBaseName = CreateUniqueName();
    const editor::compile::WorkFiles files = editor::compile::MakeWorkFiles(workFileBaseName);

    try {
        CBinMemOutStream scriptStream;
        scriptStream.Write(reinterpret_cast<const unsigned char*>(script.data()), static_cast<int>(script.size()));
        SaveStreamToFile(files.script, scriptStream);
        ExecuteAndWait(editor::compile::CompilerCommandLine(GetProgramFolder(), files.script));
    } catch (...) {
        WriteErrorPage(files.resultPage, resultStream);
    }
    if (!FileExists(files.resultPage))
        WriteErrorPage(files.resultPage, resultStream);

    m_outputPane.GetHtmlCtrl().Navigate2(files.resultPage);
    m_outputPane.WaitForPageLoaded();
    if (!alive)
        return;

    ShowStatus(m_statusPane, "Ready");
    if (FileExists(files.compiledResult))
        platform::shell::ShellOpen(files.compiledResult);
}
