// The application object of a document program: wx's application with the
// class library's profile functions (over an INI file), recent-file list,
// workspace state, document manager and shell command line.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <wx/app.h>

#include "platform/framework/app/CommandLineInfo.h"
#include "platform/framework/app/FeatureManagers.h"

class wxDocManager;
class wxDocTemplate;
class wxDocument;
class CMDIFrameWndEx;
class CProfileStore;
class CRecentFileList;

class CWinAppEx : public wxApp {
public:
    // Registers itself as wx's application object. The application name comes
    // from string AFX_IDS_APP_TITLE when `appName` is empty.
    explicit CWinAppEx(bool resourceSmartUpdate = false, std::string appName = {});
    ~CWinAppEx() override;

    CWinAppEx(const CWinAppEx&) = delete;
    CWinAppEx& operator=(const CWinAppEx&) = delete;

    // wx deletes its application object when the toolkit cannot start, which
    // this one (a global, or on a stack) must not be: without a display the
    // program says so and ends here with 1.
    bool Initialize(int& argc, wxChar** argv) override;
    // wx's entry points run the class library's ones.
    bool OnInit() override;
    int OnExit() override;
    // A failed toolkit check is reported on the standard error stream, never
    // in a modal box that would stop the program.
    void OnAssertFailure(const wxChar* file, int line, const wxChar* func, const wxChar* cond,
                         const wxChar* msg) override;

    // Base: creates the document manager. Overrides call it first.
    virtual bool InitInstance();
    // Saves the recent-file list; returns the exit code.
    virtual int ExitInstance();
    // Called while the main frame loads, before its workspace state is read.
    virtual void PreLoadState() {}
    // The main frame begins to close: the program is ending from now on.
    virtual void BeginEnding() {}
    // Once the documents were asked (closed or not): true when the program
    // goes on after all; by default when a document stayed open.
    virtual bool GoOnInsteadOfEnding(bool documentsClosed) { return !documentsClosed; }
    virtual void LoadCustomState() {}
    virtual void SaveCustomState() {}

    // ---- names and profile ----
    const std::string& GetAppName() const { return m_appName; }
    // Settings then live in <config folder>/<key>/<application name>.ini.
    void SetRegistryKey(const std::string& key);
    const std::string& GetRegistryKey() const { return m_registryKey; }
    std::string GetProfilePath() const;
    CProfileStore& GetProfile();

    int GetProfileInt(const std::string& section, const std::string& entry, int defaultValue);
    bool WriteProfileInt(const std::string& section, const std::string& entry, int value);
    std::string GetProfileString(const std::string& section, const std::string& entry,
                                 const std::string& defaultValue = {});
    bool WriteProfileString(const std::string& section, const std::string& entry, const std::string& value);

    // The section of the workspace state ("Workspace") and values in it.
    const std::string& GetRegSectionPath() const { return m_regSection; }
    int GetInt(const std::string& entry, int defaultValue = 0);
    bool WriteInt(const std::string& entry, int value);
    std::string GetString(const std::string& entry, const std::string& defaultValue = {});
    bool WriteString(const std::string& entry, const std::string& value);

    // Recent-file list with `maxMru` entries and the print-preview page count.
    void LoadStdProfileSettings(unsigned maxMru = 4);
    CRecentFileList* GetRecentFileList() const { return m_pRecentFileList; }
    virtual void AddToRecentFileList(const std::string& path);
    // Opens an entry of the recent-file list; one that fails to open is
    // taken off the list.
    wxDocument* OpenRecentFile(const std::string& path);
    unsigned GetPreviewPages() const { return m_nNumPreviewPages; }

    // ---- workspace state of the main frame ----
    bool LoadState(CMDIFrameWndEx* frame);
    bool SaveState(CMDIFrameWndEx* frame);

    // ---- feature-pack managers ----
    bool InitContextMenuManager();
    bool InitKeyboardManager();
    bool InitTooltipManager();
    CContextMenuManager* GetContextMenuManager() const { return m_contextMenuManager.get(); }
    CKeyboardManager* GetKeyboardManager() const { return m_keyboardManager.get(); }
    CTooltipManager* GetTooltipManager() const { return m_tooltipManager.get(); }

    // ---- documents ----
    wxDocManager* GetDocManager() const { return m_pDocManager; }
    void AddDocTemplate(wxDocTemplate* docTemplate);
    // Through the first document template; null when it cannot be opened.
    virtual wxDocument* OpenDocumentFile(const std::string& path);
    wxDocument* NewDocument();
    // Asks every modified document whether to save it, in order; false at
    // the first Cancel (or failed save), and nothing after it is asked.
    virtual bool SaveAllModified();
    // Closes every document and its windows without a question.
    void CloseAllDocuments(bool endSession);
    void OnFileNew();
    void OnFileOpen();  // the standard open dialog of the document manager
    void OnFilePrintSetup();

    // ---- command line ----
    // Arguments after the program name; by default wx's argv. Tests set them.
    void SetCommandLineArguments(std::vector<std::string> arguments);
    std::vector<std::string> GetCommandLineArguments() const;
    void ParseCommandLine(CCommandLineInfo& info);
    virtual bool ProcessShellCommand(CCommandLineInfo& info);

    // ---- main window ----
    wxWindow* m_pMainWnd = nullptr;
    CMDIFrameWndEx* GetMainFrame() const;

    // The one application object (the class library's AfxGetApp).
    static CWinAppEx* GetApp();

    bool m_bResourceSmartUpdate;

protected:
    wxDocManager* m_pDocManager = nullptr;
    CRecentFileList* m_pRecentFileList = nullptr;
    unsigned m_nNumPreviewPages = 0;

private:
    std::string m_appName;
    std::string m_registryKey;
    std::string m_regSection = "Workspace";
    std::unique_ptr<CProfileStore> m_profile;
    std::string m_profileOpenedFor;
    std::unique_ptr<CContextMenuManager> m_contextMenuManager;
    std::unique_ptr<CKeyboardManager> m_keyboardManager;
    std::unique_ptr<CTooltipManager> m_tooltipManager;
    // A desktop log-out: the session asks first (the documents are asked
    // then, a Cancel vetoes it), then ends (they close unasked).
    void OnQueryEndSession(wxCloseEvent& event);
    void OnEndSession(wxCloseEvent& event);

    std::vector<std::string> m_arguments;
    bool m_argumentsSet = false;
    std::string m_lastOpenFolder;  // bytes
    bool m_printRequestFailed = false;
};

// The class library's global accessor.
CWinAppEx* AfxGetApp();
