/*
 * Builds the ribbon's application menu as a popup: a column of the main panel's commands, a side
 * column, and a row of the panel's bottom buttons. The side column shows the recent files or the
 * sub-items of the hovered main button, is rebuilt on each change, and the ribbon's keytips are
 * then told. Every row is recorded with its id, kind, text and window, and ClickCommand,
 * ClickRecentFile and the keyboard highlight act through those records. A chosen command or file
 * runs only after the popup is dismissed, on a later event through the ribbon.
 */
#include "platform/framework/ribbon/ApplicationMenu.h"

#include <wx/filename.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "platform/framework/app/RecentFileList.h"
#include "platform/framework/app/Resources.h"
#include "platform/framework/app/WinAppEx.h"
#include "platform/framework/frame/MDIFrameWndEx.h"
#include "platform/framework/looks/VisualManager.h"
#include "platform/framework/ribbon/RibbonBar.h"
#include "platform/framework/ribbon/RibbonCategory.h"
#include "platform/framework/ribbon/RibbonCommandButton.h"

CRibbonApplicationMenu::CRibbonApplicationMenu(CMFCRibbonBar* ribbon, const CMFCRibbonMainPanel& panel,
                                               const std::vector<std::string>& recentFiles,
                                               const platform::looks::LookPalette& palette)
    : wxPopupTransientWindow(ribbon, wxBORDER_SIMPLE), m_ribbon(ribbon), m_panel(panel), m_recentFiles(recentFiles),
      m_background(palette.menuBackground), m_highlight(palette.menuHighlight), m_text(palette.menuText)
{
    m_root = new wxPanel(this);
    m_root->SetBackgroundColour(palette.ribbonPrimary);
    auto* outer = new wxBoxSizer(wxVERTICAL);
    auto* columns = new wxBoxSizer(wxHORIZONTAL);

    auto* main = new wxPanel(m_root);
    main->SetBackgroundColour(m_background);
    auto* mainSizer = new wxBoxSizer(wxVERTICAL);
    const CMFCRibbonCategory* category = ribbon->GetMainCategory();
    for (const auto& element : panel.GetElements()) {
        // A separator is recorded with id 0 and no window, so lookups by id and the keyboard
        // highlight pass over it; elements that are neither separators nor buttons are left out.
        if (element->GetKind() == CMFCRibbonBaseElement::Kind::Separator) {
            mainSizer->Add(new wxStaticLine(main), 0, wxEXPAND | wxTOP | wxBOTTOM, 3);
            m_mainRows.push_back({0, "separator", {}, {}, nullptr});
            continue;
        }
        auto* button = dynamic_cast<const CMFCRibbonButton*>(element.get());
        if (!button)
            continue;
        wxBitmap picture = category ? category->GetLargeImages().GetImage(button->GetLargeImageIndex()) : wxBitmap();
        CRibbonCommandButton* row = MakeRow(main, button->GetID(), button->GetText(), picture);
        row->SetMinSize(wxSize(190, 40));
        // Hovering a button with a menu shows its sub-menu in the side column; hovering any other
        // button brings the recent files back.
        if (button->HasMenu()) {
            row->SetDropdownArrow(true);
            unsigned id = button->GetID();
            row->SetOnHover([this, id] { ShowSubMenu(id); });
        } else {
            row->SetOnHover([this] { ShowRecentFiles(); });
        }
        mainSizer->Add(row, 0, wxEXPAND);
        m_mainRows.push_back({button->GetID(), "button", button->GetText(), {}, row});
    }
    main->SetSizer(mainSizer);

    m_side = new wxPanel(m_root);
    m_side->SetBackgroundColour(m_background);
    m_sideSizer = new wxBoxSizer(wxVERTICAL);
    m_sideCaption = new wxStaticText(m_side, wxID_ANY, "");
    m_sideCaption->SetFont(m_sideCaption->GetFont().Bold());
    m_sideCaption->SetForegroundColour(m_text);
    m_sideSizer->Add(m_sideCaption, 0, wxALL, 6);
    m_sideSizer->Add(new wxStaticLine(m_side), 0, wxEXPAND | wxLEFT | wxRIGHT, 4);
    m_side->SetSizer(m_sideSizer);
    // The side column is as wide as the recent-files list asks, or 300 when the panel has no list;
    // recent-file and description rows are kept within that width.
    int sideWidth = panel.GetRecentFilesList() ? panel.GetRecentFilesList()->GetWidth() : 300;
    m_side->SetMinSize(wxSize(sideWidth, -1));

    columns->Add(main, 0, wxEXPAND | wxALL, 2);
    columns->Add(m_side, 1, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, 2);
    outer->Add(columns, 1, wxEXPAND);

    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    bottom->AddStretchSpacer();
    for (const auto& button : panel.GetBottomButtons()) {
        // Bottom buttons take the category's small images, main rows its large ones; without a
        // main category a row has no picture.
        wxBitmap picture = category ? category->GetSmallImages().GetImage(button->GetSmallImageIndex()) : wxBitmap();
        CRibbonCommandButton* row = MakeRow(m_root, button->GetID(), button->GetText(), picture);
        bottom->Add(row, 0, wxALL, 3);
        m_bottomRows.push_back({button->GetID(), "bottom", button->GetText(), {}, row});
    }
    outer->Add(bottom, 0, wxEXPAND);
    m_root->SetSizer(outer);

    // The side column is filled before the window is fitted, so the fitted size takes in the
    // recent files; the popup is at least 330 high.
    ShowRecentFiles();
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_root, 1, wxEXPAND);
    SetSizerAndFit(sizer);
    SetMinSize(wxSize(-1, 330));
    Fit();
}

