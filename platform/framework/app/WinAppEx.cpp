#include "platform/framework/app/WinAppEx.h"

#include <cstdio>
#include <cstdlib>

#include <wx/docview.h>
#include <wx/filedlg.h>
#include <wx/filename.h>

#include "platform/framework/app/ProfileStore.h"
#include "platform/framework/app/ProgramArguments.h"
#include "platform/framework/core/ExactText.h"
#include "platform/framework/core/FileDialog.h"
#include "platform/framework/app/RecentFileList.h"
#include "platform/framework/app/Resources.h"
#include "platform/framework/core/CommandIds.h"
#include "platform/framework/docview/Adapters.h"
#include "platform/framework/docview/DocTemplate.h"
#include "platform/framework/docview/Document.h"
#include "platform/framework/docview/DocumentClosing.h"
#include "platform/framework/frame/MDIFrameWndEx.h"
#include "platform/framework/print/GtkPrintDialogs.h"
#include "platform/framework/print/JobEnd.h"
#include "platform/framework/print/PrintQueue.h"
#include "platform/framework/print/PrinterSettings.h"

namespace {

CWinAppEx* g_app = nullptr;

// The document manager hands every opened or saved file to the
// application's recent-file list.
class CDocManagerEx : public wxDocManager {
public:
    explicit CDocManagerEx(CWinAppEx& app) : wxDocManager(0, false), m_app(app)
    {
        // The class library's document commands, under its identifiers.
        Bind(wxEVT_MENU, &wxDocManager::OnFileClose, this, ID_FILE_CLOSE);
        Bind(wxEVT_MENU, &wxDocManager::OnFileSave, this, ID_FILE_SAVE);
        Bind(wxEVT_MENU, &wxDocManager::OnFileSaveAs, this, ID_FILE_SAVE_AS);
        Bind(wxEVT_MENU, &CDocManagerEx::OnWindowNew, this, ID_WINDOW_NEW);
        for (int id : {ID_FILE_CLOSE, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_WINDOW_NEW})
            Bind(wxEVT_UPDATE_UI, &wxDocManager::OnUpdateDisableIfNoDoc, this, id);
        // The class library disables a command that nothing on the route
        // handles: the edit commands are a view's, so without a document
        // they are disabled, from the ribbon and from their keys alike. A
        // view's own update handlers come first and decide while one is open.
        for (int id : {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_EDIT_CLEAR, ID_EDIT_UNDO, ID_EDIT_REDO,
                       ID_EDIT_SELECT_ALL, ID_EDIT_FIND, ID_EDIT_REPLACE, ID_EDIT_REPEAT})
            Bind(wxEVT_UPDATE_UI, &wxDocManager::OnUpdateDisableIfNoDoc, this, id);
    }

    void AddFileToHistory(const wxString& file) override
    {
        m_app.AddToRecentFileList(platform::core::BytesFromText(file));
    }
    wxFileHistory* GetFileHistory() const override { return m_app.GetRecentFileList(); }
    size_t GetHistoryFilesCount() const override
    {
        return m_app.GetRecentFileList() ? m_app.GetRecentFileList()->GetCount() : 0;
    }
    wxString GetHistoryFile(size_t i) const override
    {
        return m_app.GetRecentFileList() ? m_app.GetRecentFileList()->GetHistoryFile(i) : wxString();
    }

private:
    // A further view, in a frame of its own, on the active document.
    void OnWindowNew(wxCommandEvent&)
    {
        wxDocument* document = GetCurrentDocument();
        wxDocTemplate* docTemplate = document ? document->GetDocumentTemplate() : nullptr;
        if (!docTemplate || !docTemplate->CreateView(document))
            return;
        if (auto* adapter = dynamic_cast<platform::docview::DocumentAdapter*>(document))
            adapter->InitialUpdateViews();
    }

    CWinAppEx& m_app;
};

}  // namespace

CWinAppEx* AfxGetApp()
{
    return g_app;
}

CWinAppEx* CWinAppEx::GetApp()
{
    return g_app;
}

CWinAppEx::CWinAppEx(bool resourceSmartUpdate, std::string appName)
    : m_bResourceSmartUpdate(resourceSmartUpdate), m_appName(std::move(appName))
{
    g_app = this;
    wxApp::SetInstance(this);
    // The class library's Exit: the main window closes as the user closes it.
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent&) {
            if (m_pMainWnd)
                m_pMainWnd->Close();
        },
        ID_APP_EXIT);
    Bind(wxEVT_QUERY_END_SESSION, &CWinAppEx::OnQueryEndSession, this);
    Bind(wxEVT_END_SESSION, &CWinAppEx::OnEndSession, this);
}

