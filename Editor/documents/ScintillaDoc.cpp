#include "documents/ScintillaDoc.h"

#include "core/WaitCursor.h"
#include "views/ScintillaView.h"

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
    CScintillaView* view = FindEditorView();
    if (!modified && view)
        view->GetCtrl().Call(SCI_SETSAVEPOINT);
    CDocument::SetModifiedFlag(modified);
}

BOOL CScintillaDoc::IsModified()
{
    CScintillaView* view = FindEditorView();
    if (m_bModified)
        return TRUE;
    // Without its view the document only has its own flag.
    if (!view)
        return FALSE;
    return view->GetCtrl().Call(SCI_GETMODIFY) != 0 ? TRUE : FALSE;
}

void CScintillaDoc::DeleteContents()
{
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
            view->GetCtrl().Call(SCI_SETSAVEPOINT);
            view->GetCtrl().Call(SCI_SETREADONLY, 0);
        }
    }
    return saved;
}