CRibbonCommandButton* CRibbonApplicationMenu::MakeRow(wxWindow* parent, unsigned id, const std::string& label,
                                                      const wxBitmap& picture)
{
    auto* row = new CRibbonCommandButton(parent, id, label, picture);
    row->SetColours(m_background, m_highlight, m_text);
    row->SetOnClick([this, id] { Run(id); });
    return row;
}

std::string CRibbonApplicationMenu::GetSideCaption() const
{
    return m_sideCaption->GetLabel().utf8_string();
}

void CRibbonApplicationMenu::ShowRecentFiles()
{
    // While the recent files already show, nothing is rebuilt, so moving from row to row costs
    // nothing; with no list or no recent files the column stays empty and each hover rebuilds it.
    if (m_subMenuOf == 0 && !m_sideRows.empty())
        return;
    m_subMenuOf = 0;
    for (auto& row : m_sideRows)
        if (row.window)
            row.window->Destroy();
    m_sideRows.clear();
    const auto* list = m_panel.GetRecentFilesList();
    m_sideCaption->SetLabel(
        wxString::FromUTF8(list ? platform::ribbon::StripMnemonic(list->GetText()) : std::string()));
    if (list) {
        // The labels number the files from 1, so the third reads "3 " followed by its display
        // name.
        const std::vector<std::string> names = platform::app::RecentFileDisplayNames(m_recentFiles);
        for (size_t i = 0; i < m_recentFiles.size(); ++i) {
            // The file name stays readable, with the folders that tell it
            // from another of its name; the whole path is the row's tooltip.
            std::string label = std::to_string(i + 1) + " " + names[i];
            auto* row = new CRibbonCommandButton(m_side, 0, label, wxBitmap());
            row->SetColours(m_background, m_highlight, m_text);
            row->SetToolTip(wxString::FromUTF8(m_recentFiles[i]));
            row->SetMaxWidth(m_side->GetMinSize().x);
            std::string path = m_recentFiles[i];
            row->SetOnClick([this, path] { OpenRecent(path); });
            m_sideSizer->Add(row, 0, wxEXPAND);
            // Recent rows carry id 0 and the whole path as their text; ClickRecentFile finds them
            // by kind.
            m_sideRows.push_back({0, "recent", m_recentFiles[i], {}, row});
        }
    }
    m_side->Layout();
    m_ribbon->GetKeytips().OnApplicationMenuChanged();
}

void CRibbonApplicationMenu::ShowSubMenu(unsigned buttonId)
{
    if (m_subMenuOf == buttonId)
        return;
    const CMFCRibbonButton* owner = nullptr;
    // The owner is found among the main panel's elements by id, the last match winning; a button
    // without sub-items leaves the side column as it was.
    for (const auto& element : m_panel.GetElements())
        if (element->GetID() == buttonId)
            owner = dynamic_cast<const CMFCRibbonButton*>(element.get());
    if (!owner || owner->GetSubItems().empty())
        return;
    for (auto& row : m_sideRows)
        if (row.window)
            row.window->Destroy();
    m_sideRows.clear();
    m_subMenuOf = buttonId;
    m_sideCaption->SetLabel("");
    const CMFCRibbonCategory* category = m_ribbon->GetMainCategory();
    bool captionTaken = false;
    for (const auto& item : owner->GetSubItems()) {
        // Labels are recorded without a window, so only the buttons among the sub-items can be
        // clicked or found by id.
        if (item->GetKind() == CMFCRibbonBaseElement::Kind::Label) {
            // The first label heads the sub-menu, as the recent-files caption does.
            if (!captionTaken) {
                m_sideCaption->SetLabel(wxString::FromUTF8(item->GetText()));
                captionTaken = true;
            }
            m_sideRows.push_back({0, "label", item->GetText(), {}, nullptr});
            continue;
        }
        auto* button = dynamic_cast<const CMFCRibbonButton*>(item.get());
        if (!button)
            continue;
        wxBitmap picture = category ? category->GetLargeImages().GetImage(button->GetLargeImageIndex()) : wxBitmap();
        CRibbonCommandButton* row = MakeRow(m_side, button->GetID(), button->GetText(), picture);
        std::string description;
        // The description is the button's own, or else PromptDescription for its id.
        if (button->IsAlwaysShowDescription()) {
            description = button->GetDescription().empty() ? platform::app::PromptDescription(button->GetID())
                                                           : button->GetDescription();
            row->SetDescription(description);
            // The description wraps within the column, as the class library's does.
            row->SetMaxWidth(m_side->GetMinSize().x);
        }
        m_sideSizer->Add(row, 0, wxEXPAND);
        m_sideRows.push_back({button->GetID(), "button", button->GetText(), description, row});
    }
    m_side->Layout();
    m_ribbon->GetKeytips().OnApplicationMenuChanged();
}

