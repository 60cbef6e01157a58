#include "Editor/app/EditorApp.h"

#include <wx/docview.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/stc/stc.h>

#include "Editor/app/StartupOrder.h"
#include "Editor/app/DocumentTemplate.h"
#include "platform/framework/app/ProfileStore.h"
#include "platform/framework/core/FileDialog.h"
#include "platform/framework/app/Resources.h"
#include "Editor/app/ShellIntegration.h"
#include "Editor/mainframe/MainFrame.h"
#include "Editor/resources/EditorResources.h"
#include "Editor/resources/resource.h"

CEditorApp theApp __attribute__((init_priority(QUILLABY_INIT_APPLICATION)));

namespace {

bool s_firstFileOpen = true;

}  // namespace

bool CEditorApp::IsFirstFileOpen()
{
    return s_firstFileOpen;
}

CEditorApp::CEditorApp() : CWinAppEx(true)
{
    editor::resources::RegisterEditorResources();
    BindCommands();
}

void CEditorApp::BindCommands()
{
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { OnAboutPage(); }, ID_APP_ABOUT);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { OnFileNew(); }, ID_FILE_NEW);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { OnFileOpenCommand(); }, ID_FILE_OPEN);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { OnFilePrintSetup(); }, ID_FILE_PRINT_SETUP);
}

bool CEditorApp::InitInstance()
{
    // The editing component: wx links Scintilla and its lexers into the
    // styled-text library; making (and dropping) one control initialises it.
    editor::app::InitialiseEditingComponent();
    // Common controls: part of the toolkit here, nothing to do.
    CWinAppEx::InitInstance();
    // OLE: no such layer on this platform; the stand-in always succeeds.
    if (!editor::app::InitialiseOle()) {
        wxMessageBox(wxString::FromUTF8(platform::app::LoadString(IDP_OLE_INIT_FAILED)), GetAppDisplayName(), wxOK);
        return false;
    }
    // Hosting of controls: nothing to enable here.
    SetRegistryKey("Quillaby");
    LoadStdProfileSettings(8);
    InitContextMenuManager();
    InitKeyboardManager();
    InitTooltipManager();
    CMFCToolTipInfo tooltipParams;
    tooltipParams.m_bVislManagerTheme = true;
    GetTooltipManager()->SetTooltipParams(CTooltipManager::AFX_TOOLTIP_TYPE_ALL, "CMFCToolTipCtrl", tooltipParams);
    wxDocTemplate* docTemplate = editor::app::CreateDocumentTemplate(*GetDocManager());
    if (!docTemplate)
        return false;
    AddDocTemplate(docTemplate);
    auto* mainFrame = new CMainFrame;
    if (!mainFrame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW_STYLE | FWS_ADDTOTITLE)) {
        // LoadFrame has destroyed the window already when creation failed.
        return false;
    }
    m_pMainWnd = mainFrame;
    SetTopWindow(mainFrame);
    // Dropped files open as documents.
    editor::app::AcceptDroppedFiles(mainFrame, *this);
    // A start that names files while another Editor runs hands them
    // over and ends; otherwise this start serves later ones.
    {
        CCommandLineInfo request;
        ParseCommandLine(request);
        if (request.m_nShellCommand == CCommandLineInfo::FileOpen &&
            editor::app::HandOverToRunningEditor(request.m_fileNames))
            return false;
    }
    editor::app::EnableShellOpen(*this);
    editor::app::RegisterShellFileTypes(*this, true);
    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    // A start that fails ends the program, unless files were handed over
    // while it ran: they are shown instead of going with it.
    if (!ProcessShellCommand(cmdInfo)) {
        editor::app::StopTakingHandOvers();
        if (!editor::app::GoOnForHandOvers(*this, false))
            return false;
    }
    mainFrame->Show(true);
    mainFrame->Update();
    editor::app::OpenHandedOverFiles();
    return true;
}

void CEditorApp::PreLoadState()
{
    std::string name = platform::app::FindString(IDS_EDIT_MENU).value_or(std::string());
    GetContextMenuManager()->AddMenu(name, IDR_POPUP_EDIT);
}

void CEditorApp::BeginEnding()
{
    editor::app::StopTakingHandOvers();
}

bool CEditorApp::GoOnInsteadOfEnding(bool documentsClosed)
{
    return editor::app::GoOnForHandOvers(*this, !documentsClosed);
}

void CEditorApp::LoadCustomState() {}

void CEditorApp::SaveCustomState() {}

void CEditorApp::OnFileOpenCommand()
{
    if (!s_firstFileOpen) {
        OnFileOpen();
        return;
    }
    std::string path;
    if (!PromptOpenInSamples(path))
        return;
    s_firstFileOpen = false;
    OpenDocumentFile(path);
}

bool CEditorApp::PromptOpenInSamples(std::string& path)
{
    std::string folder = editor::app::SamplesFolder();
    platform::core::CFileDialog dialog(nullptr, "Open", folder, {}, "C++ Files (*.cpp)|*.cpp|All Files (*.*)|*",
                                       wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    int answer = dialog.ShowModal();
    path = answer == wxID_OK ? dialog.GetPathBytes() : std::string();
    return answer == wxID_OK;
}

std::string CEditorApp::WebHost()
{
    std::string host = AfxGetApp() ? AfxGetApp()->GetProfileString("Settings", "WebHost") : std::string();
    if (host.empty())
        host = "https://www.quillaby.com/";
    if (host.back() != '/')
        host += '/';
    return host;
}

std::string CEditorApp::AboutPageAddress()
{
    return WebHost() + "index.php?art=help/about&ver=1.5";
}

void CEditorApp::OnAboutPage()
{
    editor::app::OpenWithDesktop(AboutPageAddress());
}
