/*
 * Carries out the document's new, open and save sequences, its path and title, and walks over its
 * views, all around the paired wx document adapter. Opening reads a CFile through a load archive;
 * saving writes through a SafeSaveFile into a store archive and commits it, so the target changes
 * only once everything is written. Both report failures through ReportSaveLoadException and clear
 * the modified flag only on success. Calls that reach the wx side (modified state, title,
 * filename, views, template) are skipped while no adapter is attached. View positions are indices
 * plus one, so a null position ends a walk.
 */
#include "platform/framework/docview/Document.h"

#include "platform/framework/core/ExactText.h"

#include <cerrno>
#include <string>
#include <vector>

#include <wx/filename.h>

#include "platform/framework/core/MessageBox.h"
#include "platform/framework/core/WaitCursor.h"
#include "platform/framework/docview/Adapters.h"
#include "platform/framework/docview/DocTemplate.h"
#include "platform/framework/docview/MDIChildWndEx.h"
#include "platform/framework/docview/SafeSaveFile.h"
#include "platform/framework/docview/View.h"

wxIMPLEMENT_DYNAMIC_CLASS(CDocument, CCmdTarget);

CDocument::CDocument() = default;

CDocument::~CDocument() = default;

void CDocument::Serialize(CArchive&) {}

BOOL CDocument::IsModified()
{
    return m_bModified;
}

void CDocument::SetModifiedFlag(BOOL modified)
{
    // The wx document's modified state is kept in step with m_bModified whenever an adapter is
    // attached.
    m_bModified = modified;
    if (m_adapter)
        m_adapter->SetWxModified(modified != FALSE);
}

