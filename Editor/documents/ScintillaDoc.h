// CScintillaDoc: a document whose text lives in the editing control of its
// first editor view. Loading, saving, clearing and the modified state all go
// through that view.
#pragma once

#include "platform/framework/docview/Document.h"

class CScintillaView;

class CScintillaDoc : public CDocument {
public:
    CScintillaDoc();
    ~CScintillaDoc() override;

    void Serialize(CArchive& archive) override;
    // The document's own flag, or the control's text differing from its save point.
    BOOL IsModified() override;
    // FALSE also makes the control's current text its save point.
    void SetModifiedFlag(BOOL modified = TRUE) override;
    void DeleteContents() override;
    // After a successful save the text is editable again.
    BOOL OnSaveDocument(LPCTSTR path) override;

    // The first view of kind CScintillaView, or null.
    virtual CScintillaView* FindEditorView();

    wxDECLARE_ABSTRACT_CLASS(CScintillaDoc);
};
