/*
 * Builds the class-library document templates on top of wx's. A template makes CDocument and CView
 * objects from runtime classes and wraps each in its adapter. It opens files or starts new
 * documents through those adapters, and it counts successful new documents for their titles.
 * POSITION values walk, as indices, the manager's documents of one template or its templates of
 * this kind. A parent frame set by SetMDIParent, or failing that the app's top window, is the
 * parent that GetMDIParent hands to the child frames.
 */
#include "platform/framework/docview/DocTemplate.h"

#include <wx/wx.h>
#include <wx/aui/tabmdi.h>
#include <wx/filename.h>

#include "platform/framework/core/ExactText.h"
#include "platform/framework/docview/Adapters.h"
#include "platform/framework/docview/Document.h"
#include "platform/framework/docview/View.h"

namespace {

wxAuiMDIParentFrame*& ExplicitParent()
{
    // Null until SetMDIParent; once set, it is used ahead of the top window.
    static wxAuiMDIParentFrame* parent = nullptr;
    return parent;
}

}  // namespace

// wx gets no directory and no class infos, because DoCreateDocument and DoCreateView make the
// objects instead. The view type name is the document type name plus " View".
CDocTemplate::CDocTemplate(UINT resourceId, CRuntimeClass* documentClass, CRuntimeClass* frameClass,
                           CRuntimeClass* viewClass, const std::string& description, const std::string& filter,
                           const std::string& extension, const std::string& documentTypeName,
                           const std::string& documentName)
    : wxDocTemplate(wxDocManager::GetDocumentManager(), wxString::FromUTF8(description), wxString::FromUTF8(filter),
                    wxString(), wxString::FromUTF8(extension), wxString::FromUTF8(documentTypeName),
                    wxString::FromUTF8(documentTypeName) + " View", nullptr, nullptr),
      m_resourceId(resourceId), m_documentClass(documentClass), m_frameClass(frameClass), m_viewClass(viewClass),
      m_untitledName(documentName)
{
}

std::string CDocTemplate::GetDefaultTitle() const
{
    if (m_untitledName.empty())
        return "Untitled";
    // Name "Text" with count 2 gives "Text3". The count holds how many new documents succeeded,
    // and the title is taken before the count rises.
    return m_untitledName + std::to_string(m_nUntitledCount + 1);
}

CDocTemplate::~CDocTemplate() = default;

wxDocument* CDocTemplate::DoCreateDocument()
{
    wxObject* made = m_documentClass ? m_documentClass->CreateObject() : nullptr;
    auto* document = dynamic_cast<CDocument*>(made);
    // A class whose object is not a CDocument yields null, and the object is deleted. From here on
    // the adapter owns the document.
    if (!document) {
        delete made;
        return nullptr;
    }
    return new platform::docview::DocumentAdapter(document);
}

wxView* CDocTemplate::DoCreateView()
{
    wxObject* made = m_viewClass ? m_viewClass->CreateObject() : nullptr;
    auto* view = dynamic_cast<CView*>(made);
    if (!view) {
        delete made;
        return nullptr;
    }
    // The adapter keeps the frame class for its OnCreate, which makes the child frame.
    return new platform::docview::ViewAdapter(view, m_frameClass);
}

CDocument* CDocTemplate::OpenDocumentFile(LPCTSTR path, BOOL makeVisible)
{
    wxDocManager* manager = GetDocumentManager();
    const bool isNew = !path || !*path;
    wxString file;
    if (!isNew) {
        // Path bytes become wx text and are made absolute, so the comparison below sees full paths
        // on both sides.
        wxFileName name(platform::core::TextFromBytes(path));
        name.MakeAbsolute();
        file = name.GetFullPath();
        for (wxDocument* open : manager->GetDocumentsVector()) {
            wxFileName openName(open->GetFilename());
            // Only saved documents can match, because a new one's file name is just its title. A
            // match is brought to the front and not loaded again.
            if (open->GetDocumentSaved() && openName.SameAs(name)) {
                if (wxView* view = open->GetFirstView())
                    view->Activate(true);
                return CDocument::FromWx(open);
            }
        }
    }
    wxDocument* document = CreateDocument(file, isNew ? wxDOC_NEW : wxDOC_SILENT);
    if (!document)
        return nullptr;
    document->SetDocumentName(GetDocumentName());
    // Loading or starting the contents runs here through the adapter, after CreateDocument has
    // made the document and its view.
    const bool ready = isNew ? document->OnNewDocument() : document->OnOpenDocument(file);
    if (!ready) {
        // Nothing of it is the user's: closing must not offer to save what a
        // failed load left. Deleting the last view deletes the document too.
        document->Modify(false);
        document->DeleteAllViews();
        return nullptr;
    }
    // Counted only after success, so a failed new document uses up no number.
    if (isNew)
        ++m_nUntitledCount;
    // Only opened files go to the history, since new ones have no file.
    if (!isNew)
        manager->AddFileToHistory(file);
    if (wxView* view = document->GetFirstView()) {
        if (makeVisible) {
            if (wxWindow* frame = view->GetFrame())
                frame->Show();
        }
        // Activated even when makeVisible is FALSE.
        view->Activate(true);
    }
    return CDocument::FromWx(document);
}

