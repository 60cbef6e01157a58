/*
 * Bridges wx's document/view framework to the class-library CDocument and CView. Each adapter sets
 * a back-pointer on its half, owns that half and deletes it in its own destructor. wx's calls
 * reach the adapters, which pass new, open, save, modified-flag and close requests to the
 * CDocument, and update, activation and event routing to the CView. ViewAdapter::OnCreate makes
 * the MDI child frame from the template's frame class and puts the view's window in it. Each view
 * gets one initial update, flagged on the view, before any of its updates are passed on.
 */
#include "platform/framework/docview/Adapters.h"

#include <wx/sizer.h>

#include "platform/framework/core/ExactText.h"
#include "platform/framework/core/FileDialog.h"
#include "platform/framework/core/MessageBox.h"
#include "platform/framework/docview/DocTemplate.h"
#include "platform/framework/docview/Document.h"
#include "platform/framework/docview/MDIChildWndEx.h"
#include "platform/framework/docview/View.h"

// ---- documents ---------------------------------------------------------

namespace platform::docview {

DocumentAdapter::DocumentAdapter(CDocument* document) : m_document(document)
{
    // The back-pointer lets the document reach its wx side. It is cleared again before the
    // document is deleted.
    m_document->m_adapter = this;
}

DocumentAdapter::~DocumentAdapter()
{
    // The frames and views are gone: clear what is left, then the document.
    m_document->DeleteContents();
    m_document->m_adapter = nullptr;
    delete m_document;
}

bool DocumentAdapter::OnNewDocument()
{
    if (!m_document->OnNewDocument())
        return false;
    // Marked as not saved, so OpenDocumentFile's search for an open file passes over it: its file
    // name is only a title.
    SetDocumentSaved(false);
    // The template names new documents; the title goes first, so the views
    // that the new file name notifies show it.
    auto* docTemplate = dynamic_cast<CDocTemplate*>(GetDocumentTemplate());
    // With document name "Text" and one untitled document so far, the title is "Text2".
    const std::string title = docTemplate ? docTemplate->GetDefaultTitle() : std::string("Untitled");
    m_document->SetTitle(title.c_str());
    SetFilename(wxString::FromUTF8(title), true);
    // Views get their initial update only once the contents and title are set.
    InitialUpdateViews();
    return true;
}

bool DocumentAdapter::OnOpenDocument(const wxString& path)
{
    // wx text goes back to the system's bytes, because the CDocument works on narrow paths.
    const std::string bytes = platform::core::BytesFromText(path);
    if (!m_document->OnOpenDocument(bytes.c_str()))
        return false;
    // The path is recorded only when the load succeeded.
    m_document->SetPathName(bytes.c_str(), FALSE);
    InitialUpdateViews();
    return true;
}

bool DocumentAdapter::OnSaveDocument(const wxString& path)
{
    const std::string bytes = platform::core::BytesFromText(path);
    // As with opening, the path is recorded only after a successful save.
    if (!m_document->OnSaveDocument(bytes.c_str()))
        return false;
    m_document->SetPathName(bytes.c_str(), FALSE);
    return true;
}

bool DocumentAdapter::OnSaveModified()
{
    // An unmodified document closes without a question.
    if (!IsModified())
        return true;
    const std::string question = "Save changes to " + GetUserReadableName().utf8_string() + "?";
    switch (AfxMessageBox(question, MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDYES:
        // Yes closes only if the save succeeds. Cancel, or any other answer, returns false and
        // stops the close.
        return Save();
    case IDNO:
        return true;
    default:
        return false;
    }
}

bool DocumentAdapter::SaveAs()
{
    wxDocTemplate* docTemplate = GetDocumentTemplate();
    if (!docTemplate)
        return false;
    // The filter name already shows its pattern ("C++ Files (*.cpp)").
    const wxString filter = docTemplate->GetDescription() + "|" + docTemplate->GetFileFilter() + "|All Files (*.*)|*";
    // Names are the system's bytes, whatever they are.
    const std::string current = platform::core::BytesFromText(GetFilename());
    // "/home/u/a.txt" gives folder "/home/u" and name "a.txt". With no slash, slash+1 wraps from
    // npos to 0, so the whole string is the name and the folder comes from the manager's last
    // directory.
    const std::size_t slash = current.find_last_of('/');
    std::string folder = slash == std::string::npos ? std::string() : current.substr(0, slash);
    if (folder.empty() && GetDocumentManager())
        folder = platform::core::BytesFromText(GetDocumentManager()->GetLastDirectory());
    platform::core::CFileDialog dialog(GetDocumentWindow(), "Save As", folder, current.substr(slash + 1), filter,
                                       wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    std::string path = dialog.GetPathBytes();
    // A name typed without an extension under the script filter gets the scripts' one.
    const std::size_t nameStart = path.find_last_of('/') + 1;
    const std::size_t dot = path.find_last_of('.');
    const bool noExtension = dot == std::string::npos || dot <= nameStart || dot + 1 == path.size();
    // Index 0 is the template's own filter; under All Files the name stays as typed. With
    // extension "cpp", "/src/main" becomes "/src/main.cpp".
    if (dialog.GetFilterIndex() == 0 && noExtension)
        path += "." + platform::core::BytesFromText(docTemplate->GetDefaultExtension());
    // This class's own OnSaveDocument, so the path is recorded on the document as after a plain
    // save.
    if (!OnSaveDocument(platform::core::TextFromBytes(path)))
        return false;
    CDocument::AddToRecentFileList(path.c_str());
    return true;
}

bool DocumentAdapter::IsModified() const
{
    return m_document->IsModified() != FALSE;
}

void DocumentAdapter::Modify(bool modified)
{
    m_document->SetModifiedFlag(modified ? TRUE : FALSE);
}

bool DocumentAdapter::DeleteContents()
{
    m_document->DeleteContents();
    return true;
}

void DocumentAdapter::OnChangedViewList()
{
    // The base deletes the document when the last view has gone.
    if (!GetViewsVector().empty())
        m_document->UpdateFrameCounts();
    wxDocument::OnChangedViewList();
}

void DocumentAdapter::InitialUpdateViews()
{
    for (wxView* wxview : GetViewsVector()) {
        CView* view = CView::FromWx(wxview);
        // The flag keeps each view to one initial update however often this runs. wx views that
        // are not CViews are skipped.
        if (view && !view->m_initialUpdateDone) {
            view->m_initialUpdateDone = true;
            view->OnInitialUpdate();
        }
    }
}

bool DocumentAdapter::TryBefore(wxEvent& event)
{
    // The document's own handlers come before wx's document routing; an event handled there goes
    // no further.
    return m_document->ProcessEventLocally(event) || wxDocument::TryBefore(event);
}

// ---- views -------------------------------------------------------------

ViewAdapter::ViewAdapter(CView* view, wxClassInfo* frameClass) : m_view(view), m_frameClass(frameClass)
{
    m_view->m_adapter = this;
}

ViewAdapter::~ViewAdapter()
{
    // The window goes first, while the view is still whole, so its destroy
    // handler runs as the most derived view's.
    CView* view = m_view;
    // Nulled first, because OnUpdate, OnActivateView and TryBefore check m_view, so events raised
    // while the window dies do nothing.
    m_view = nullptr;
    view->DestroyWindow();
    view->m_adapter = nullptr;
    delete view;
}

bool ViewAdapter::OnCreate(wxDocument* document, long)
{
    wxAuiMDIParentFrame* parent = CDocTemplate::GetMDIParent();
    // If the frame class is missing, the object is not a CMDIChildWndEx, or no MDI parent exists,
    // the view fails. Whatever was made is deleted.
    wxObject* made = m_frameClass ? m_frameClass->CreateObject() : nullptr;
    auto* frame = dynamic_cast<CMDIChildWndEx*>(made);
    if (!frame || !parent) {
        delete made;
        return false;
    }
    CREATESTRUCT cs;
    // A frame that refuses in PreCreateWindow, or fails to create, is deleted and no view window
    // is made.
    if (!frame->PreCreateWindow(cs) ||
        !frame->Create(document, this, parent, wxID_ANY, document->GetUserReadableName())) {
        delete frame;
        return false;
    }
    SetFrame(frame);
    const wxSize size = frame->GetClientSize();
    // The view's window starts at the frame's client size, and the sizer below keeps it filling
    // the frame.
    if (!m_view->Create(frame, CRect(0, 0, size.GetWidth(), size.GetHeight()))) {
        // The frame must not delete this view: the template does.
        frame->SetView(nullptr);
        // Frame and adapter are unlinked both ways before the frame goes, so neither points at the
        // other afterwards.
        SetDocChildFrame(nullptr);
        SetFrame(nullptr);
        frame->Destroy();
        return false;
    }
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_view->GetSafeHwnd(), 1, wxEXPAND);
    frame->SetSizer(sizer);
    frame->Layout();
    // The document's frames are renumbered now that this one exists. FromWx gives null for a wx
    // document of another kind.
    if (CDocument* ours = CDocument::FromWx(document))
        ours->UpdateFrameCounts();
    return true;
}

void ViewAdapter::OnDraw(wxDC*)
{
    // The view's window paints itself.
}

void ViewAdapter::OnUpdate(wxView* sender, wxObject*)
{
    // Updates that come before the initial one are dropped. A sender that is not a CView reaches
    // OnUpdate as null.
    if (m_view && m_view->m_initialUpdateDone)
        m_view->OnUpdate(CView::FromWx(sender), 0);
}

void ViewAdapter::OnActivateView(bool activate, wxView* activeView, wxView* deactiveView)
{
    if (m_view)
        m_view->OnActivateView(activate ? TRUE : FALSE, CView::FromWx(activeView), CView::FromWx(deactiveView));
}

bool ViewAdapter::OnClose(bool deleteWindow)
{
    // With more than one view, this window goes alone: the document stays open and nothing asks to
    // save.
    if (wxDocument* document = GetDocument(); document && document->GetViewsVector().size() > 1)
        return true;
    return wxView::OnClose(deleteWindow);
}

void ViewAdapter::OnChangeFilename()
{
    // Frames of other classes fall back to wx's handling.
    if (auto* frame = dynamic_cast<CMDIChildWndEx*>(GetFrame()))
        frame->OnUpdateFrameTitle();
    else
        wxView::OnChangeFilename();
}

bool ViewAdapter::TryBefore(wxEvent& event)
{
    // The view's own handlers come first; wx's view routing sees only what they leave.
    if (m_view && m_view->ProcessEventLocally(event))
        return true;
    return wxView::TryBefore(event);
}

}  // namespace platform::docview
