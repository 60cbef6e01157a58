/*
 * Implements the wx side of CView. It finds its document through the paired view adapter and its
 * frame by climbing the window parents, and it creates its window only after PreCreateWindow has
 * had a say. It also supplies default hooks for updates, activation, drawing and printing. The
 * default OnInitialUpdate just calls OnUpdate, which repaints, and the default OnPrint calls
 * OnDraw, so a view prints what it draws. m_adapter is null until an adapter is set, and
 * GetDocument and GetWxView then give null.
 */
#include "platform/framework/docview/View.h"

#include <wx/window.h>

#include "platform/framework/docview/Adapters.h"
#include "platform/framework/docview/Document.h"
#include "platform/framework/docview/MDIChildWndEx.h"

wxIMPLEMENT_DYNAMIC_CLASS(CView, CWnd);

CView::CView() = default;

CView::~CView() = default;

CDocument* CView::GetDocument() const
{
    // With no adapter there is no document, so this returns null.
    return m_adapter ? CDocument::FromWx(m_adapter->GetDocument()) : nullptr;
}

CMDIChildWndEx* CView::GetParentFrame() const
{
    // Starts at the parent of the view's own window and stops at the first CMDIChildWndEx. With no
    // window yet, the search finds nothing.
    for (wxWindow* window = m_hWnd ? m_hWnd->GetParent() : nullptr; window; window = window->GetParent()) {
        if (auto* frame = dynamic_cast<CMDIChildWndEx*>(window))
            return frame;
    }
    return nullptr;
}

BOOL CView::Create(HWND parent, const CRect& rect, UINT id)
{
    CREATESTRUCT cs;
    // The geometry example: rect (10,20)-(110,70) gives cx 100 and cy 50, and CreateEx rebuilds
    // the same rect from them unless PreCreateWindow changed them.
    cs.style = WS_CHILD | WS_VISIBLE;
    cs.x = rect.left;
    cs.y = rect.top;
    cs.cx = rect.Width();
    cs.cy = rect.Height();
    // A false PreCreateWindow cancels creation before any window exists.
    if (!PreCreateWindow(cs))
        return FALSE;
    return CreateEx(cs.dwExStyle, nullptr, nullptr, cs.style, CRect(cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy), parent,
                    id);
}

BOOL CView::PreCreateWindow(CREATESTRUCT&)
{
    return TRUE;
}

void CView::Serialize(CArchive&) {}

void CView::OnInitialUpdate()
{
    // A null sender and hint 0 stand for an update from nobody in particular.
    OnUpdate(nullptr, 0);
}

void CView::OnUpdate(CView*, LPARAM)
{
    if (m_hWnd)
        m_hWnd->Refresh();
}

void CView::OnActivateView(BOOL activate, CView* activatedView, CView*)
{
    // Only the view being activated takes the focus; the one losing activation is left alone.
    if (activate && activatedView == this && m_hWnd)
        m_hWnd->SetFocus();
}

void CView::OnDraw(CDC*) {}
void CView::OnPrepareDC(CDC*, CPrintInfo*) {}
BOOL CView::OnPreparePrinting(CPrintInfo*)
{
    return TRUE;
}
void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}
void CView::OnPrint(CDC* dc, CPrintInfo*)
{
    OnDraw(dc);
}
void CView::OnEndPrinting(CDC*, CPrintInfo*) {}
long CView::GetPrintPageStart(UINT) const
{
    return -1;
}

wxView* CView::GetWxView() const
{
    return m_adapter;
}

CView* CView::FromWx(wxView* view)
{
    // Only wxViews wrapped by ViewAdapter map back to a CView; any other wxView gives null.
    auto* adapter = dynamic_cast<platform::docview::ViewAdapter*>(view);
    return adapter ? adapter->GetView() : nullptr;
}