POSITION CDocTemplate::GetFirstDocPosition() const
{
    wxDocManager* manager = GetDocumentManager();
    if (!manager)
        return nullptr;
    // A copy taken now. A position is an index into the manager's list at call time, so documents
    // opened or closed between calls change what it names.
    const auto documents = manager->GetDocumentsVector();
    for (std::size_t i = 0; i < documents.size(); ++i) {
        if (documents[i]->GetDocumentTemplate() == this)
            return platform::docview::PositionFromIndex(i);
    }
    return nullptr;
}

CDocument* CDocTemplate::GetNextDoc(POSITION& position) const
{
    wxDocManager* manager = GetDocumentManager();
    if (!position || !manager) {
        position = nullptr;
        return nullptr;
    }
    const auto documents = manager->GetDocumentsVector();
    const std::size_t index = platform::docview::IndexFromPosition(position);
    // A position past the end of the list gives null.
    CDocument* document = index < documents.size() ? CDocument::FromWx(documents[index]) : nullptr;
    position = nullptr;
    // Looks ahead for the next document of this template. If none is found, position stays null
    // and the walk ends.
    for (std::size_t i = index + 1; i < documents.size(); ++i) {
        if (documents[i]->GetDocumentTemplate() == this) {
            position = platform::docview::PositionFromIndex(i);
            break;
        }
    }
    return document;
}

void CDocTemplate::SetMDIParent(wxAuiMDIParentFrame* parent)
{
    ExplicitParent() = parent;
}

wxAuiMDIParentFrame* CDocTemplate::GetMDIParent()
{
    if (ExplicitParent())
        return ExplicitParent();
    // Without an explicit parent, the top window counts only if it is an AUI MDI parent frame.
    // Otherwise the result is null, and ViewAdapter::OnCreate cannot make a frame.
    return wxTheApp ? dynamic_cast<wxAuiMDIParentFrame*>(wxTheApp->GetTopWindow()) : nullptr;
}

CMultiDocTemplate::CMultiDocTemplate(UINT resourceId, CRuntimeClass* documentClass, CRuntimeClass* frameClass,
                                     CRuntimeClass* viewClass, const std::string& description,
                                     const std::string& filter, const std::string& extension,
                                     const std::string& documentTypeName, const std::string& documentName)
    : CDocTemplate(resourceId, documentClass, frameClass, viewClass, description, filter, extension, documentTypeName,
                   documentName)
{
}

POSITION GetFirstDocTemplatePosition()
{
    wxDocManager* manager = wxDocManager::GetDocumentManager();
    if (!manager)
        return nullptr;
    const auto templates = manager->GetTemplatesVector();
    for (std::size_t i = 0; i < templates.size(); ++i) {
        // Templates of other kinds are skipped.
        if (dynamic_cast<CDocTemplate*>(templates[i]))
            return platform::docview::PositionFromIndex(i);
    }
    return nullptr;
}

CDocTemplate* GetNextDocTemplate(POSITION& position)
{
    wxDocManager* manager = wxDocManager::GetDocumentManager();
    if (!position || !manager) {
        position = nullptr;
        return nullptr;
    }
    const auto templates = manager->GetTemplatesVector();
    const std::size_t index = platform::docview::IndexFromPosition(position);
    // A position past the end, or one naming a template of another kind, gives null.
    CDocTemplate* found = index < templates.size() ? dynamic_cast<CDocTemplate*>(templates[index]) : nullptr;
    position = nullptr;
    // As with documents, the next CDocTemplate's index becomes the position; none leaves it null.
    for (std::size_t i = index + 1; i < templates.size(); ++i) {
        if (dynamic_cast<CDocTemplate*>(templates[i])) {
            position = platform::docview::PositionFromIndex(i);
            break;
        }
    }
    return found;
}