CWinAppEx::~CWinAppEx()
{
    // The document manager goes in OnExit, while wx still runs; a program
    // that never ran the loop leaves it to the end of the process.
    // The settings hold toolkit objects that must not be destroyed after the
    // toolkit has been cleaned up (this object is a global): they are left
    // to the end of the process.
    (void)m_profile.release();
    if (g_app == this)
        g_app = nullptr;
    if (wxApp::GetInstance() == this)
        wxApp::SetInstance(nullptr);
}

bool CWinAppEx::Initialize(int& argc, wxChar** argv)
{
    if (wxApp::Initialize(argc, argv))
        return true;
    const std::string program =
        argc > 0 && argv[0] ? wxFileName(argv[0]).GetName().utf8_string() : std::string("program");
    const char* display = std::getenv("DISPLAY");
    if (display && *display)
        std::fprintf(stderr, "%s: cannot open the display \"%s\" to show windows on\n", program.c_str(), display);
    else
        std::fprintf(stderr, "%s: no display to show windows on (DISPLAY is not set)\n", program.c_str());
    std::fflush(nullptr);
    std::_Exit(1);
}

bool CWinAppEx::OnInit()
{
    return InitInstance();
}

int CWinAppEx::OnExit()
{
    int code = ExitInstance();
    wxApp::OnExit();  // windows waiting for deletion go first: they still reach the documents
    // A frame that outlives this (a start that failed) still points at the
    // manager; it then stays until the process ends.
    if (wxTopLevelWindows.IsEmpty()) {
        delete m_pDocManager;
        m_pDocManager = nullptr;
    }
    return code;
}

void CWinAppEx::OnAssertFailure(const wxChar* file, int line, const wxChar* func, const wxChar* cond, const wxChar* msg)
{
    std::fprintf(stderr, "%s(%d): check \"%s\" failed in %s(): %s\n", wxString(file).utf8_str().data(), line,
                 wxString(cond).utf8_str().data(), wxString(func).utf8_str().data(), wxString(msg).utf8_str().data());
}

bool CWinAppEx::InitInstance()
{
    if (m_appName.empty())
        m_appName = platform::app::FindString(AFX_IDS_APP_TITLE).value_or("Application");
    SetAppName(wxString::FromUTF8(m_appName));
    if (!m_pDocManager && !wxDocManager::GetDocumentManager())
        m_pDocManager = new CDocManagerEx(*this);
    else if (!m_pDocManager)
        m_pDocManager = wxDocManager::GetDocumentManager();
    return true;
}

int CWinAppEx::ExitInstance()
{
    if (m_pRecentFileList && m_profile)
        m_pRecentFileList->WriteList(*m_profile);
    // What waited for another program's lock gets one more (bounded) wait.
    if (m_profile && m_profile->HasWaitingChanges())
        m_profile->StoreWaitingChanges();
    // A print request of the command line that printed nothing ends the
    // program with a failure.
    return m_printRequestFailed ? 1 : 0;
}

// ---------------------------------------------------------------- profile

void CWinAppEx::SetRegistryKey(const std::string& key)
{
    m_registryKey = key;
    m_profile.reset();
}

std::string CWinAppEx::GetProfilePath() const
{
    std::string folder = platform::app::UserConfigFolder();
    if (folder.empty())
        return {};
    std::string app =
        m_appName.empty() ? platform::app::FindString(AFX_IDS_APP_TITLE).value_or("Application") : m_appName;
    if (!m_registryKey.empty())
        folder += "/" + m_registryKey;
    return folder + "/" + app + ".ini";
}

CProfileStore& CWinAppEx::GetProfile()
{
    std::string path = GetProfilePath();
    if (!m_profile || m_profileOpenedFor != path) {
        m_profile = std::make_unique<CProfileStore>(path);
        m_profileOpenedFor = path;
    }
    return *m_profile;
}

int CWinAppEx::GetProfileInt(const std::string& section, const std::string& entry, int defaultValue)
{
    return GetProfile().GetInt(section, entry, defaultValue);
}

bool CWinAppEx::WriteProfileInt(const std::string& section, const std::string& entry, int value)
{
    return GetProfile().WriteInt(section, entry, value);
}

