// CWnd: a wrapper object around one wx window, as the class library pairs a
// C++ object with a window handle. The wrapper learns of its window's
// creation (OnCreate) and destruction (OnDestroy) and offers the window
// messages the editor handles as virtual operations.
//
// A CWnd is an event handler (a CCmdTarget), not a wxWindow: it is never a
// window's parent, sizer item or focus target itself. GetSafeHwnd() gives the
// wx window it wraps, or null before creation and after destruction.
#pragma once

#include "platform/framework/core/CmdTarget.h"
#include "platform/framework/core/Rect.h"

class wxWindowDestroyEvent;

class CWnd : public CCmdTarget {
public:
    CWnd();
    // Destroys a window that still exists.
    ~CWnd() override;

    HWND GetSafeHwnd() const { return m_hWnd; }
    // The child-window identifier given on creation.
    UINT GetDlgCtrlID() const { return m_nID; }
    // The wrapper of a window, or null when it has none.
    static CWnd* FromHandle(HWND window);

    // Creates a window of a registered class (see WindowClasses.h), or a plain
    // child window when className is null or empty, then runs OnCreate.
    // FALSE when the window cannot be made or OnCreate answers -1.
    BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const CRect& rect, CWnd* parent,
                  UINT id, void* param = nullptr);
    BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const CRect& rect, HWND parent,
                  UINT id, void* param = nullptr);
    BOOL DestroyWindow();

    void GetClientRect(CRect* rect) const;
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    CWnd* SetFocus();
    void ShowWindow(bool show);

    // Delivers a message to this window's handler at once.
    virtual LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Delivers a message after the current event has been handled.
    void PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

protected:
    // The window procedure: WM_COMMAND to OnCommand, WM_NOTIFY to OnNotify,
    // WM_CLOSE destroys the window; anything else gives 0.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // A command (menu, key or control notification): the default offers the
    // identifier LOWORD(wParam) to this object's message map.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);

    // Window messages. The defaults let the window do its usual processing.
    virtual int OnCreate();
    virtual void OnDestroy();
    virtual void OnSize(UINT type, int cx, int cy);
    virtual void OnSetFocus(CWnd* oldWindow);
    // TRUE: the background counts as erased and the window does not erase it.
    virtual BOOL OnEraseBkgnd();
    virtual void OnPaint();

    // Takes a window created elsewhere as this object's window.
    void AttachWindow(HWND window);

    HWND m_hWnd = nullptr;
    UINT m_nID = 0;

private:
    void DetachWindow();
    void HandleDestroy(wxWindowDestroyEvent& event);

    wxDECLARE_DYNAMIC_CLASS(CWnd);
};

// TRUE while the window exists (known to a wrapper and not yet destroyed).
BOOL IsWindow(HWND window);
