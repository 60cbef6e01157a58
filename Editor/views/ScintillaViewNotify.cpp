// Routing of the control's notifications to one operation each. The wx
// control reports them as wxStyledTextEvents; they are turned back into the
// component's notification records and go through OnNotify / OnCommand.
#include <string>

#include <wx/stc/stc.h>

#include "Editor/views/NotificationRoutes.h"

namespace editor::views {

// Builds, on the first call only, the table that ties each wx event type to the component's
// notification code and to the member that handles it. Each code appears once, so lookups by code
// find one entry. Entries with a null operation are still bound and reach OnNotify, which consumes
// them without doing anything.
std::span<const NotificationRoute> NotificationRoutes()
{
    // Built on first use: the wx event types are the toolkit's globals.
    static const NotificationRoute routes[] = {
        {wxEVT_STC_STYLENEEDED, SCN_STYLENEEDED, &CScintillaView::NotifyStyleNeeded},
        {wxEVT_STC_CHARADDED, SCN_CHARADDED, &CScintillaView::NotifyCharAdded},
        {wxEVT_STC_SAVEPOINTREACHED, SCN_SAVEPOINTREACHED, &CScintillaView::NotifySavePointReached},
        {wxEVT_STC_SAVEPOINTLEFT, SCN_SAVEPOINTLEFT, &CScintillaView::NotifySavePointLeft},
        {wxEVT_STC_ROMODIFYATTEMPT, SCN_MODIFYATTEMPTRO, &CScintillaView::NotifyModifyAttemptReadOnly},
        {wxEVT_STC_DOUBLECLICK, SCN_DOUBLECLICK, &CScintillaView::NotifyDoubleClick},
        {wxEVT_STC_UPDATEUI, SCN_UPDATEUI, &CScintillaView::NotifyUpdateUI},
        {wxEVT_STC_MODIFIED, SCN_MODIFIED, &CScintillaView::NotifyModified},
        {wxEVT_STC_MACRORECORD, SCN_MACRORECORD, &CScintillaView::NotifyMacroRecord},
        {wxEVT_STC_MARGINCLICK, SCN_MARGINCLICK, &CScintillaView::NotifyMarginClick},
        {wxEVT_STC_NEEDSHOWN, SCN_NEEDSHOWN, &CScintillaView::NotifyNeedShown},
        {wxEVT_STC_PAINTED, SCN_PAINTED, &CScintillaView::NotifyPainted},
        {wxEVT_STC_USERLISTSELECTION, SCN_USERLISTSELECTION, &CScintillaView::NotifyUserListSelection},
        {wxEVT_STC_DWELLSTART, SCN_DWELLSTART, &CScintillaView::NotifyDwellStart},
        {wxEVT_STC_DWELLEND, SCN_DWELLEND, &CScintillaView::NotifyDwellEnd},
        {wxEVT_STC_ZOOM, SCN_ZOOM, &CScintillaView::NotifyZoom},
        {wxEVT_STC_HOTSPOT_CLICK, SCN_HOTSPOTCLICK, &CScintillaView::NotifyHotSpotClick},
        {wxEVT_STC_HOTSPOT_DCLICK, SCN_HOTSPOTDOUBLECLICK, &CScintillaView::NotifyHotSpotDoubleClick},
        {wxEVT_STC_CALLTIP_CLICK, SCN_CALLTIPCLICK, &CScintillaView::NotifyCallTipClick},
        {wxEVT_STC_AUTOCOMP_SELECTION, SCN_AUTOCSELECTION, &CScintillaView::NotifyAutoCSelection},
        {wxEVT_STC_INDICATOR_CLICK, SCN_INDICATORCLICK, nullptr},
        {wxEVT_STC_INDICATOR_RELEASE, SCN_INDICATORRELEASE, nullptr},
        {wxEVT_STC_AUTOCOMP_CANCELLED, SCN_AUTOCCANCELLED, nullptr},
        {wxEVT_STC_AUTOCOMP_CHAR_DELETED, SCN_AUTOCCHARDELETED, nullptr},
        {wxEVT_STC_HOTSPOT_RELEASE_CLICK, SCN_HOTSPOTRELEASECLICK, nullptr},
    };
    // The array is a function-level static, so the returned span stays valid for the life of the
    // program.
    return routes;
}

// Builds the same kind of table for the edit notifications that travel through OnCommand instead
// of OnNotify.
std::span<const CommandNotificationRoute> CommandNotificationRoutes()
{
    // passOn is true only for the two focus events. Their handler calls Skip, so the toolkit's own
    // focus handling still runs. The change event is consumed by the view.
    static const CommandNotificationRoute routes[] = {
        {wxEVT_STC_CHANGE, SCEN_CHANGE, &CScintillaView::NotifyEditChange, false},
        {wxEVT_SET_FOCUS, SCEN_SETFOCUS, &CScintillaView::NotifyEditSetFocus, true},
        {wxEVT_KILL_FOCUS, SCEN_KILLFOCUS, &CScintillaView::NotifyEditKillFocus, true},
    };
    return routes;
}

}  // namespace editor::views

