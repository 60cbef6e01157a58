#include "app/EditorApp.h"

#include <wx/docview.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/stc/stc.h>

#include "buildsupport/StartupOrder.h"
#include "app/DocumentTemplate.h"
#include "app/ProfileStore.h"
#include "app/Resources.h"
#include "app/ShellIntegration.h"
#include "mainframe/MainFrame.h"
#include "resources/EditorResources.h"
#include "resources/resource.h"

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
    RegisterEditorResources();
    BindCommands();
}

void CEditorApp::BindCommands()
{
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnAboutPage(); }, EditorCommandIds::AppAbout);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnFileNew(); }, EditorCommandIds::FileNew);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnFileOpenCommand(); }, EditorCommandIds::FileOpen);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnFilePrintSetup(); }, EditorCommandIds::FilePrintSetup);
}

bool CEditorApp::InitInstance()
{
    // 1. The editing component: wx links Scintilla and its lexers into the
    //    styled-text library; making (and dropping) one control initialises it.
    InitialiseEditingComponent();
    // 2. Common controls: part of the toolkit here, nothing to do.
    // 3.
    CWinAppEx::InitInstance();
    // 4. OLE: no such layer on this platform; the stand-in always succeeds.
    if (!InitialiseOle()) {
        wxMessageBox(wxString::FromUTF8(resources::LoadString(IDP_OLE_INIT_FAILED)), GetAppDisplayName(), wxOK);
        return false;
    }
    // 5. Hosting of controls: nothing to enable here.
    // 6.
    SetRegistryKey("Quillaby");
    // 7.
    LoadStdProfileSettings(8);
    // 8.
    InitContextMenuManager();
    InitKeyboardManager();
    InitTooltipManager();
    // 9.
    CMFCToolTipInfo tooltipParams;
    tooltipParams.m_bVislManagerTheme = true;
    GetTooltipManager()->SetTooltipParams(CTooltipManager::AFX_TOOLTIP_TYPE_ALL, "CMFCToolTipCtrl", tooltipParams);
    // 10.
    wxDocTemplate* docTemplate = CreateDocumentTemplate(*GetDocManager());
    if (!docTemplate)
        return false;
    AddDocTemplate(docTemplate);
    // 11.
    auto* mainFrame = new CMainFrame;
    if (!mainFrame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW_STYLE | FWS_ADDTOTITLE)) {
        // LoadFrame has destroyed the window already when creation failed.
        return false;
    }
    // 12.
    m_pMainWnd = mainFrame;
    SetTopWindow(mainFrame);
    // 13. Dropped files open as documents.
    AcceptDroppedFiles(mainFrame, *this);
    // 14. A start that names files while another Editor runs hands them
    //     over and ends; otherwise this start serves later ones.
    {
        CCommandLineInfo request;
        ParseCommandLine(request);
        if (request.m_nShellCommand == CCommandLineInfo::FileOpen && HandOverToRunningEditor(request.m_fileNames))
            return false;
    }
    EnableShellOpen(*this);
    // 15.
    RegisterShellFileTypes(*this, true);
    // 16.
    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    if (!ProcessShellCommand(cmdInfo))
        return false;
    // 17.
    mainFrame->Show(true);
    mainFrame->Update();
    // 18.
    return true;
}

void CEditorApp::PreLoadState()
{
    std::string name = resources::FindString(IDS_EDIT_MENU).value_or(std::string());
    GetContextMenuManager()->AddMenu(name, IDR_POPUP_EDIT);
}

void CEditorApp::LoadCustomState()
{
}

void CEditorApp::SaveCustomState()
{
}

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
    std::string folder = SamplesFolder();
    wxFileDialog dialog(nullptr, "Open", wxString::FromUTF8(folder), wxEmptyString,
                        "C++ Files (*.cpp)|*.cpp|All Files (*.*)|*", wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    int answer = dialog.ShowModal();
    path = dialog.GetPath().utf8_string();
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
    OpenWithDesktop(AboutPageAddress());
}
