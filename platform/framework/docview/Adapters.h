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
    bool IsModified() const override;
    void Modify(bool modified) override;
    bool DeleteContents() override;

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

protected:
    bool TryBefore(wxEvent& event) override;

private:
    CView* m_view;
    wxClassInfo* m_frameClass;
};

}  // namespace platform::docview
