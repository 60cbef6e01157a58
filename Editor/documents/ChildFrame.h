// CChildFrame: the child frame of one script. While it shows the print
// preview, Print and Print Preview reach it and are handed to the preview.
#pragma once

#include "platform/framework/docview/MDIChildWndEx.h"

class CChildFrame : public CMDIChildWndEx {
public:
    CChildFrame();
    ~CChildFrame() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // Print preview commands (ChildFramePrintPreview.cpp).
    void OnPrintCommand(wxCommandEvent& event);
    void OnPrintPreviewCommand(wxCommandEvent& event);
    void OnUpdatePrintPreviewCommand(wxUpdateUIEvent& event);

    wxDECLARE_DYNAMIC_CLASS(CChildFrame);
    wxDECLARE_EVENT_TABLE();
};
