/*
 * Keeps the document's text in the editing control of its first CScintillaView, which
 * FindEditorView searches for on every call. The modified state, clearing, serialising and saving
 * act on that control when one exists. Otherwise they fall back to the base document.
 */
#include "Editor/documents/ScintillaDoc.h"

#include "platform/framework/core/WaitCursor.h"
#include "Editor/views/ScintillaView.h"

wxIMPLEMENT_ABSTRACT_CLASS(CScintillaDoc, CDocument);

CScintillaDoc::CScintillaDoc() = default;

CScintillaDoc::~CScintillaDoc() = default;

CScintillaView* CScintillaDoc::FindEditorView()
{
    POSITION position = GetFirstViewPosition();
    while (position) {
        CView* view = GetNextView(position);
        if (view && view->IsKindOf(RUNTIME_CLASS(CScintillaView)))
            return static_cast<CScintillaView*>(view);
    }
    return nullptr;
}

void CScintillaDoc::SetModifiedFlag(BOOL modified)
{
    // Clearing the flag moves the control's save point, so IsModified stays false until the text
    // changes again.
    CScintillaView* view = FindEditorView();
    if (!modified && view)
        view->GetCtrl().SetSavePoint();
    CDocument::SetModifiedFlag(modified);
}

BOOL CScintillaDoc::IsModified()
{
    CScintillaView* view = FindEditorView();
    // The document's own flag wins. Only when it is clear does the control's modify state decide.
    if (m_bModified)
        return TRUE;
    // Without its view the document only has its own flag.
    if (!view)
        return FALSE;
    return view->GetCtrl().GetModify() ? TRUE : FALSE;
}

void CScintillaDoc::DeleteContents()
{
    // The base state is cleared first. Then the control's text is emptied under a wait cursor,
    // which is restored afterwards.
    CDocument::DeleteContents();
    CWaitCursor wait;
    if (CScintillaView* view = FindEditorView())
        view->ClearText();
    wait.Restore();
}

void CScintillaDoc::Serialize(CArchive& archive)
{
    if (CScintillaView* view = FindEditorView())
        view->Serialize(archive);
}

BOOL CScintillaDoc::OnSaveDocument(LPCTSTR path)
{
    const BOOL saved = CDocument::OnSaveDocument(path);
    if (saved) {
        if (CScintillaView* view = FindEditorView()) {
            // The saved text becomes the new save point, so the control reports no changes.
            view->GetCtrl().SetSavePoint();
            view->GetCtrl().SetReadOnly(false);
        }
    }
    return saved;
}