void CDocument::DeleteContents() {}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.clear();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCTSTR path)
{
    CFile file;
    // The cause starts as none, so an Open failure that sets no cause is reported with the generic
    // message.
    CFileException error(CFileException::none, 0, path ? path : "");
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite, &error)) {
        ReportSaveLoadException(path, &error, FALSE);
        return FALSE;
    }
    DeleteContents();
    SetModifiedFlag(TRUE);  // dirty while the file is being read
    try {
        CWaitCursor wait;
        // An empty file opens as an empty document without calling Serialize.
        if (file.GetLength() != 0) {
            CArchive archive(&file, CArchive::load);
            archive.m_pDocument = this;
            Serialize(archive);
        }
        file.Close();
    } catch (const CFileException& readError) {
        file.Abort();
        DeleteContents();
        ReportSaveLoadException(path, &readError, FALSE);
        return FALSE;
    } catch (const std::exception&) {
        file.Abort();
        DeleteContents();
        ReportSaveLoadException(path, nullptr, FALSE);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR path)
{
    platform::docview::SafeSaveFile file;
    CFileException error(CFileException::none, 0, path ? path : "");
    // Open refuses a directory, a file that is not regular, or a read-only target, and fills
    // error.
    if (!file.Open(path, &error)) {
        ReportSaveLoadException(path, &error, TRUE);
        return FALSE;
    }
    try {
        CWaitCursor wait;
        CArchive archive(&file.File(), CArchive::store);
        archive.m_pDocument = this;
        Serialize(archive);
        // Commit throws CFileException when the new file cannot replace the target; the flag below
        // is then left as it was.
        file.Commit();
    } catch (const CFileException& writeError) {
        file.Discard();
        ReportSaveLoadException(path, &writeError, TRUE);
        return FALSE;
    } catch (const std::exception&) {
        file.Discard();
        ReportSaveLoadException(path, nullptr, TRUE);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::ReportSaveLoadException(LPCTSTR path, const CFileException* error, BOOL saving)
{
    std::string text;
    // A null error or a cause of none falls back to the fixed text, chosen by saving.
    if (error && error->m_cause != CFileException::none) {
        // Name the document's file, not a scratch file that stood in for it.
        CFileException named = *error;
        named.m_fileName = path ? path : "";
        text = named.GetErrorMessage();
    } else
        text = saving ? "Failed to save document." : "Failed to open document.";
    AfxMessageBox(text, MB_ICONEXCLAMATION);
}

void CDocument::SetPathName(LPCTSTR path, BOOL addToRecentFiles)
{
    m_strPathName = path ? path : "";
    // Names are the system's bytes, whatever they are.
    const wxString exactPath = platform::core::TextFromBytes(m_strPathName);
    // The title is the name part of the path, so "/src/first.cpp" becomes "first.cpp"; an empty
    // path gives an empty title.
    SetTitle(platform::core::BytesFromText(wxFileName(exactPath).GetFullName()).c_str());
    if (m_adapter) {
        m_adapter->SetFilename(exactPath, true);
        // Marks the wx document as saved to this file, so a later wx save goes to this path
        // instead of asking for one.
        m_adapter->SetDocumentSaved(true);
    }
    // An empty or null path is never added to the recent-file list.
    if (addToRecentFiles && !m_strPathName.empty())
        AddToRecentFileList(m_strPathName.c_str());
}

void CDocument::SetTitle(LPCTSTR title)
{
    m_strTitle = title ? title : "";
    if (!m_adapter)
        return;
    // The display conversion is needed because a title taken from a file name may not be valid
    // UTF-8.
    m_adapter->SetTitle(platform::core::DisplayTextFromBytes(m_strTitle));
    // The frames of the views show the new title.
    for (wxView* view : m_adapter->GetViewsVector())
        view->OnChangeFilename();
}

POSITION CDocument::GetFirstViewPosition() const
{
    if (!m_adapter || m_adapter->GetViewsVector().empty())
        return nullptr;
    // Index 0 is encoded as 1, so a document with views never hands out a null first position.
    return platform::docview::PositionFromIndex(0);
}

CView* CDocument::GetNextView(POSITION& position) const
{
    if (!position || !m_adapter) {
        position = nullptr;
        return nullptr;
    }
    const auto views = m_adapter->GetViewsVector();
    const std::size_t index = platform::docview::IndexFromPosition(position);
    CView* view = index < views.size() ? CView::FromWx(views[index]) : nullptr;
    // With two views, position 1 gives view 0 and position 2; position 2 gives view 1 and null,
    // because 2 < 2 fails.
    position = index + 1 < views.size() ? platform::docview::PositionFromIndex(index + 1) : nullptr;
    return view;
}

void CDocument::UpdateAllViews(CView* sender, LPARAM hint)
{
    POSITION position = GetFirstViewPosition();
    while (position) {
        CView* view = GetNextView(position);
        // A wx view that is not a CView comes back null and is skipped, as is the sender.
        if (view && view != sender)
            view->OnUpdate(sender, hint);
    }
}

void CDocument::UpdateFrameCounts()
{
    if (!m_adapter)
        return;
    // The frames are collected first, so their count is known before any is numbered.
    std::vector<CMDIChildWndEx*> frames;
    for (wxView* view : m_adapter->GetViewsVector())
        if (auto* frame = dynamic_cast<CMDIChildWndEx*>(view->GetFrame()))
            frames.push_back(frame);
    int number = 0;
    for (CMDIChildWndEx* frame : frames) {
        // With three frames they get 1, 2 and 3; a single frame gets 0, so its title has no
        // suffix.
        frame->SetWindowNumber(frames.size() > 1 ? ++number : 0);
        frame->OnUpdateFrameTitle();
    }
}

CDocTemplate* CDocument::GetDocTemplate() const
{
    // Null when no adapter is attached or when the template is not a CDocTemplate.
    return m_adapter ? dynamic_cast<CDocTemplate*>(m_adapter->GetDocumentTemplate()) : nullptr;
}

void CDocument::AddToRecentFileList(LPCTSTR path)
{
    wxDocManager* manager = wxDocManager::GetDocumentManager();
    if (manager && path && *path)
        manager->AddFileToHistory(platform::core::TextFromBytes(path));
}

wxDocument* CDocument::GetWxDocument() const
{
    return m_adapter;
}

CDocument* CDocument::FromWx(wxDocument* document)
{
    auto* adapter = dynamic_cast<platform::docview::DocumentAdapter*>(document);
    return adapter ? adapter->GetDocument() : nullptr;
}
