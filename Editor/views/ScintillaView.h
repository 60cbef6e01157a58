// CScintillaView: the view that hosts one editing control filling its
// client area. It loads and saves the document's file byte for byte, carries
// the edit commands with their enable rules, routes the control's
// notifications to one virtual operation each, and keeps the state that find
// and replace and printing share. Find and replace live in
// ScintillaViewFind.cpp, printing in ScintillaViewPrint.cpp.
#pragma once

#include "platform/framework/core/Rect.h"
#include "platform/framework/docview/View.h"
#include "Editor/scintilla/ScintillaCtrl.h"

class CScintillaFindReplaceDlg;
class wxCommandEvent;
class wxUpdateUIEvent;

class CScintillaView : public CView {
public:
    CScintillaView();
    ~CScintillaView() override;

    // The embedded control, for the document and the Compile command.
    CScintillaCtrl& GetCtrl() { return m_scintilla; }

    // Loads the archive's file into the control or saves the control's text
    // to it, byte for byte.
    void Serialize(CArchive& archive) override;

    // Draws nothing: the control paints itself.
    void OnDraw(CDC* dc) override;
    // Points the open find dialog at the view that becomes active.
    void OnActivateView(BOOL activate, CView* activatedView, CView* deactivatedView) override;

    // ---- printing (ScintillaViewPrint.cpp) ----
    void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr) override;
    BOOL OnPreparePrinting(CPrintInfo* info) override;
    void OnBeginPrinting(CDC* dc, CPrintInfo* info) override;
    void OnPrint(CDC* dc, CPrintInfo* info) override;
    void OnEndPrinting(CDC* dc, CPrintInfo* info) override;
    long GetPrintPageStart(UINT page) const override;

    // ---- new virtual operations, in table order ----
    virtual BOOL PaginateUpTo(CDC* dc, CPrintInfo* info);
    virtual long PrintOnePage(CDC* dc, CPrintInfo* info, long start, long end);
    virtual void DrawPageHeader(CDC* dc, CPrintInfo* info, Sci_RangeToFormat& page);
    virtual void DrawPageFooter(CDC* dc, CPrintInfo* info, Sci_RangeToFormat& page);
    virtual void HandleFindNext(LPCTSTR findText, BOOL searchDown, BOOL matchCase, BOOL wholeWord,
                                BOOL regularExpression);
    virtual void ReportNotFound(LPCTSTR findText, BOOL searchDown, BOOL matchCase, BOOL wholeWord,
                                BOOL regularExpression, BOOL replacing);
    virtual BOOL SearchWithWaitCursor(LPCTSTR findText, BOOL searchDown, BOOL matchCase, BOOL wholeWord,
                                      BOOL regularExpression);
    virtual void ShowFindReplaceDialog(BOOL findOnly);
    virtual BOOL SearchAndSelect(LPCTSTR findText, BOOL searchDown, BOOL matchCase, BOOL wholeWord,
                                 BOOL regularExpression);
    virtual void HandleReplaceCurrent(LPCTSTR findText, BOOL searchDown, BOOL matchCase, BOOL wholeWord,
                                      BOOL regularExpression, LPCTSTR replaceText);
    virtual void HandleReplaceAll(LPCTSTR findText, LPCTSTR replaceText, BOOL matchCase, BOOL wholeWord,
                                  BOOL regularExpression);
    virtual BOOL SelectionMatches(LPCTSTR findText, BOOL matchCase, BOOL wholeWord, BOOL regularExpression);
    virtual long FindRangeAndSelect(int searchFlags, Sci_TextToFind& find);
    virtual void MoveFindDialogClear();
    virtual CScintillaFindReplaceDlg* NewFindReplaceDialog();
    // Empties the control and its undo history.
    virtual void ClearText();
    virtual void LoadPrintMargins(LPCTSTR section);
    virtual void SavePrintMargins(LPCTSTR section);

    // One operation per notification of the control.
    virtual void NotifyStyleNeeded(SCNotification* notification);
    virtual void NotifyCharAdded(SCNotification* notification);
    virtual void NotifySavePointReached(SCNotification* notification);
    virtual void NotifySavePointLeft(SCNotification* notification);
    virtual void NotifyModifyAttemptReadOnly(SCNotification* notification);
    virtual void NotifyDoubleClick(SCNotification* notification);
    virtual void NotifyUpdateUI(SCNotification* notification);
    virtual void NotifyModified(SCNotification* notification);
    virtual void NotifyMacroRecord(SCNotification* notification);
    // Toggles the fold whose header line was clicked.
    virtual void NotifyMarginClick(SCNotification* notification);
    virtual void NotifyNeedShown(SCNotification* notification);
    virtual void NotifyPainted(SCNotification* notification);
    virtual void NotifyUserListSelection(SCNotification* notification);
    virtual void NotifyDwellStart(SCNotification* notification);
    virtual void NotifyDwellEnd(SCNotification* notification);
    virtual void NotifyZoom(SCNotification* notification);
    virtual void NotifyHotSpotClick(SCNotification* notification);
    virtual void NotifyHotSpotDoubleClick(SCNotification* notification);
    virtual void NotifyCallTipClick(SCNotification* notification);
    virtual void NotifyAutoCSelection(SCNotification* notification);
    virtual void NotifyEditChange();
    virtual void NotifyEditSetFocus();
    virtual void NotifyEditKillFocus();

    // Routing of the control's notifications (public so that the wx events
    // of the control and tests reach them the same way).
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    // ---- command handlers and their update handlers ----
    void OnEditCut(wxCommandEvent& event);
    void OnEditCopy(wxCommandEvent& event);
    void OnEditPaste(wxCommandEvent& event);
    void OnEditClear(wxCommandEvent& event);
    void OnEditUndo(wxCommandEvent& event);
    void OnEditRedo(wxCommandEvent& event);
    void OnEditSelectAll(wxCommandEvent& event);
    void OnEditFind(wxCommandEvent& event);
    void OnEditReplace(wxCommandEvent& event);
    void OnEditRepeat(wxCommandEvent& event);
    void OnFilePageSetup(wxCommandEvent& event);
    void OnUpdateNeedSel(wxUpdateUIEvent& event);
    void OnUpdateNeedPaste(wxUpdateUIEvent& event);
    void OnUpdateNeedClear(wxUpdateUIEvent& event);
    void OnUpdateEditUndo(wxUpdateUIEvent& event);
    void OnUpdateEditRedo(wxUpdateUIEvent& event);
    void OnUpdateNeedText(wxUpdateUIEvent& event);
    void OnUpdateNeedFind(wxUpdateUIEvent& event);
    // The find dialog's notification (lParam: its FINDREPLACE record); 0.
    LRESULT OnFindReplaceMessage(WPARAM wParam, LPARAM lParam);

    CScintillaCtrl m_scintilla;
    CArray<std::int32_t> m_pageStarts;
    CRect m_printMargins;
    BOOL m_readOnlyFromAttribute = TRUE;
    BOOL m_printHeader = TRUE;
    BOOL m_printFooter = TRUE;
    BOOL m_metricUnits = TRUE;
    BOOL m_persistMargins = TRUE;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    int OnCreate() override;
    void OnDestroy() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnSetFocus(CWnd* oldWindow) override;
    BOOL OnEraseBkgnd() override;
    void OnPaint() override;

    // Points the shared find dialog at this view (ScintillaViewFind.cpp).
    void RetargetFindDialog();
    // Closes the shared find dialog's window when it still exists
    // (ScintillaViewFind.cpp).
    void CloseFindDialog();
    // True, after the error beep, when the text is read-only: Replace and
    // Replace All then change nothing (ScintillaViewFind.cpp).
    bool RefuseReadOnlyReplace();

private:
    // Another editor view of this view's document with its control, or null.
    CScintillaView* OtherEditorView() const;
    void LoadFromFile(CFile& file);
    void SaveToFile(CFile& file);
    // Turns the control's wx events into the component's notifications.
    void BindControlEvents();

    wxDECLARE_DYNAMIC_CLASS(CScintillaView);
    wxDECLARE_EVENT_TABLE();
};
