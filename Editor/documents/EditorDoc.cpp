/*
 * Script document that adds each file it opens successfully to the recent-file list. A failed open
 * leaves the list untouched.
 */
#include "Editor/documents/EditorDoc.h"

wxIMPLEMENT_DYNAMIC_CLASS(CEditorDoc, CScintillaDoc);

wxBEGIN_EVENT_TABLE(CEditorDoc, CScintillaDoc)
wxEND_EVENT_TABLE()

CEditorDoc::CEditorDoc() = default;

CEditorDoc::~CEditorDoc() = default;

BOOL CEditorDoc::OnNewDocument()
{
    return CScintillaDoc::OnNewDocument() ? TRUE : FALSE;
}

BOOL CEditorDoc::OnOpenDocument(LPCTSTR path)
{
    if (!CScintillaDoc::OnOpenDocument(path))
        return FALSE;
    AddToRecentFileList(path);
    return TRUE;
}