std::string CWinAppEx::GetProfileString(const std::string& section, const std::string& entry,
                                        const std::string& defaultValue)
{
    return GetProfile().GetString(section, entry, defaultValue);
}

bool CWinAppEx::WriteProfileString(const std::string& section, const std::string& entry, const std::string& value)
{
    return GetProfile().WriteString(section, entry, value);
}

int CWinAppEx::GetInt(const std::string& entry, int defaultValue)
{
    return GetProfileInt(m_regSection, entry, defaultValue);
}

bool CWinAppEx::WriteInt(const std::string& entry, int value)
{
    return WriteProfileInt(m_regSection, entry, value);
}

std::string CWinAppEx::GetString(const std::string& entry, const std::string& defaultValue)
{
    return GetProfileString(m_regSection, entry, defaultValue);
}

bool CWinAppEx::WriteString(const std::string& entry, const std::string& value)
{
    return WriteProfileString(m_regSection, entry, value);
}

void CWinAppEx::LoadStdProfileSettings(unsigned maxMru)
{
    if (maxMru != 0) {
        delete m_pRecentFileList;
        m_pRecentFileList = new CRecentFileList("Recent File List", "File%d", maxMru);
        m_pRecentFileList->ReadList(GetProfile());
    }
    m_nNumPreviewPages = static_cast<unsigned>(GetProfileInt("Settings", "PreviewPages", 0));
}

void CWinAppEx::AddToRecentFileList(const std::string& path)
{
    if (!m_pRecentFileList || path.empty())
        return;
    m_pRecentFileList->AddFileToHistory(platform::core::TextFromBytes(path));
    // Stored at once, so a crash or a second instance sees the same list.
    m_pRecentFileList->WriteList(GetProfile());
}

wxDocument* CWinAppEx::OpenRecentFile(const std::string& path)
{
    wxDocument* document = OpenDocumentFile(path);
    if (!document && m_pRecentFileList) {
        m_pRecentFileList->Remove(path);
        m_pRecentFileList->WriteList(GetProfile());
    }
    return document;
}

// ---------------------------------------------------------------- workspace

bool CWinAppEx::LoadState(CMDIFrameWndEx* frame)
{
    if (!frame)
        return false;
    frame->LoadWorkspaceState(*this);
    LoadCustomState();
    return true;
}

bool CWinAppEx::SaveState(CMDIFrameWndEx* frame)
{
    if (!frame)
        return false;
    // The workspace is stored as a whole, in one change of the settings.
    CProfileStore::CBatch batch(GetProfile());
    frame->SaveWorkspaceState(*this);
    SaveCustomState();
    return batch.Commit() && GetProfile().IsWritable();
}

// ---------------------------------------------------------------- managers

bool CWinAppEx::InitContextMenuManager()
{
    if (!m_contextMenuManager)
        m_contextMenuManager = std::make_unique<CContextMenuManager>();
    return true;
}

bool CWinAppEx::InitKeyboardManager()
{
    if (!m_keyboardManager)
        m_keyboardManager = std::make_unique<CKeyboardManager>();
    return true;
}

bool CWinAppEx::InitTooltipManager()
{
    if (!m_tooltipManager)
        m_tooltipManager = std::make_unique<CTooltipManager>();
    return true;
}

// ---------------------------------------------------------------- documents

void CWinAppEx::AddDocTemplate(wxDocTemplate* docTemplate)
{
    if (!docTemplate || !m_pDocManager)
        return;
    if (!m_pDocManager->GetTemplates().Member(docTemplate))
        m_pDocManager->AssociateTemplate(docTemplate);
}

namespace {

CDocTemplate* FirstTemplate(wxDocManager* manager)
{
    if (!manager)
        return nullptr;
    for (auto* docTemplate : manager->GetTemplatesVector())
        if (auto* ours = dynamic_cast<CDocTemplate*>(docTemplate))
            return ours;
    return nullptr;
}

}  // namespace

wxDocument* CWinAppEx::OpenDocumentFile(const std::string& path)
{
    CDocTemplate* docTemplate = FirstTemplate(m_pDocManager);
    if (!docTemplate || path.empty())
        return nullptr;
    CDocument* document = docTemplate->OpenDocumentFile(path.c_str());
    return document ? document->GetWxDocument() : nullptr;
}

wxDocument* CWinAppEx::NewDocument()
{
    CDocTemplate* docTemplate = FirstTemplate(m_pDocManager);
    if (!docTemplate)
        return nullptr;
    CDocument* document = docTemplate->OpenDocumentFile(nullptr);
    return document ? document->GetWxDocument() : nullptr;
}