namespace {

// Copies every field that the wx event carries into the notification record. record.text points
// into the caller's string, so the record is usable only while that string lives. An empty string
// gives a null text rather than a pointer to "".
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

}  // namespace

// Wires every route in both tables to a handler on the wx control. Each handler rebuilds the
// notification or command that the component would have sent and passes it through OnNotify or
// OnCommand. The handlers capture this, so the view must outlive the control's events. Without a
// control, nothing is bound.
void CScintillaView::BindControlEvents()
{
    wxStyledTextCtrl* control = m_scintilla.GetStyledTextCtrl();
    if (!control)
        return;
    for (const editor::views::NotificationRoute& route : editor::views::NotificationRoutes()) {
        const UINT code = route.code;
        control->Bind(wxEventTypeTag<wxStyledTextEvent>(route.event), [this, code](wxStyledTextEvent& event) {
            SCNotification record;
            // The control's own handle is used as the sender because OnNotify hands a record from
            // any other sender to CView.
            record.nmhdr.hwndFrom = m_scintilla.GetSafeHwnd();
            record.nmhdr.idFrom = 0;
            record.nmhdr.code = code;
            // The inserted text of a modification is left out: nothing reads
            // it, and it would double the cost of every large insertion.
            const std::string text = code == SCN_MODIFIED ? std::string() : event.GetString().utf8_string();
            FillNotification(record, event, text);
            LRESULT result = 0;
            // wParam is 0 and the result is discarded; only the record matters to the routes.
            OnNotify(0, reinterpret_cast<LPARAM>(&record), &result);
        });
    }
    // The handle is read once, at binding time. OnCommand compares lParam against the handle it
    // reads at call time.
    const LPARAM source = reinterpret_cast<LPARAM>(m_scintilla.GetSafeHwnd());
    for (const editor::views::CommandNotificationRoute& route : editor::views::CommandNotificationRoutes()) {
        control->Bind(wxEventTypeTag<wxEvent>(route.event),
                      [this, source, code = route.code, passOn = route.passOn](wxEvent& event) {
                          // Skip is called before OnCommand, so the event keeps propagating to the
                          // toolkit whatever the operation does.
                          if (passOn)
                              event.Skip();
                          // The code goes in the high word and the low word is 0, which matches
                          // the HIWORD lookup in OnCommand.
                          OnCommand(MAKEWPARAM(0, code), source);
                      });
    }
}

// Commands from the control are consumed and return TRUE even when no route has their code. Every
// other command goes to CView.
BOOL CScintillaView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The nonzero test keeps a zero lParam from matching when the control has no handle.
    if (lParam != 0 && reinterpret_cast<HWND>(lParam) == m_scintilla.GetSafeHwnd()) {
        for (const editor::views::CommandNotificationRoute& route : editor::views::CommandNotificationRoutes()) {
            if (route.code == HIWORD(wParam)) {
                (this->*route.operation)();
                break;
            }
        }
        return TRUE;
    }
    return CView::OnCommand(wParam, lParam);
}

// Dispatches a notification from the control to the one route with its code. A null header, or a
// sender that is not the control's handle, goes to CView.
BOOL CScintillaView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    // The last test catches the case where the sender and GetSafeHwnd are both null, which the
    // equality test alone lets through.
    if (!header || header->hwndFrom != m_scintilla.GetSafeHwnd() || !header->hwndFrom)
        return CView::OnNotify(wParam, lParam, result);
    // This cast relies on the record starting with its NMHDR, which is how BindControlEvents
    // builds it.
    auto* notification = reinterpret_cast<SCNotification*>(lParam);
    // A code without a route, or a route without an operation, is consumed.
    for (const editor::views::NotificationRoute& route : editor::views::NotificationRoutes()) {
        if (route.code == header->code) {
            if (route.operation)
                (this->*route.operation)(notification);
            break;
        }
    }
    return TRUE;
}

// Toggles the fold of the line that holds the click position, whichever margin was clicked.
void CScintillaView::NotifyMarginClick(SCNotification* notification)
{
    m_scintilla.ToggleFold(m_scintilla.LineFromPosition(notification->position));
}

// This handler and the ones after it do nothing, so their notifications are consumed with no
// effect.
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
