// CEditorView: the script view. Its initial update sets the control up for
// C++ scripts (lexer, keywords, colours, line numbers, tabs, folding), and
// each new line is indented like the line above.
#pragma once

#include "Editor/views/ScintillaView.h"

class CEditorView : public CScintillaView {
public:
    CEditorView();
    ~CEditorView() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnInitialUpdate() override;
    void NotifyCharAdded(SCNotification* notification) override;

    // One text style: foreground, white background, 10 points, the face
    // when given; then SCI_SETKEYSUNICODE through the window.
    void DefineStyle(int style, COLORREF foreground, LPCTSTR face = nullptr);

    // The feature-pack print preview (with the printing code).
    void OnFilePrintPreviewEx(wxCommandEvent& event);

    wxDECLARE_DYNAMIC_CLASS(CEditorView);
    wxDECLARE_EVENT_TABLE();
};