bool CRibbonApplicationMenu::ClickCommand(unsigned id)
{
    // Main rows are searched first, then the side column, then the bottom row; the first row with
    // the id and a window is clicked as the pointer would click it.
    for (auto* rows : {&m_mainRows, &m_sideRows, &m_bottomRows})
        for (auto& row : *rows)
            if (row.id == id && row.window) {
                row.window->Click();
                return true;
            }
    return false;
}

bool CRibbonApplicationMenu::ClickRecentFile(size_t index)
{
    size_t seen = 0;
    // The index counts recent-file rows only, from 0, so labels and buttons do not shift it; while
    // a sub-menu shows there are none, and every index returns false.
    for (auto& row : m_sideRows)
        if (row.kind == "recent" && seen++ == index) {
            row.window->Click();
            return true;
        }
    return false;
}

std::vector<CRibbonCommandButton*> CRibbonApplicationMenu::CommandRows() const
{
    std::vector<CRibbonCommandButton*> rows;
    // The keyboard reaches only main and bottom rows with a window and a non-zero id; the list is
    // built anew on each call, and m_highlighted is a position in it.
    for (const auto* list : {&m_mainRows, &m_bottomRows})
        for (const auto& row : *list)
            if (row.window && row.id != 0)
                rows.push_back(row.window);
    return rows;
}

void CRibbonApplicationMenu::MoveHighlight(int step)
{
    const std::vector<CRibbonCommandButton*> rows = CommandRows();
    if (rows.empty())
        return;
    const int count = static_cast<int>(rows.size());
    if (m_highlighted >= 0 && m_highlighted < count)
        rows[static_cast<size_t>(m_highlighted)]->SetHighlighted(false);
    // The first move lands on the first row going down and on the last going up; later moves wrap:
    // with 5 rows, 0 moved by -1 gives ((-1 % 5) + 5) % 5 = 4, since C++ gives a negative
    // remainder for a negative number.
    if (m_highlighted < 0)
        m_highlighted = step > 0 ? 0 : count - 1;
    else
        m_highlighted = ((m_highlighted + step) % count + count) % count;
    rows[static_cast<size_t>(m_highlighted)]->SetHighlighted(true);
}

unsigned CRibbonApplicationMenu::GetHighlightedCommand() const
{
    const std::vector<CRibbonCommandButton*> rows = CommandRows();
    if (m_highlighted < 0 || m_highlighted >= static_cast<int>(rows.size()))
        return 0;
    return rows[static_cast<size_t>(m_highlighted)]->GetCommandId();
}

bool CRibbonApplicationMenu::RunHighlighted()
{
    const std::vector<CRibbonCommandButton*> rows = CommandRows();
    if (m_highlighted < 0 || m_highlighted >= static_cast<int>(rows.size()))
        return false;
    rows[static_cast<size_t>(m_highlighted)]->Click();
    return true;
}

void CRibbonApplicationMenu::ShowBelow(wxWindow* anchor)
{
    // The popup opens at the anchor's bottom-left corner in screen coordinates; a zero size places
    // it right at that point.
    wxPoint position = anchor->ClientToScreen(wxPoint(0, anchor->GetSize().y));
    Position(position, wxSize(0, 0));
    Popup();
}

void CRibbonApplicationMenu::Run(unsigned id)
{
    // The ribbon pointer is taken before Dismiss and captured alone, so the deferred step uses
    // nothing of the menu.
    CMFCRibbonBar* ribbon = m_ribbon;
    Dismiss();
    // After the menu is gone, so that a modal dialog of the command does not
    // run inside the menu's own event.
    ribbon->CallAfter([ribbon, id] {
        ribbon->CloseApplicationMenu();
        ribbon->ExecuteCommand(id);
    });
}

void CRibbonApplicationMenu::OpenRecent(const std::string& path)
{
    CMFCRibbonBar* ribbon = m_ribbon;
    Dismiss();
    ribbon->CallAfter([ribbon, path] {
        ribbon->CloseApplicationMenu();
        // Without an application object the menu still closes, but no file is opened.
        if (CWinAppEx* app = CWinAppEx::GetApp())
            app->OpenRecentFile(path);
    });
}

void CRibbonApplicationMenu::OnDismiss()
{
    // Closing is deferred here too, so the ribbon closes the menu only after the popup's own
    // dismissal has been handled.
    m_ribbon->CallAfter([ribbon = m_ribbon] { ribbon->CloseApplicationMenu(); });
}
