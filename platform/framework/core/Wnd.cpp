/*
 * Pairs CWnd objects with wx windows through a process-wide map from window to wrapper, filled by
 * AttachWindow and emptied by DetachWindow. CreateEx makes the window, attaches it, shows it and
 * runs OnCreate. The size, focus, erase, paint and destroy events bound on attach are turned into
 * the virtual handlers. DestroyWindow, WM_CLOSE and the window's own destruction all end in
 * DetachWindow, after which FromHandle and IsWindow no longer know the window. SendMessage and
 * PostMessage feed WindowProc, which routes commands and notifications.
 */
#include "platform/framework/core/Wnd.h"

#include <unordered_map>

#include <wx/window.h>

#include "platform/framework/core/WindowClasses.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWnd, CCmdTarget);

namespace {

std::unordered_map<HWND, CWnd*>& Wrappers()
{
    // Holds only attached windows; DetachWindow removes an entry.
    static std::unordered_map<HWND, CWnd*> wrappers;
    return wrappers;
}

}  // namespace

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    DestroyWindow();
}

CWnd* CWnd::FromHandle(HWND window)
{
    // Null for a window never attached, one already detached, or a null handle.
    auto found = Wrappers().find(window);
    return found == Wrappers().end() ? nullptr : found->second;
}

BOOL IsWindow(HWND window)
{
    // A window made outside CWnd has no entry, so it counts as no window.
    return window && Wrappers().count(window) ? TRUE : FALSE;
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const CRect& rect, CWnd* parent,
                    UINT id, void* param)
{
    return CreateEx(exStyle, className, windowName, style, rect, parent ? parent->GetSafeHwnd() : nullptr, id, param);
}

BOOL CWnd::CreateEx(DWORD, LPCTSTR className, LPCTSTR windowName, DWORD style, const CRect& rect, HWND parent, UINT id,
                    void*)
{
    // A wrapper holds one window at a time and every window made here is a child. A second
    // CreateEx or a missing parent gives FALSE before anything is made.
    if (m_hWnd || !parent)
        return FALSE;
    const wxRect area(rect.left, rect.top, rect.Width(), rect.Height());
    // wx takes identifiers below 32767 only; the class library's larger
    // ones (the view pane is 0xE900) and 0 become "any".
    const int wxId = id == 0 || id >= 32767 ? wxID_ANY : static_cast<int>(id);
    // m_nID keeps the caller's number even when wx was given wxID_ANY, so GetDlgCtrlID answers
    // what the caller passed.
    m_nID = id;
    wxWindow* window = nullptr;
    if (className && *className) {
        window = platform::core::CreateWindowOfClass(className, parent, wxId, area, style);
    } else {
        // With no class name the window is a bare child that receives every key (wxWANTS_CHARS)
        // and repaints whole on resize.
        window =
            new wxWindow(parent, wxId, area.GetPosition(), area.GetSize(), wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE);
    }
    if (!window)
        return FALSE;
    if (windowName && *windowName)
        window->SetName(windowName);
    // Attached before Show and OnCreate, so the events these cause already reach the handlers, and
    // FromHandle finds this wrapper inside OnCreate.
    AttachWindow(window);
    window->Show((style & WS_VISIBLE) != 0);
    // -1 undoes the creation: the window is destroyed and the wrapper forgets it.
    if (OnCreate() == -1) {
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

void CWnd::AttachWindow(HWND window)
{
    m_hWnd = window;
    Wrappers()[window] = this;
    window->Bind(wxEVT_DESTROY, &CWnd::HandleDestroy, this);
    // Each handler but the erase one calls Skip first, so wx's own processing still follows. Size
    // arrives as OnSize with type 0.
    window->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        OnSize(0, event.GetSize().GetWidth(), event.GetSize().GetHeight());
    });
    window->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
        event.Skip();
        OnSetFocus(FromHandle(event.GetWindow()));
    });
    window->Bind(wxEVT_ERASE_BACKGROUND, [this](wxEraseEvent& event) {
        // The event is left unskipped when OnEraseBkgnd answers TRUE, which keeps wx from erasing
        // the background.
        if (!OnEraseBkgnd())
            event.Skip();
    });
    window->Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
        event.Skip();
        OnPaint();
    });
}

