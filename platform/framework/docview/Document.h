// CDocument: the class library's document with its own modified flag, its
// views in order, path and title, and the open/save/new sequences. It is
// paired with a wxDocument (DocumentAdapter) through which the wx doc manager
// creates, saves and closes it; GetWxDocument/FromWx cross between the two.
#pragma once

#include <string>

#include "platform/framework/core/Archive.h"
#include "platform/framework/core/CmdTarget.h"
#include "platform/framework/docview/Position.h"

class wxDocument;
class CView;
class CDocTemplate;
namespace platform::docview {
class DocumentAdapter;
}  // namespace platform::docview

class CDocument : public CCmdTarget {
public:
    CDocument();
    ~CDocument() override;

    virtual void Serialize(CArchive& archive);
    virtual BOOL IsModified();
    virtual void SetModifiedFlag(BOOL modified = TRUE);
    // Empties the document's data; the default does nothing.
    virtual void DeleteContents();
    // DeleteContents, clears the path, not modified.
    virtual BOOL OnNewDocument();
    // Opens the file for reading, DeleteContents, modified for the time of
    // the load, Serialize unless the file is empty, then not modified. A file
    // that cannot be opened or read is reported and gives FALSE.
    virtual BOOL OnOpenDocument(LPCTSTR path);
    // Writes through Serialize into a new file beside the target that then
    // replaces it, so a failed save leaves the old file intact; not modified
    // afterwards. A failure is reported and gives FALSE.
    virtual BOOL OnSaveDocument(LPCTSTR path);
    // Shows a load or save failure in a message box.
    virtual void ReportSaveLoadException(LPCTSTR path, const CFileException* error, BOOL saving);

    const std::string& GetPathName() const { return m_strPathName; }
    virtual void SetPathName(LPCTSTR path, BOOL addToRecentFiles = TRUE);
    const std::string& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(LPCTSTR title);

    POSITION GetFirstViewPosition() const;
    CView* GetNextView(POSITION& position) const;
    void UpdateAllViews(CView* sender, LPARAM hint = 0);
    // Numbers the windows of the document (none while it has one) and
    // updates their titles.
    virtual void UpdateFrameCounts();

    CDocTemplate* GetDocTemplate() const;
    // Adds a path to the application's recent-file list.
    static void AddToRecentFileList(LPCTSTR path);

    wxDocument* GetWxDocument() const;
    static CDocument* FromWx(wxDocument* document);

protected:
    BOOL m_bModified = FALSE;
    std::string m_strPathName;
    std::string m_strTitle;

private:
    friend class platform::docview::DocumentAdapter;
    platform::docview::DocumentAdapter* m_adapter = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CDocument);
};
