/*
 * A resizable dialog that lists the child windows of a multi-document frame and activates, saves,
 * closes or minimises the selected ones. The constructor builds a list box and a column of
 * buttons, binds each button to an action method, and then calls FillList. FillList copies the
 * frame's child frames into m_windows in the same order as the list rows, so a row number is also
 * an index into m_windows. Selected turns the selected rows back into frames, and every action
 * works on what it returns. UpdateButtons keeps the selection buttons enabled only while a row is
 * selected, and it runs after each refill and each selection change.
 */
#include "platform/framework/windows/WindowsManagerDialog.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/docview.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "platform/framework/docview/DocumentClosing.h"
#include "platform/framework/frame/MDIFrameWndEx.h"

namespace {

// Finds the document that has a view whose frame is this child by scanning every view of every
// document the global manager holds. Gives null for a null child, when there is no manager, or
// when no view uses the frame.
wxDocument* DocumentOf(wxAuiMDIChildFrame* child)
{
    if (!child)
        return nullptr;
    auto* docManager = wxDocManager::GetDocumentManager();
    if (!docManager)
        return nullptr;
    for (auto* node : docManager->GetDocumentsVector())
        for (auto* view : node->GetViewsVector())
            if (view->GetFrame() == child)
                return node;
    return nullptr;
}

}  // namespace

CMFCWindowsManagerDialog::CMFCWindowsManagerDialog(CMDIFrameWndEx* frame, bool showHelpButton)
    : wxDialog(frame, wxID_ANY, "Windows", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_frame(frame)
{
    m_list =
        new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(320, 220), 0, nullptr, wxLB_EXTENDED | wxLB_NEEDED_SB);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    // Buttons added with needsSelection go into m_selectionButtons, which UpdateButtons enables
    // and disables. OK and Help are not added there, so they stay usable with nothing selected.
    auto add = [&](int id, const wxString& label, bool needsSelection) {
        auto* button = new wxButton(this, id, label);
        buttons->Add(button, 0, wxEXPAND | wxBOTTOM, 4);
        if (needsSelection)
            m_selectionButtons.push_back(button);
        return button;
    };
    add(ID_ACTIVATE, "&Activate", true);
    add(wxID_OK, "OK", false);
    add(ID_SAVE, "&Save", true);
    add(ID_CLOSE_WINDOWS, "&Close Window(s)", true);
    add(ID_MINIMIZE, "&Minimize", true);
    if (showHelpButton)
        add(wxID_HELP, "&Help", false);

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(new wxStaticText(this, wxID_ANY, "Select &window:"), 0, wxBOTTOM, 4);
    left->Add(m_list, 1, wxEXPAND);
    top->Add(left, 1, wxEXPAND | wxALL, 8);
    top->Add(buttons, 0, wxTOP | wxRIGHT | wxBOTTOM, 8);
    SetSizerAndFit(top);

    // Activate, OK and a double-click all run the same two steps: activate the first selected
    // window, then end the modal loop with wxID_OK. With no row selected, they only close the
    // dialog.
    Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent&) {
            ActivateSelected();
            EndModal(wxID_OK);
        },
        ID_ACTIVATE);
    Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent&) {
            ActivateSelected();
            EndModal(wxID_OK);
        },
        wxID_OK);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { SaveSelected(); }, ID_SAVE);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { CloseSelected(); }, ID_CLOSE_WINDOWS);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { MinimizeSelected(); }, ID_MINIMIZE);
    m_list->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { UpdateButtons(); });
    m_list->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) {
        ActivateSelected();
        EndModal(wxID_OK);
    });
    // Runs after all buttons exist, because FillList ends in UpdateButtons, which needs the full
    // m_selectionButtons.
    FillList();
    CentreOnParent();
}

