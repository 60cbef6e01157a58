// The wx halves of documents and views. The wx doc manager owns them; each
// owns its class-library half and forwards wx's calls to it.
#pragma once

#include <wx/docview.h>

class CDocument;
class CView;

namespace platform::docview {

class DocumentAdapter : public wxDocument {
public:
    explicit DocumentAdapter(CDocument* document);
    // Clears the document (no view is left by now) and deletes it.
    ~DocumentAdapter() override;

    CDocument* GetDocument() const { return m_document; }

    bool OnNewDocument() override;
    bool OnOpenDocument(const wxString& path) override;
    bool OnSaveDocument(const wxString& path) override;
    bool OnSaveModified() override;
    // The save dialog with the template's filter as it is named, then all
    // files; the chosen file is saved and goes to the recent-file list.
    bool SaveAs() override;
    bool IsModified() const override;
    void Modify(bool modified) override;
    bool DeleteContents() override;

    // A view came or went: the windows are numbered anew.
    void OnChangedViewList() override;

    // Runs the initial update of every view that has not had it.
    void InitialUpdateViews();
    // Keeps wx's own flag in step without calling back into the document.
    void SetWxModified(bool modified) { wxDocument::Modify(modified); }

protected:
    bool TryBefore(wxEvent& event) override;

private:
    CDocument* m_document;
};

class ViewAdapter : public wxView {
public:
    ViewAdapter(CView* view, wxClassInfo* frameClass);
    // Destroys the view's window and deletes the view.
    ~ViewAdapter() override;

    CView* GetView() const { return m_view; }

    // Makes the child frame and the view's window in it.
    bool OnCreate(wxDocument* document, long flags) override;
    void OnDraw(wxDC* dc) override;
    void OnUpdate(wxView* sender, wxObject* hint) override;
    void OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) override;
    // A window of a document that other windows still show closes without
    // a question; the last one closes the document, which asks first.
    bool OnClose(bool deleteWindow) override;
    // The frame's title is the document's, numbered among its windows.
    void OnChangeFilename() override;

protected:
    bool TryBefore(wxEvent& event) override;

private:
    CView* m_view;
    wxClassInfo* m_frameClass;
};

}  // namespace platform::docview