void CWnd::HandleDestroy(wxWindowDestroyEvent& event)
{
    event.Skip();
    // Children report their destruction to their own handlers; only ours counts.
    if (event.GetEventObject() != m_hWnd)
        return;
    // OnDestroy runs while m_hWnd still names the dying window; only then is the wrapper detached.
    OnDestroy();
    DetachWindow();
}

void CWnd::DetachWindow()
{
    // Called both from the destroy event and from DestroyWindow, so the second call finds m_hWnd
    // null and returns.
    if (!m_hWnd)
        return;
    m_hWnd->Unbind(wxEVT_DESTROY, &CWnd::HandleDestroy, this);
    Wrappers().erase(m_hWnd);
    m_hWnd = nullptr;
}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd)
        return FALSE;
    HWND window = m_hWnd;
    // The destroy event runs OnDestroy and forgets the window.
    window->Destroy();
    // Returns at once when the destroy event already ran; otherwise the window is forgotten now.
    DetachWindow();
    return TRUE;
}

void CWnd::GetClientRect(CRect* rect) const
{
    if (!rect)
        return;
    // With no window the answer is an empty rectangle.
    if (!m_hWnd) {
        *rect = CRect();
        return;
    }
    const wxSize size = m_hWnd->GetClientSize();
    // Client coordinates, so the origin is always 0,0: a 300x200 client area gives (0,0,300,200).
    rect->SetRect(0, 0, size.GetWidth(), size.GetHeight());
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint)
{
    if (!m_hWnd)
        return;
    m_hWnd->SetSize(x, y, width, height);
    if (repaint)
        m_hWnd->Refresh();
}

CWnd* CWnd::SetFocus()
{
    // Read before focus moves. It is null when the focused window has no wrapper.
    CWnd* previous = FromHandle(wxWindow::FindFocus());
    if (m_hWnd)
        m_hWnd->SetFocus();
    return previous;
}

void CWnd::ShowWindow(bool show)
{
    if (m_hWnd)
        m_hWnd->Show(show);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Goes straight to WindowProc, so subclasses see sent messages there.
    return WindowProc(message, wParam, lParam);
}

void CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The window is captured now so that the queued call can check whether this wrapper still
    // holds that same window.
    HWND target = m_hWnd;
    CallAfter([this, target, message, wParam, lParam] {
        // The message is lost when the window went away meanwhile, as it would be.
        if (m_hWnd == target && target)
            WindowProc(message, wParam, lParam);
    });
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        return OnCommand(wParam, lParam);
    case WM_NOTIFY: {
        // OnNotify answers through result, and its BOOL return is not passed on. The answer stays
        // 0 when it writes nothing.
        LRESULT result = 0;
        OnNotify(wParam, lParam, &result);
        return result;
    }
    case WM_CLOSE:
        // Destroying runs OnDestroy through the destroy event and then detaches.
        DestroyWindow();
        return 0;
    default:
        return 0;
    }
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM)
{
    // The high word is dropped: MAKEWPARAM(0x8001, 1) reaches OnCmdMsg as 0x8001.
    return OnCmdMsg(LOWORD(wParam));
}

BOOL CWnd::OnNotify(WPARAM, LPARAM, LRESULT*)
{
    return FALSE;
}

int CWnd::OnCreate()
{
    return 0;
}

void CWnd::OnDestroy() {}
void CWnd::OnSize(UINT, int, int) {}
void CWnd::OnSetFocus(CWnd*) {}
BOOL CWnd::OnEraseBkgnd()
{
    return FALSE;
}
void CWnd::OnPaint() {}
