#pragma once
// The print preview shown for a view's frame: a non-modal preview window
// whose Print button prints through the view's own print job, and the
// bookkeeping of which frame shows which preview.

#include <wx/print.h>

class CView;
class CMDIChildWndEx;
class wxPreviewFrame;

class ViewPrintPreview : public wxPrintPreview {
public:
    ViewPrintPreview(CView* view, wxPrintout* previewPrintout, wxPrintout* printingPrintout,
                     wxPrintDialogData* data);
    // Prints the document with the print dialog; reports a missing print service.
    bool Print(bool interactive) override;

private:
    wxWeakRef<wxWindow> m_viewWindow;
    CView* m_view;
};

// The preview window a frame shows, or null.
wxPreviewFrame* PrintPreviewOf(const CMDIChildWndEx* frame);
// Prints from the frame's preview (the preview's Print button).
void PrintFromPreview(CMDIChildWndEx* frame);
// Closes the frame's preview (the preview's Close button).
void ClosePrintPreview(CMDIChildWndEx* frame);
