// CView: a window (CWnd) inside a child frame, paired with a wxView
// (ViewAdapter) that the wx doc manager knows. GetWxView/FromWx cross between
// the two. Commands reach the view's message map through the wx view, which
// the child frame asks before itself; the document is asked after the view.
#pragma once

#include "platform/framework/core/Archive.h"
#include "platform/framework/core/Wnd.h"

class wxView;
class wxCommandEvent;
class CDocument;
class CMDIChildWndEx;
namespace platform::docview {
class ViewAdapter;
class DocumentAdapter;
}  // namespace platform::docview
// Device context and print job state of the printing layer.
class CDC;
class CPrintInfo;

// Child-window identifier of a frame's view.
constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;

class CView : public CWnd {
public:
    CView();
    ~CView() override;

    CDocument* GetDocument() const;
    CMDIChildWndEx* GetParentFrame() const;

    // Creates the view's window as a child of parent (after PreCreateWindow).
    BOOL Create(HWND parent, const CRect& rect, UINT id = AFX_IDW_PANE_FIRST);
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);

    virtual void Serialize(CArchive& archive);
    // Called once, after the document has been loaded or created: OnUpdate.
    virtual void OnInitialUpdate();
    virtual void OnUpdate(CView* sender, LPARAM hint);
    // The default gives an activated view the focus.
    virtual void OnActivateView(BOOL activate, CView* activatedView, CView* deactivatedView);
    virtual void OnDraw(CDC* dc);

    // Printing hooks, called by the printing layer.
    virtual void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr);
    virtual BOOL OnPreparePrinting(CPrintInfo* info);
    virtual void OnBeginPrinting(CDC* dc, CPrintInfo* info);
    virtual void OnPrint(CDC* dc, CPrintInfo* info);
    virtual void OnEndPrinting(CDC* dc, CPrintInfo* info);
    // Where page `page` of the running print job begins in the view's text,
    // or -1 while that is not known: the print preview keeps its place in
    // the text with it when the text changes under it.
    virtual long GetPrintPageStart(UINT page) const;

    // The class library's Print and Print Preview commands.
    void OnFilePrint(wxCommandEvent& event);
    void OnFilePrintPreview(wxCommandEvent& event);

    bool IsInitialUpdateDone() const { return m_initialUpdateDone; }
    wxView* GetWxView() const;
    static CView* FromWx(wxView* view);

private:
    friend class platform::docview::ViewAdapter;
    friend class platform::docview::DocumentAdapter;
    platform::docview::ViewAdapter* m_adapter = nullptr;
    bool m_initialUpdateDone = false;

    wxDECLARE_DYNAMIC_CLASS(CView);
};
