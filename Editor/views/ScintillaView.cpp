// The view's window: creation of the control, sizing, focus, painting,
// activation and destruction with the shared find dialog.
#include "Editor/views/ScintillaView.h"

#include <wx/event.h>

#include "platform/framework/core/CommandIds.h"
#include "platform/framework/core/Locale.h"
#include "platform/framework/docview/DocTemplate.h"
#include "platform/framework/docview/Document.h"
#include "Editor/views/FindReplaceState.h"

// Registers the class at run time, so that IsKindOf(RUNTIME_CLASS(CScintillaView)) in
// OtherEditorView and OnDestroy can tell editor views apart from other views of a document.
wxIMPLEMENT_DYNAMIC_CLASS(CScintillaView, CView);

// clang-format off
wxBEGIN_EVENT_TABLE(CScintillaView, CView)
    EVT_UPDATE_UI(ID_EDIT_CUT, CScintillaView::OnUpdateNeedSel)
    EVT_UPDATE_UI(ID_EDIT_COPY, CScintillaView::OnUpdateNeedSel)
    EVT_UPDATE_UI(ID_EDIT_PASTE, CScintillaView::OnUpdateNeedPaste)
    EVT_UPDATE_UI(ID_EDIT_FIND, CScintillaView::OnUpdateNeedText)
    EVT_UPDATE_UI(ID_EDIT_SELECT_ALL, CScintillaView::OnUpdateNeedText)
    EVT_UPDATE_UI(ID_EDIT_REPLACE, CScintillaView::OnUpdateNeedText)
    EVT_UPDATE_UI(ID_EDIT_REPEAT, CScintillaView::OnUpdateNeedFind)
    EVT_UPDATE_UI(ID_EDIT_UNDO, CScintillaView::OnUpdateEditUndo)
    EVT_UPDATE_UI(ID_EDIT_REDO, CScintillaView::OnUpdateEditRedo)
    EVT_UPDATE_UI(ID_EDIT_CLEAR, CScintillaView::OnUpdateNeedClear)
    EVT_MENU(ID_EDIT_CUT, CScintillaView::OnEditCut)
    EVT_MENU(ID_EDIT_COPY, CScintillaView::OnEditCopy)
    EVT_MENU(ID_EDIT_PASTE, CScintillaView::OnEditPaste)
    EVT_MENU(ID_EDIT_CLEAR, CScintillaView::OnEditClear)
    EVT_MENU(ID_EDIT_UNDO, CScintillaView::OnEditUndo)
    EVT_MENU(ID_EDIT_REDO, CScintillaView::OnEditRedo)
    EVT_MENU(ID_EDIT_SELECT_ALL, CScintillaView::OnEditSelectAll)
    EVT_MENU(ID_EDIT_FIND, CScintillaView::OnEditFind)
    EVT_MENU(ID_EDIT_REPLACE, CScintillaView::OnEditReplace)
    EVT_MENU(ID_EDIT_REPEAT, CScintillaView::OnEditRepeat)
    EVT_MENU(ID_FILE_PAGE_SETUP, CScintillaView::OnFilePageSetup)
    EVT_MENU(ID_FILE_PRINT, CView::OnFilePrint)
    EVT_MENU(ID_FILE_PRINT_DIRECT, CView::OnFilePrint)
    EVT_MENU(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)
wxEND_EVENT_TABLE()
// clang-format on

CScintillaView::CScintillaView() : m_metricUnits(platform::core::UserLocaleIsMetric() ? TRUE : FALSE) {}

// By the time the base destructor runs, the object is only a CView, and a destroy there would
// reach CView::OnDestroy alone, so the shared find dialog would not be closed.
CScintillaView::~CScintillaView()
{
    // While this is still a CScintillaView, so that its OnDestroy runs.
    DestroyWindow();
}

// Gives -1 when the base or the control fails to create, and 0 otherwise. The control gets its
// shared text before its events are bound.
int CScintillaView::OnCreate()
{
    if (CView::OnCreate() == -1)
        return -1;
    // Any rectangle: OnSize fits the control to the client area.
    if (!m_scintilla.Create(this, CRect(0, 0, 1, 1)))
        return -1;
    // A further window on a document shows and edits the same text: its
    // control shows the component document of an editor view the document
    // has already. The text then lives as long as any of its views.
    if (CScintillaView* shown = OtherEditorView())
        m_scintilla.SetDocPointer(shown->GetCtrl().GetDocPointer());
    // The control exists here, so its events can be bound. The routes come from the tables in
    // NotificationRoutes.
    BindControlEvents();
    return 0;
}

