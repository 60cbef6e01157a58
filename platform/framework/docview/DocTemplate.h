// CDocTemplate / CMultiDocTemplate: a wx document template that creates the
// document, its child frame and its view by their run-time classes. The
// template registers itself with the current wx doc manager.
#pragma once

#include <string>

#include <wx/docview.h>

#include "platform/framework/core/CmdTarget.h"
#include "platform/framework/docview/Position.h"

class wxAuiMDIParentFrame;
class CDocument;

class CDocTemplate : public wxDocTemplate {
public:
    // `documentName` is the template string's document name: new documents
    // are titled with it and a number counting from 1 ("Untitled" without a
    // number when it is empty).
    CDocTemplate(UINT resourceId, CRuntimeClass* documentClass, CRuntimeClass* frameClass, CRuntimeClass* viewClass,
                 const std::string& description, const std::string& filter, const std::string& extension,
                 const std::string& documentTypeName, const std::string& documentName = {});
    ~CDocTemplate() override;

    UINT GetResourceId() const { return m_resourceId; }
    const std::string& GetUntitledName() const { return m_untitledName; }
    // The title the next new document gets: the document name and the
    // number of new documents made so far plus one.
    std::string GetDefaultTitle() const;
    CRuntimeClass* GetFrameClass() const { return m_frameClass; }

    // Opens path into a new document with its frame and view, or makes a new
    // empty document when path is null or empty. An already open path is
    // activated instead. Null when the document cannot be made or opened.
    virtual CDocument* OpenDocumentFile(LPCTSTR path, BOOL makeVisible = TRUE);

    POSITION GetFirstDocPosition() const;
    CDocument* GetNextDoc(POSITION& position) const;

    // The main frame that child frames go into (default: the top window).
    static void SetMDIParent(wxAuiMDIParentFrame* parent);
    static wxAuiMDIParentFrame* GetMDIParent();

protected:
    wxDocument* DoCreateDocument() override;
    wxView* DoCreateView() override;

private:
    UINT m_resourceId;
    CRuntimeClass* m_documentClass;
    CRuntimeClass* m_frameClass;
    CRuntimeClass* m_viewClass;
    std::string m_untitledName;
    unsigned m_nUntitledCount = 0;  // new documents made; closing one does not count down
};

class CMultiDocTemplate : public CDocTemplate {
public:
    CMultiDocTemplate(UINT resourceId, CRuntimeClass* documentClass, CRuntimeClass* frameClass,
                      CRuntimeClass* viewClass, const std::string& description = "Script Files",
                      const std::string& filter = "*.cpp", const std::string& extension = "cpp",
                      const std::string& documentTypeName = "CPP.Document", const std::string& documentName = {});
};

// The templates of the application in the order they were registered.
POSITION GetFirstDocTemplatePosition();
CDocTemplate* GetNextDocTemplate(POSITION& position);
