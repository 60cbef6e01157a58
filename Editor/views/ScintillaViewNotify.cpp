// Routing of the control's notifications to one operation each. The wx
// control reports them as wxStyledTextEvents; they are turned back into the
// component's notification records and go through OnNotify / OnCommand.
#include <string>
#include <utility>

#include <wx/stc/stc.h>

#include "views/ScintillaView.h"

namespace {

// The wx event of each notification that reaches OnNotify.
const std::pair<wxEventType, UINT> kNotificationEvents[] = {
    {wxEVT_STC_STYLENEEDED, SCN_STYLENEEDED},
    {wxEVT_STC_CHARADDED, SCN_CHARADDED},
    {wxEVT_STC_SAVEPOINTREACHED, SCN_SAVEPOINTREACHED},
    {wxEVT_STC_SAVEPOINTLEFT, SCN_SAVEPOINTLEFT},
    {wxEVT_STC_ROMODIFYATTEMPT, SCN_MODIFYATTEMPTRO},
    {wxEVT_STC_DOUBLECLICK, SCN_DOUBLECLICK},
    {wxEVT_STC_UPDATEUI, SCN_UPDATEUI},
    {wxEVT_STC_MODIFIED, SCN_MODIFIED},
    {wxEVT_STC_MACRORECORD, SCN_MACRORECORD},
    {wxEVT_STC_MARGINCLICK, SCN_MARGINCLICK},
    {wxEVT_STC_NEEDSHOWN, SCN_NEEDSHOWN},
    {wxEVT_STC_PAINTED, SCN_PAINTED},
    {wxEVT_STC_USERLISTSELECTION, SCN_USERLISTSELECTION},
    {wxEVT_STC_DWELLSTART, SCN_DWELLSTART},
    {wxEVT_STC_DWELLEND, SCN_DWELLEND},
    {wxEVT_STC_ZOOM, SCN_ZOOM},
    {wxEVT_STC_HOTSPOT_CLICK, SCN_HOTSPOTCLICK},
    {wxEVT_STC_HOTSPOT_DCLICK, SCN_HOTSPOTDOUBLECLICK},
    {wxEVT_STC_CALLTIP_CLICK, SCN_CALLTIPCLICK},
    {wxEVT_STC_AUTOCOMP_SELECTION, SCN_AUTOCSELECTION},
    {wxEVT_STC_INDICATOR_CLICK, SCN_INDICATORCLICK},
    {wxEVT_STC_INDICATOR_RELEASE, SCN_INDICATORRELEASE},
    {wxEVT_STC_AUTOCOMP_CANCELLED, SCN_AUTOCCANCELLED},
    {wxEVT_STC_AUTOCOMP_CHAR_DELETED, SCN_AUTOCCHARDELETED},
    {wxEVT_STC_HOTSPOT_RELEASE_CLICK, SCN_HOTSPOTRELEASECLICK},
};

void FillNotification(SCNotification& record, const wxStyledTextEvent& event, const std::string& text)
{
    record.position = event.GetPosition();
    record.ch = event.GetKey();
    record.modifiers = event.GetModifiers();
    record.modificationType = event.GetModificationType();
    record.text = text.empty() ? nullptr : text.c_str();
    record.length = event.GetLength();
    record.linesAdded = event.GetLinesAdded();
    record.message = event.GetMessage();
    record.wParam = static_cast<uptr_t>(event.GetWParam());
    record.lParam = static_cast<sptr_t>(event.GetLParam());
    record.line = event.GetLine();
    record.foldLevelNow = event.GetFoldLevelNow();
    record.foldLevelPrev = event.GetFoldLevelPrev();
    record.margin = event.GetMargin();
    record.listType = event.GetListType();
    record.x = event.GetX();
    record.y = event.GetY();
    record.token = event.GetToken();
    record.annotationLinesAdded = event.GetAnnotationsLinesAdded();
    record.updated = event.GetUpdated();
}

} // namespace

void CScintillaView::BindControlEvents()
{
    wxStyledTextCtrl* control = m_scintilla.GetStyledTextCtrl();
    if (!control)
        return;
    for (const auto& [eventType, code] : kNotificationEvents) {
        control->Bind(wxEventTypeTag<wxStyledTextEvent>(eventType), [this, code = code](wxStyledTextEvent& event) {
            SCNotification record;
            record.nmhdr.hwndFrom = m_scintilla.GetSafeHwnd();
            record.nmhdr.idFrom = 0;
            record.nmhdr.code = code;
            // The inserted text of a modification is left out: nothing reads
            // it, and it would double the cost of every large insertion.
            const std::string text = code == SCN_MODIFIED ? std::string() : event.GetString().utf8_string();
            FillNotification(record, event, text);
            LRESULT result = 0;
            OnNotify(0, reinterpret_cast<LPARAM>(&record), &result);
        });
    }
    const LPARAM source = reinterpret_cast<LPARAM>(m_scintilla.GetSafeHwnd());
    control->Bind(wxEVT_STC_CHANGE, [this, source](wxStyledTextEvent&) {
        OnCommand(MAKEWPARAM(0, SCEN_CHANGE), source);
    });
    control->Bind(wxEVT_SET_FOCUS, [this, source](wxFocusEvent& event) {
        event.Skip();
        OnCommand(MAKEWPARAM(0, SCEN_SETFOCUS), source);
    });
    control->Bind(wxEVT_KILL_FOCUS, [this, source](wxFocusEvent& event) {
        event.Skip();
        OnCommand(MAKEWPARAM(0, SCEN_KILLFOCUS), source);
    });
}

