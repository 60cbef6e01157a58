// CMDIChildWndEx: the MDI child frame (a tab of the main frame's AUI
// notebook) that shows one view of a document. It is a wx document child
// frame, so commands sent to it go to its view, then the document, then the
// frame's own event table, then up to the main frame.
#pragma once

#include <wx/wx.h>
#include <wx/aui/tabmdi.h>
#include <wx/docview.h>

#include "platform/framework/core/WinTypes.h"

class CView;
class CDocument;

// wxDocChildFrameAny forwards activation to a handler of its base class;
// the AUI child frame has none, so this layer adds it.
namespace platform::docview {

class AuiChildFrameWithActivation : public wxAuiMDIChildFrame {
public:
    void OnActivate(wxActivateEvent& event) { event.Skip(); }

#ifdef __WXGTK__
    // The AUI child frame is a top-level window class living as a notebook
    // page: GTK's top-level set-up on realising it casts its page widget to
    // a GtkWindow and asks for its resize grip, which GTK refuses with a
    // warning and a critical message every time. A page is set up as the
    // plain child window it is.
    void GTKHandleRealized() override
    {
        wxWindow::GTKHandleRealized();
    }
#endif
};

}  // namespace platform::docview

class CMDIChildWndEx : public wxDocChildFrameAny<platform::docview::AuiChildFrameWithActivation, wxAuiMDIParentFrame> {
public:
    CMDIChildWndEx();
    ~CMDIChildWndEx() override;

    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);

    CView* GetActiveView() const;
    CDocument* GetActiveDocument() const;

    // The print-preview state: on while this frame shows the print preview.
    BOOL IsPrintPreview() const { return m_printPreview; }
    void SetPrintPreview(BOOL on) { m_printPreview = on; }

    // The number of this window among its document's windows: 0 while it
    // is the only one, else 1, 2, ... in the order of the document's views.
    int GetWindowNumber() const { return m_nWindow; }
    void SetWindowNumber(int number) { m_nWindow = number; }
    // The title: the document's title, and ":" with the window's number
    // when the document has more than one window ("first.cpp:2").
    virtual void OnUpdateFrameTitle();

    // Posts a command to this frame: it runs after the current event.
    void PostCommand(int id);
    // Sends a command to this frame at once; TRUE when something handled it.
    BOOL SendCommand(int id);

private:
    BOOL m_printPreview = FALSE;
    int m_nWindow = 0;

    wxDECLARE_DYNAMIC_CLASS(CMDIChildWndEx);
};