bool CWinAppEx::SaveAllModified()
{
    return platform::docview::SaveModified(platform::docview::OpenDocuments());
}

void CWinAppEx::CloseAllDocuments(bool /*endSession*/)
{
    platform::docview::CloseWithoutQuestions(platform::docview::OpenDocuments());
}

void CWinAppEx::OnQueryEndSession(wxCloseEvent& event)
{
    // Only asks: the windows stay until the session really ends.
    if (!SaveAllModified() && event.CanVeto())
        event.Veto();
}

void CWinAppEx::OnEndSession(wxCloseEvent&)
{
    CloseAllDocuments(true);
    if (m_pMainWnd)
        m_pMainWnd->Close(true);
}

void CWinAppEx::OnFileNew()
{
    NewDocument();
}

void CWinAppEx::OnFileOpen()
{
    CDocTemplate* docTemplate = FirstTemplate(m_pDocManager);
    wxString filter = "All Files (*.*)|*";
    if (docTemplate)
        filter = docTemplate->GetDescription() + "|" + docTemplate->GetFileFilter() + "|" + filter;
    platform::core::CFileDialog dialog(m_pMainWnd, "Open", m_lastOpenFolder, {}, filter,
                                       wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK)
        return;
    // The next dialog starts where this file was chosen; the GTK dialog
    // reports only the folder it was given as its directory.
    const std::string path = dialog.GetPathBytes();
    m_lastOpenFolder = path.substr(0, path.find_last_of('/'));
    OpenDocumentFile(path);
}

void CWinAppEx::OnFilePrintSetup()
{
    // The printer, its paper and orientation, for every later print,
    // Quick Print and preview of the run.
    platform::print::PrinterChoice choice = platform::print::CurrentPrinter();
    if (platform::print::ShowPrintSetupDialog(m_pMainWnd, choice))
        platform::print::SelectAppPrinter(choice);
}

// ---------------------------------------------------------------- command line

void CWinAppEx::SetCommandLineArguments(std::vector<std::string> arguments)
{
    m_arguments = std::move(arguments);
    m_argumentsSet = true;
}

std::vector<std::string> CWinAppEx::GetCommandLineArguments() const
{
    if (m_argumentsSet)
        return m_arguments;
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(platform::app::ArgumentBytes(argv[i]));
    return arguments;
}

void CWinAppEx::ParseCommandLine(CCommandLineInfo& info)
{
    info.Parse(GetCommandLineArguments());
}

bool CWinAppEx::ProcessShellCommand(CCommandLineInfo& info)
{
    switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        return NewDocument() != nullptr;
    case CCommandLineInfo::FileOpen: {
        // Every file named opens, in order; the start fails only when none did.
        std::vector<std::string> files = info.m_fileNames;
        if (files.empty())
            files.push_back(info.m_strFileName);
        bool anyOpened = false;
        for (const auto& file : files)
            anyOpened = OpenDocumentFile(file) != nullptr || anyOpened;
        return anyOpened;
    }
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo: {
        wxDocument* document = OpenDocumentFile(info.m_strFileName);
        if (!document)
            return false;
        if (info.m_nShellCommand == CCommandLineInfo::FilePrintTo) {
            // The printer named, with its own paper and orientation.
            const platform::print::DestinationFacts named = platform::print::AskDestination(info.m_strPrinterName);
            platform::print::PrinterChoice choice = platform::print::CurrentPrinter();
            choice.printer = info.m_strPrinterName;
            if (named.defaultPaper.IsKnown()) {
                choice.paper = named.defaultPaper;
                choice.landscape = named.landscape;
            }
            platform::print::SelectAppPrinter(choice);
        }
        // The program ends once the service has ended the job.
        platform::print::SetWaitForJobEnds(true);
        platform::print::ClearPrintFailed();
        if (auto* frame = GetMainFrame())
            frame->SendCommand(ID_FILE_PRINT_DIRECT);
        m_printRequestFailed = platform::print::PrintFailed();
        platform::print::SetWaitForJobEnds(false);
        if (document->Close())
            document->DeleteAllViews();
        // A print request ends the program once printed.
        return false;
    }
    case CCommandLineInfo::FileDDE:
    case CCommandLineInfo::FileNothing:
        return true;
    }
    return true;
}

CMDIFrameWndEx* CWinAppEx::GetMainFrame() const
{
    return dynamic_cast<CMDIFrameWndEx*>(m_pMainWnd);
}