BOOL CScintillaView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (lParam != 0 && reinterpret_cast<HWND>(lParam) == m_scintilla.GetSafeHwnd()) {
        switch (HIWORD(wParam)) {
        case SCEN_CHANGE: NotifyEditChange(); break;
        case SCEN_SETFOCUS: NotifyEditSetFocus(); break;
        case SCEN_KILLFOCUS: NotifyEditKillFocus(); break;
        default: break;
        }
        return TRUE;
    }
    return CView::OnCommand(wParam, lParam);
}

BOOL CScintillaView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (!header || header->hwndFrom != m_scintilla.GetSafeHwnd() || !header->hwndFrom)
        return CView::OnNotify(wParam, lParam, result);
    auto* notification = reinterpret_cast<SCNotification*>(lParam);
    switch (header->code) {
    case SCN_STYLENEEDED: NotifyStyleNeeded(notification); break;
    case SCN_CHARADDED: NotifyCharAdded(notification); break;
    case SCN_SAVEPOINTREACHED: NotifySavePointReached(notification); break;
    case SCN_SAVEPOINTLEFT: NotifySavePointLeft(notification); break;
    case SCN_MODIFYATTEMPTRO: NotifyModifyAttemptReadOnly(notification); break;
    case SCN_DOUBLECLICK: NotifyDoubleClick(notification); break;
    case SCN_UPDATEUI: NotifyUpdateUI(notification); break;
    case SCN_MODIFIED: NotifyModified(notification); break;
    case SCN_MACRORECORD: NotifyMacroRecord(notification); break;
    case SCN_MARGINCLICK: NotifyMarginClick(notification); break;
    case SCN_NEEDSHOWN: NotifyNeedShown(notification); break;
    case SCN_PAINTED: NotifyPainted(notification); break;
    case SCN_USERLISTSELECTION: NotifyUserListSelection(notification); break;
    case SCN_DWELLSTART: NotifyDwellStart(notification); break;
    case SCN_DWELLEND: NotifyDwellEnd(notification); break;
    case SCN_ZOOM: NotifyZoom(notification); break;
    case SCN_HOTSPOTCLICK: NotifyHotSpotClick(notification); break;
    case SCN_HOTSPOTDOUBLECLICK: NotifyHotSpotDoubleClick(notification); break;
    case SCN_CALLTIPCLICK: NotifyCallTipClick(notification); break;
    case SCN_AUTOCSELECTION: NotifyAutoCSelection(notification); break;
    default: break; // consumed without an operation
    }
    return TRUE;
}

void CScintillaView::NotifyMarginClick(SCNotification* notification)
{
    const sptr_t line = m_scintilla.Call(SCI_LINEFROMPOSITION, static_cast<uptr_t>(notification->position));
    m_scintilla.Call(SCI_TOGGLEFOLD, static_cast<uptr_t>(line));
}

void CScintillaView::NotifyStyleNeeded(SCNotification*) {}
void CScintillaView::NotifyCharAdded(SCNotification*) {}
void CScintillaView::NotifySavePointReached(SCNotification*) {}
void CScintillaView::NotifySavePointLeft(SCNotification*) {}
void CScintillaView::NotifyModifyAttemptReadOnly(SCNotification*) {}
void CScintillaView::NotifyDoubleClick(SCNotification*) {}
void CScintillaView::NotifyUpdateUI(SCNotification*) {}
void CScintillaView::NotifyModified(SCNotification*) {}
void CScintillaView::NotifyMacroRecord(SCNotification*) {}
void CScintillaView::NotifyNeedShown(SCNotification*) {}
void CScintillaView::NotifyPainted(SCNotification*) {}
void CScintillaView::NotifyUserListSelection(SCNotification*) {}
void CScintillaView::NotifyDwellStart(SCNotification*) {}
void CScintillaView::NotifyDwellEnd(SCNotification*) {}
void CScintillaView::NotifyZoom(SCNotification*) {}
void CScintillaView::NotifyHotSpotClick(SCNotification*) {}
void CScintillaView::NotifyHotSpotDoubleClick(SCNotification*) {}
void CScintillaView::NotifyCallTipClick(SCNotification*) {}
void CScintillaView::NotifyAutoCSelection(SCNotification*) {}
void CScintillaView::NotifyEditChange() {}
void CScintillaView::NotifyEditSetFocus() {}
void CScintillaView::NotifyEditKillFocus() {}
