// CEditorDoc: the script document that the application's template creates.
#pragma once

#include "Editor/documents/ScintillaDoc.h"

class CEditorDoc : public CScintillaDoc {
public:
    CEditorDoc();
    ~CEditorDoc() override;

    BOOL OnNewDocument() override;
    // Opens the file and puts it at the top of the recent-file list.
    BOOL OnOpenDocument(LPCTSTR path) override;

    wxDECLARE_DYNAMIC_CLASS(CEditorDoc);
    wxDECLARE_EVENT_TABLE();
};