// Walks the document's views in order and gives the first other CScintillaView whose control
// window exists. A view whose control is not yet created, or is already destroyed, is skipped.
// Gives null when there is no document or no such view.
CScintillaView* CScintillaView::OtherEditorView() const
{
    CDocument* document = GetDocument();
    POSITION position = document ? document->GetFirstViewPosition() : nullptr;
    while (position) {
        CView* view = document->GetNextView(position);
        if (view && view != this && view->IsKindOf(RUNTIME_CLASS(CScintillaView)) &&
            IsWindow(static_cast<CScintillaView*>(view)->GetCtrl().GetSafeHwnd()))
            return static_cast<CScintillaView*>(view);
    }
    return nullptr;
}

// The size arguments are ignored: the client rectangle is read again, so the control always covers
// exactly the client area.
void CScintillaView::OnSize(UINT, int, int)
{
    CRect client;
    GetClientRect(&client);
    m_scintilla.MoveWindow(client.left, client.top, client.Width(), client.Height(), TRUE);
}

// Keyboard input goes to the control, never to the view's own window.
void CScintillaView::OnSetFocus(CWnd*)
{
    m_scintilla.SetFocus();
}

// Reports the background as erased without drawing anything: the control covers the client area,
// so any erasing would only be painted over.
BOOL CScintillaView::OnEraseBkgnd()
{
    return TRUE;
}

void CScintillaView::OnPaint()
{
    // The control covers the whole client area and paints itself.
}

void CScintillaView::OnDraw(CDC*) {}

// Only the view that becomes active takes over an open dialog. Views that are deactivating leave
// the dialog alone.
void CScintillaView::OnActivateView(BOOL activate, CView* activatedView, CView* deactivatedView)
{
    if (editor::views::FindReplaceState.dialog && activatedView == this)
        RetargetFindDialog();
    CView::OnActivateView(activate, activatedView, deactivatedView);
}

// Looks through every document of every template, not only this view's own document. The dialog is
// shared by all editor views: with two documents open, closing one view leaves the dialog open.
// Unlike OtherEditorView, this test looks at the view's window, not the control's.
void CScintillaView::OnDestroy()
{
    if (editor::views::FindReplaceState.dialog) {
        bool anotherEditorView = false;
        POSITION templates = GetFirstDocTemplatePosition();
        while (templates && !anotherEditorView) {
            CDocTemplate* docTemplate = GetNextDocTemplate(templates);
            POSITION documents = docTemplate ? docTemplate->GetFirstDocPosition() : nullptr;
            while (documents && !anotherEditorView) {
                CDocument* document = docTemplate->GetNextDoc(documents);
                POSITION views = document ? document->GetFirstViewPosition() : nullptr;
                while (views) {
                    CView* view = document->GetNextView(views);
                    if (view && view != this && view->IsKindOf(RUNTIME_CLASS(CScintillaView)) &&
                        IsWindow(view->GetSafeHwnd())) {
                        anotherEditorView = true;
                        break;
                    }
                }
            }
        }
        if (!anotherEditorView) {
            CloseFindDialog();
            // Cleared here as well as by the FR_DIALOGTERM notification, so a later view starts
            // with no dialog.
            editor::views::FindReplaceState.dialog = nullptr;
        }
    }
    CView::OnDestroy();
}

// The undo history is emptied after the text, so the clearing itself cannot be undone back to the
// old text.
void CScintillaView::ClearText()
{
    m_scintilla.ClearAll();
    m_scintilla.EmptyUndoBuffer();
}

// The find dialog's message is answered here, before the base window procedure sees it. Every
// other message goes to CView.
LRESULT CScintillaView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == editor::views::FindReplaceMessage)
        return OnFindReplaceMessage(wParam, lParam);
    return CView::WindowProc(message, wParam, lParam);
}
