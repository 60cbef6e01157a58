/*
 * Registers the child frame for dynamic creation. It routes Print, Print Direct and Print Preview,
 * plus the preview's check state, to the handlers in ChildFramePrintPreview.cpp. Window creation
 * passes straight to the base frame.
 */
#include "Editor/documents/ChildFrame.h"

#include "platform/framework/core/CommandIds.h"

wxIMPLEMENT_DYNAMIC_CLASS(CChildFrame, CMDIChildWndEx);

// clang-format off
wxBEGIN_EVENT_TABLE(CChildFrame, CMDIChildWndEx)
    EVT_MENU(ID_FILE_PRINT, CChildFrame::OnPrintCommand)
    EVT_MENU(ID_FILE_PRINT_DIRECT, CChildFrame::OnPrintCommand)
    EVT_MENU(ID_FILE_PRINT_PREVIEW, CChildFrame::OnPrintPreviewCommand)
    EVT_UPDATE_UI(ID_FILE_PRINT_PREVIEW, CChildFrame::OnUpdatePrintPreviewCommand)
wxEND_EVENT_TABLE()
// clang-format on

CChildFrame::CChildFrame() = default;

CChildFrame::~CChildFrame() = default;

BOOL CChildFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    return CMDIChildWndEx::PreCreateWindow(cs) ? TRUE : FALSE;
}