void CMFCWindowsManagerDialog::FillList()
{
    m_list->Clear();
    m_windows = m_frame ? m_frame->GetChildFrames() : std::vector<wxAuiMDIChildFrame*>();
    wxAuiMDIChildFrame* active = m_frame ? m_frame->GetActiveChild() : nullptr;
    for (size_t i = 0; i < m_windows.size(); ++i) {
        m_list->Append(m_windows[i]->GetTitle());
        // Preselects the frame's active child. When there is none, no row is selected and the
        // selection buttons start disabled.
        if (m_windows[i] == active)
            m_list->SetSelection(static_cast<int>(i));
    }
    UpdateButtons();
}

void CMFCWindowsManagerDialog::SelectWindows(const std::vector<int>& indices)
{
    // On a multi-selection list, SetSelection adds to the selection, so the old selection is
    // cleared first. Negative or too-large indices are skipped.
    m_list->DeselectAll();
    for (int index : indices)
        if (index >= 0 && static_cast<unsigned>(index) < m_list->GetCount())
            m_list->SetSelection(index);
    UpdateButtons();
}

std::vector<wxAuiMDIChildFrame*> CMFCWindowsManagerDialog::Selected() const
{
    wxArrayInt selections;
    m_list->GetSelections(selections);
    std::vector<wxAuiMDIChildFrame*> chosen;
    // Skips any row without a matching entry in m_windows, so a row can never index past the
    // copied frames.
    for (int index : selections)
        if (static_cast<size_t>(index) < m_windows.size())
            chosen.push_back(m_windows[static_cast<size_t>(index)]);
    return chosen;
}

void CMFCWindowsManagerDialog::UpdateButtons()
{
    wxArrayInt selections;
    // GetSelections returns the number of selected rows.
    bool any = m_list->GetSelections(selections) > 0;
    for (auto* button : m_selectionButtons)
        button->Enable(any);
}

void CMFCWindowsManagerDialog::ActivateSelected()
{
    auto chosen = Selected();
    // Only the first selected frame is activated, even when several rows are chosen.
    if (!chosen.empty())
        chosen.front()->Activate();
}

void CMFCWindowsManagerDialog::SaveSelected()
{
    // Skips windows that have no document. A document with two selected windows is saved twice.
    for (auto* child : Selected())
        if (auto* document = DocumentOf(child))
            document->Save();
}

void CMFCWindowsManagerDialog::CloseSelected()
{
    // A document goes when all its windows are chosen: those documents are
    // asked first, and a Cancel closes nothing. The other chosen windows
    // close alone, without a question (their documents stay open).
    const std::vector<wxAuiMDIChildFrame*> chosen = Selected();
    std::vector<wxDocument*> closing;
    std::vector<wxAuiMDIChildFrame*> windowsAlone;
    for (auto* child : chosen) {
        wxDocument* document = DocumentOf(child);
        if (!document) {
            windowsAlone.push_back(child);
            continue;
        }
        // A document counts as chosen only when every one of its views has its frame in the
        // selection. For example, a document shown in frames A and B with only A selected sends A
        // to windowsAlone and keeps the document open.
        bool allChosen = true;
        for (wxView* view : document->GetViewsVector())
            allChosen = allChosen && std::find(chosen.begin(), chosen.end(), view->GetFrame()) != chosen.end();
        if (!allChosen)
            windowsAlone.push_back(child);
        else if (std::find(closing.begin(), closing.end(), document) == closing.end())
            closing.push_back(document);
    }
    if (!platform::docview::SaveModified(closing))
        return;
    for (auto* child : windowsAlone)
        child->Close();
    platform::docview::CloseWithoutQuestions(closing);
    // Rebuilds the rows and m_windows from the frame's current children, so the indices match
    // again after closing.
    FillList();
}

void CMFCWindowsManagerDialog::MinimizeSelected()
{
    // Document tabs cannot be minimised one by one; the frame goes to the task bar.
    if (!Selected().empty() && m_frame)
        m_frame->Iconize(true);
}
