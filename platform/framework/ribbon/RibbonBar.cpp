/*
 * Builds the ribbon window: an application button, a quick-access row and a wxRibbonBar whose
 * pages, panels, button bars and check-box columns come from the category and element descriptions
 * kept here. The building methods only set m_dirty. Realize does the work, through RecalcLayout or
 * at idle time; it builds the pages once and rebuilds the quick-access and tab-row buttons on each
 * call. Clicks from every kind of button end in ExecuteCommand, which sends the id to the frame,
 * and drop-down menus are loaded as CResourceMenu objects. Keys reach the keytips and the
 * application menu through ProcessFrameKey. ApplyLook swaps the art, lays the pages out again and
 * fits the docked height.
 */
#include "platform/framework/ribbon/RibbonBar.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/menu.h>
#include <wx/ribbon/art.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/control.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>
#include <wx/sizer.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include "platform/framework/app/ProfileStore.h"
#include "platform/framework/app/RecentFileList.h"
#include "platform/framework/app/Resources.h"
#include "platform/framework/app/WinAppEx.h"
#include "platform/framework/frame/MDIFrameWndEx.h"
#include "platform/framework/looks/VisualManager.h"
#include "platform/framework/ribbon/ApplicationMenu.h"
#include "platform/framework/ribbon/RibbonCheckBox.h"
#include "platform/framework/ribbon/RibbonCommandButton.h"
#include "platform/framework/ribbon/RibbonThemeAttributes.h"
#include "platform/framework/ribbon/RibbonToolTip.h"
#include "platform/framework/ribbon/ResourceMenu.h"

namespace {

// A fully transparent square, used wherever an image is missing, so that buttons and panels still
// get a valid bitmap of the usual size.
wxBitmap BlankBitmap(int size)
{
    wxImage image(size, size);
    // Every pixel's alpha is set to zero, so the colour data left in the image never shows.
    image.InitAlpha();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image.SetAlpha(x, y, 0);
    return wxBitmap(image);
}

// The check boxes of a panel, one under the other: a ribbon control of one
// fixed size, so the page neither stretches its panel nor shrinks it short
// of collapsing it.
class CCheckBoxColumn : public wxRibbonControl {
public:
    explicit CCheckBoxColumn(wxWindow* parent)
        : wxRibbonControl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE)
    {
        SetBackgroundStyle(wxBG_STYLE_SYSTEM);
    }
    // Not continuous: the panel asks for the next smaller or larger size through the two overrides
    // below instead of squeezing the column to any width.
    bool IsSizingContinuous() const override { return false; }
    // The page sizes each panel by its content when it is realised (only a
    // resize gives them all the page's height): the column is as tall as the
    // button bars beside it, so that its panel is as tall as theirs.
    void SetRowHeight(int height)
    {
        m_rowHeight = height;
        // Its smallest height too, for a panel squeezed in a narrow window.
        SetMinSize(wxSize(-1, height));
        InvalidateBestSize();
    }

protected:
    wxSize DoGetBestSize() const override
    {
        // The sizer's minimum, or 10 by 10 when there is no sizer, raised to at least the row
        // height of the button bars.
        wxSize size = GetSizer() ? GetSizer()->CalcMin() : wxSize(10, 10);
        size.y = std::max(size.y, m_rowHeight);
        return size;
    }
    // Its one size: from anything smaller the next larger is the best size.
    wxSize DoGetNextSmallerSize(wxOrientation, wxSize size) const override { return size; }
    // For example, with a best size of 120x80, a request from 100x80 answers 120x80, and a request
    // from 130x90 is returned unchanged.
    wxSize DoGetNextLargerSize(wxOrientation, wxSize size) const override
    {
        const wxSize best = GetBestSize();
        return size.x < best.x || size.y < best.y ? best : size;
    }

private:
    int m_rowHeight = 0;
};

// A modal menu or dialog takes the pointer: a window it left during one
// never hears so and would stay drawn as under the pointer. Afterwards it is
// told where the pointer is now, as its own mouse handling expects.
void ForgetPointerIfGone(wxWindow* window)
{
    if (!window)
        return;
    // The pointer's screen position is converted to client coordinates. Inside the client area the
    // window gets a motion event, otherwise a leave event.
    const wxPoint at = window->ScreenToClient(wxGetMousePosition());
    wxMouseEvent event(wxRect(window->GetClientSize()).Contains(at) ? wxEVT_MOTION : wxEVT_LEAVE_WINDOW);
    event.SetPosition(at);
    event.SetEventObject(window);
    // Processed at once rather than queued, so the window is redrawn right after the menu or
    // command returns.
    window->GetEventHandler()->ProcessEvent(event);
}

// Paints the tab row of `ribbon` as its art draws it behind `window`, one of
// the tab row's own elements, into the element's DC.
void PaintTabRowBehind(wxRibbonBar& ribbon, const wxWindow& window, wxDC& dc)
{
    wxRibbonArtProvider* art = ribbon.GetArtProvider();
    // Nothing is painted without an art provider or a page, because the row's height is taken from
    // the first page's position.
    if (!art || ribbon.GetPageCount() == 0)
        return;
    // The pages start below the tab row.
    const wxRect row(0, 0, ribbon.GetClientSize().x, ribbon.GetPage(0)->GetPosition().y);
    const wxPoint at = window.GetPosition();
    // The origin is shifted by the element's position, so the ribbon-coordinate drawing lands in
    // the element's DC. An element at (600, 3) shows the row's pixel (600, 3) at its own (0, 0).
    dc.SetDeviceOrigin(-at.x, -at.y);
    art->DrawTabCtrlBackground(dc, &ribbon, row);
    // Reset so that the element's own drawing afterwards uses its own coordinates.
    dc.SetDeviceOrigin(0, 0);
}

// Lays the pages out for the current art with every check-box column as tall
// as the tallest button bar of its page (their sizes follow the art).
void RealizeWithOneRowHeight(wxRibbonBar& ribbon)
{
    for (size_t p = 0; p < ribbon.GetPageCount(); ++p) {
        // Only direct contents of the page's panels are looked at; columns and bars nested deeper
        // are not found.
        std::vector<CCheckBoxColumn*> columns;
        int tallest = 0;
        for (wxWindow* panel : ribbon.GetPage(p)->GetChildren())
            for (wxWindow* content : panel->GetChildren()) {
                if (auto* bar = dynamic_cast<wxRibbonButtonBar*>(content)) {
                    // Each bar is realised before it is measured, so its best size follows the
                    // current art.
                    bar->Realize();
                    tallest = std::max(tallest, bar->GetBestSize().y);
                } else if (auto* column = dynamic_cast<CCheckBoxColumn*>(content)) {
                    columns.push_back(column);
                }
            }
        for (CCheckBoxColumn* column : columns)
            column->SetRowHeight(tallest);
    }
    // The ribbon is realised last, after every column has its height, so each panel is sized with
    // the final column heights.
    ribbon.Realize();
}

// An element's tip: its own tooltip and description, or else its command's
// prompt (tooltip title and status text), or else its label.
platform::ribbon::RibbonTip TipFor(const CMFCRibbonBaseElement& element)
{
    const unsigned id = element.GetID();
    // For example, an element with no tooltip, no prompt title and the label "Paste" gets the
    // title "Paste", and its description from the element or the command's prompt.
    platform::ribbon::RibbonTip tip{element.GetToolTipText(), element.GetDescription()};
    if (tip.title.empty())
        tip.title = platform::app::PromptTitle(id);
    if (tip.title.empty())
        tip.title = element.GetDisplayText();
    if (tip.description.empty())
        tip.description = platform::app::PromptDescription(id);
    return tip;
}

}  // namespace

CMFCRibbonBar::CMFCRibbonBar(bool /*replaceFrameCaption*/)
    : m_keytips(std::make_unique<CRibbonKeytips>(*this)),
      m_toolTip(std::make_unique<platform::ribbon::CRibbonToolTip>(this))
{
}

CMFCRibbonBar::~CMFCRibbonBar()
{
    // The keytips are hidden before the bar goes away.
    m_keytips->Hide(false);
}

bool CMFCRibbonBar::Create(CMDIFrameWndEx* frame, unsigned long /*style*/, unsigned /*id*/)
{
    // With no frame, or when the panel cannot be created, this returns false and m_frame stays
    // unset.
    if (!frame ||
        !wxPanel::Create(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER, "ribbon"))
        return false;
    m_frame = frame;
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    auto* column = new wxBoxSizer(wxVERTICAL);
    // Id 0 makes ExecuteCommand ignore this button; its click opens the application menu instead.
    m_appButtonWindow = new CRibbonCommandButton(this, 0, {}, wxBitmap(), wxSize(45, 45), CRibbonCommandButton::Round);
    static_cast<CRibbonCommandButton*>(m_appButtonWindow)->SetOnClick([this] { ShowApplicationMenu(); });
    m_quickAccessRow = new wxPanel(this, wxID_ANY);
    m_quickAccessRow->SetSizer(new wxBoxSizer(wxHORIZONTAL));
    m_quickAccessRow->SetMinSize(wxSize(-1, 24));
    m_ribbon = new platform::ribbon::ThemeAttributesOnce<wxRibbonBar>(
        this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
        wxRIBBON_BAR_FLOW_HORIZONTAL | wxRIBBON_BAR_SHOW_PAGE_LABELS | wxRIBBON_BAR_ALWAYS_SHOW_TABS);
    column->Add(m_quickAccessRow, 0, wxEXPAND);
    column->Add(m_ribbon, 1, wxEXPAND);
    sizer->Add(m_appButtonWindow, 0, wxALL, 2);
    sizer->Add(column, 1, wxEXPAND);
    SetSizer(sizer);

    m_ribbon->Bind(wxEVT_RIBBONBUTTONBAR_CLICKED, &CMFCRibbonBar::OnButtonClicked, this);
    m_ribbon->Bind(wxEVT_RIBBONBUTTONBAR_DROPDOWN_CLICKED, &CMFCRibbonBar::OnButtonDropdown, this);
    // Skip lets the ribbon lay itself out for the new size. The tab-row buttons are placed
    // afterwards through CallAfter, once the pages have their new positions.
    m_ribbon->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        CallAfter([this] { PositionTabRow(); });
    });
    // Building calls only set m_dirty, so several of them lead to one Realize at the next idle
    // time.
    Bind(wxEVT_IDLE, &CMFCRibbonBar::OnIdleTime, this);
    Bind(wxEVT_SYS_COLOUR_CHANGED, [](wxSysColourChangedEvent& event) {
        // Cached theme attributes are dropped so windows read the new system colours. Skip lets
        // other handlers see the change too.
        platform::ribbon::ForgetRibbonThemeAttributes();
        event.Skip();
    });
    // Attached only after all child windows exist.
    frame->AttachRibbon(this);
    return true;
}

// ---------------------------------------------------------------- building

void CMFCRibbonBar::SetApplicationButton(CMFCRibbonApplicationButton* button, const wxSize& size)
{
    m_appButton = button;
    m_appButtonSize = size;
    // Only stored here; the image is loaded and the button sized in the next Realize.
    m_dirty = true;
}

CMFCRibbonMainPanel* CMFCRibbonBar::AddMainCategory(const std::string& name, unsigned smallImagesId,
                                                    unsigned largeImagesId, const wxSize& smallSize,
                                                    const wxSize& largeSize)
{
    // A later call replaces the main category and starts an empty main panel. The main category's
    // small images also supply the quick-access pictures.
    m_mainCategoryName = name;
    m_mainCategory = std::make_unique<CMFCRibbonCategory>(name, smallImagesId, largeImagesId, smallSize, largeSize);
    m_mainPanel = std::make_unique<CMFCRibbonMainPanel>();
    m_dirty = true;
    return m_mainPanel.get();
}

CMFCRibbonCategory* CMFCRibbonBar::AddCategory(const std::string& name, unsigned smallImagesId, unsigned largeImagesId,
                                               const wxSize& smallSize, const wxSize& largeSize)
{
    // Categories become pages in this order, so a page index is also an index into m_categories,
    // as GetActiveCategory relies on.
    m_categories.push_back(
        std::make_unique<CMFCRibbonCategory>(name, smallImagesId, largeImagesId, smallSize, largeSize));
    m_dirty = true;
    return m_categories.back().get();
}

void CMFCRibbonBar::AddToTabs(CMFCRibbonBaseElement* element)
{
    // A null element is ignored, but the bar is still marked for rebuilding.
    if (element)
        m_tabElements.emplace_back(element);
    m_dirty = true;
}

void CMFCRibbonBar::SetQuickAccessCommands(const std::vector<unsigned>& commands, bool recalcLayout)
{
    m_quickAccess = commands;
    m_dirty = true;
    // The flag was just set, so RecalcLayout rebuilds at once instead of waiting for idle time.
    if (recalcLayout)
        RecalcLayout();
}

void CMFCRibbonBar::RecalcLayout()
{
    if (m_dirty)
        Realize();
}

CMFCRibbonCategory* CMFCRibbonBar::GetCategory(int index) const
{
    if (index < 0 || index >= GetCategoryCount())
        return nullptr;
    return m_categories[static_cast<size_t>(index)].get();
}

CMFCRibbonCategory* CMFCRibbonBar::GetActiveCategory() const
{
    if (m_categories.empty())
        return nullptr;
    // Without a ribbon window, or with no valid active page, such as -1, the first category is
    // answered.
    int active = m_ribbon ? m_ribbon->GetActivePage() : 0;
    if (active < 0 || active >= GetCategoryCount())
        active = 0;
    return m_categories[static_cast<size_t>(active)].get();
}

CMFCRibbonBaseElement* CMFCRibbonBar::FindByID(unsigned id) const
{
    // A recursive depth-first search in which the first match wins. The order is the main panel's
    // elements with their sub-items, the main panel's bottom buttons without sub-items, each
    // category's panels, then the tab-row elements.
    std::function<CMFCRibbonBaseElement*(const std::vector<std::unique_ptr<CMFCRibbonBaseElement>>&)> search =
        [&](const auto& elements) -> CMFCRibbonBaseElement* {
        for (const auto& element : elements) {
            if (element->GetID() == id)
                return element.get();
            if (auto* button = dynamic_cast<CMFCRibbonButton*>(element.get()))
                if (auto* found = search(button->GetSubItems()))
                    return found;
        }
        return nullptr;
    };
    if (m_mainPanel) {
        if (auto* found = search(m_mainPanel->GetElements()))
            return found;
        for (const auto& button : m_mainPanel->GetBottomButtons())
            if (button->GetID() == id)
                return button.get();
    }
    for (const auto& category : m_categories)
        for (const auto& panel : category->GetPanels())
            if (auto* found = search(panel->GetElements()))
                return found;
    return search(m_tabElements);
}

wxWindow* CMFCRibbonBar::GetElementWindow(unsigned id) const
{
    // For button-bar buttons this is the whole bar, not the single button. Tab-row windows are
    // paired with m_tabElements by position.
    if (auto it = m_elementWindows.find(id); it != m_elementWindows.end())
        return it->second;
    for (size_t i = 0; i < m_tabElements.size() && i < m_tabRowWindows.size(); ++i)
        if (m_tabElements[i]->GetID() == id)
            return m_tabRowWindows[i];
    return nullptr;
}

wxWindow* CMFCRibbonBar::GetApplicationButtonWindow() const
{
    return m_appButtonWindow;
}

wxWindow* CMFCRibbonBar::GetQuickAccessWindow(unsigned id) const
{
    auto it = m_quickAccessWindows.find(id);
    return it == m_quickAccessWindows.end() ? nullptr : it->second;
}

wxRibbonPanel* CMFCRibbonBar::GetPanelWindow(const CMFCRibbonPanel* panel) const
{
    auto it = m_panelWindows.find(panel);
    return it == m_panelWindows.end() ? nullptr : it->second;
}

wxBitmap CMFCRibbonBar::ImageFor(const CMFCRibbonCategory& category, int smallIndex, int largeIndex, bool large) const
{
    // Only the index for the chosen size is used. The other index is ignored.
    return large ? category.GetLargeImages().GetImage(largeIndex) : category.GetSmallImages().GetImage(smallIndex);
}

void CMFCRibbonBar::Realize()
{
    // Cleared first, so an early return without a ribbon still counts as realised.
    m_dirty = false;
    if (!m_ribbon)
        return;
    // Frozen so that rebuilding the rows and pages is not drawn step by step.
    Freeze();
    if (m_appButton) {
        CMFCToolBarImages image;
        image.SetImageSize(wxSize(25, 28));
        image.Load(m_appButton->GetImageResource());
        auto* button = static_cast<CRibbonCommandButton*>(m_appButtonWindow);
        button->SetPicture(image.GetImage(0));
        button->SetMinSize(m_appButtonSize);
        button->SetSize(m_appButtonSize);
        // The application button's tip has a title only.
        m_toolTip->Attach(button, {m_appButton->GetToolTipText(), {}});
    }
    // Hidden until an application button has been set.
    m_appButtonWindow->Show(m_appButton != nullptr);
    // The old quick-access windows are about to be destroyed, so their map entries are dropped
    // first.
    m_quickAccessWindows.clear();
    BuildQuickAccessRow();
    // The categories are made once: the program adds none later, and the
    // toolkit's ribbon does not take rebuilding its pages well.
    if (m_ribbon->GetPageCount() == 0)
        BuildCategories();
    BuildTabRow();
    // The look is applied after building so the new windows get its colours and the pages its art.
    // Nothing is applied when there is no visual manager.
    if (CMFCVisualManager* look = CMFCVisualManager::GetInstance())
        ApplyLook(*look);
    Thaw();
    // Deferred so the tab-row buttons are placed after the layout that Thaw triggers.
    CallAfter([this] { PositionTabRow(); });
}

void CMFCRibbonBar::FitDockedHeight()
{
    // The ribbon's cached best size is dropped so the new art's heights count.
    if (m_ribbon)
        m_ribbon->InvalidateBestSize();
    Layout();
    if (!m_frame)
        return;
    // From the content alone: the docking gives the window its last height
    // as its minimum, which would keep a ribbon from ever getting lower.
    const int height = GetSizer()->CalcMin().y;
    wxAuiPaneInfo& info = m_frame->GetDockingManager().GetPane(this);
    // When this window is not a pane of the docking manager, it is only laid out again.
    if (info.IsOk()) {
        SetMinSize(wxSize(-1, height));
        info.MinSize(wxSize(-1, height)).BestSize(wxSize(-1, height));
        m_frame->GetDockingManager().Update();
    }
}

void CMFCRibbonBar::BuildQuickAccessRow()
{
    // DestroyChildren removes the old buttons. Clear(false) then empties the sizer without
    // deleting any window.
    m_quickAccessRow->DestroyChildren();
    wxSizer* sizer = m_quickAccessRow->GetSizer();
    sizer->Clear(false);
    const CMFCRibbonCategory* source = m_mainCategory.get();
    for (unsigned id : m_quickAccess) {
        wxBitmap picture;
        std::string label;
        if (auto* element = dynamic_cast<CMFCRibbonButton*>(FindByID(id))) {
            label = element->GetDisplayText();
            // The picture comes from the main category's small images at the element's small
            // index. There is none for an id that is not a button or when there is no main
            // category.
            if (source)
                picture = source->GetSmallImages().GetImage(element->GetSmallImageIndex());
        }
        // A blank 16 px picture is used whenever no valid image was found.
        if (!picture.IsOk())
            picture = BlankBitmap(16);
        auto* button = new CRibbonCommandButton(m_quickAccessRow, id, {}, picture, wxSize(24, 22));
        if (auto* element = FindByID(id))
            m_toolTip->Attach(button, TipFor(*element));
        // The id is captured by value, so each button runs its own command.
        button->SetOnClick([this, id] { ExecuteCommand(id); });
        sizer->Add(button, 0, wxRIGHT, 1);
        // emplace keeps the first window when the same id appears twice in the list.
        m_quickAccessWindows.emplace(id, button);
    }
    m_quickAccessRow->Layout();
}

void CMFCRibbonBar::BuildCategories()
{
    // The registries are emptied before the pages are built. Realize calls this only while the
    // ribbon has no pages.
    m_elementWindows.clear();
    m_panelWindows.clear();
    m_buttonBars.clear();
    m_checkBoxes.clear();
    m_checkBoxPanels.clear();
    for (const auto& category : m_categories) {
        auto* page = new platform::ribbon::ThemeAttributesOnce<wxRibbonPage>(
            m_ribbon, wxID_ANY, wxString::FromUTF8(category->GetDisplayName()));
        for (const auto& panel : category->GetPanels()) {
            // The icon is what the panel shows when it collapses to one button, so a blank one
            // stands in when none is set.
            wxBitmap icon = panel->GetIcon().IsOk() ? panel->GetIcon() : BlankBitmap(16);
            // Panels collapse to one button when the ribbon is too narrow for them.
            auto* ribbonPanel = new platform::ribbon::ThemeAttributesOnce<wxRibbonPanel>(
                page, wxID_ANY, wxString::FromUTF8(panel->GetDisplayName()), icon, wxDefaultPosition, wxDefaultSize,
                wxRIBBON_PANEL_DEFAULT_STYLE);
            // Lets GetPanelWindow find the toolkit panel built for a description panel.
            m_panelWindows.emplace(panel.get(), ribbonPanel);
            wxRibbonButtonBar* buttons = nullptr;
            // Each panel holds one window (the toolkit sizes and collapses
            // such panels itself): a button bar, or a box of check boxes.
            wxBoxSizer* checks = nullptr;
            wxWindow* checkBoxes = nullptr;
            for (const auto& element : panel->GetElements()) {
                // All buttons of a panel share one button bar, made at its first button. Elements
                // that are neither buttons nor check boxes get no window.
                if (auto* button = dynamic_cast<const CMFCRibbonButton*>(element.get())) {
                    if (!buttons) {
                        buttons = new platform::ribbon::ThemeAttributesOnce<wxRibbonButtonBar>(ribbonPanel, wxID_ANY);
                        m_buttonBars.push_back(buttons);
                        // The tip callback looks the hovered button's id up again at each call, so
                        // it follows the descriptions as they are then.
                        m_toolTip->AttachButtonBar(buttons, [this](int id) {
                            const CMFCRibbonBaseElement* shown = FindByID(static_cast<unsigned>(id));
                            return shown ? TipFor(*shown) : platform::ribbon::RibbonTip{};
                        });
                    }
                    // A button counts as large only when it has a large image index of 0 or more.
                    bool large = button->GetLargeImageIndex() >= 0;
                    wxBitmap big = category->GetLargeImages().GetImage(button->GetLargeImageIndex());
                    wxBitmap small = category->GetSmallImages().GetImage(button->GetSmallImageIndex());
                    // When the large list gives no valid image, the small image is used, and a
                    // blank 32 px square when that fails too.
                    if (!big.IsOk())
                        big = small.IsOk() ? small : BlankBitmap(32);
                    if (!small.IsOk())
                        small = BlankBitmap(16);
                    wxRibbonButtonKind kind = wxRIBBON_BUTTON_NORMAL;
                    // A button with a menu and a default command is hybrid: its main part runs the
                    // command and its arrow opens the menu. Without a default command, the whole
                    // button opens the menu.
                    if (button->HasMenu())
                        kind = button->IsDefaultCommand() ? wxRIBBON_BUTTON_HYBRID : wxRIBBON_BUTTON_DROPDOWN;
                    buttons->AddButton(static_cast<int>(button->GetID()), wxString::FromUTF8(button->GetDisplayText()),
                                       big, small, wxNullBitmap, wxNullBitmap, kind, wxEmptyString);
                    // Large buttons are held at the large size both ways. The others never grow
                    // past medium but may shrink as the toolkit chooses.
                    buttons->SetButtonMaxSizeClass(static_cast<int>(button->GetID()),
                                                   large ? wxRIBBON_BUTTONBAR_BUTTON_LARGE
                                                         : wxRIBBON_BUTTONBAR_BUTTON_MEDIUM);
                    if (large)
                        buttons->SetButtonMinSizeClass(static_cast<int>(button->GetID()),
                                                       wxRIBBON_BUTTONBAR_BUTTON_LARGE);
                    // The whole bar is registered, so menus and lookups for any of its buttons
                    // anchor on the bar.
                    m_elementWindows.emplace(button->GetID(), buttons);
                } else if (element->GetKind() == CMFCRibbonBaseElement::Kind::CheckBox) {
                    if (!checks) {
                        checks = new wxBoxSizer(wxVERTICAL);
                        checkBoxes = new CCheckBoxColumn(ribbonPanel);
                    }
                    unsigned id = element->GetID();
                    auto* box = new CRibbonCheckBox(checkBoxes, element->GetDisplayText());
                    // The toolkit's update-UI event of the box (its window id lies
                    // below the command's) takes the command's state.
                    box->Bind(wxEVT_UPDATE_UI, [this, id](wxUpdateUIEvent& update) {
                        if (!m_frame)
                            return;
                        CMDIFrameWndEx::CommandState state = m_frame->QueryCommandState(id);
                        update.Check(state.checked);
                        update.Enable(state.enabled);
                    });
                    // States are refreshed right after the command, so the box shows the result
                    // without waiting for the idle update.
                    box->Bind(wxEVT_CHECKBOX, [this, id](wxCommandEvent&) {
                        ExecuteCommand(id);
                        UpdateCommandStates();
                    });
                    checks->Add(box, 0, wxALL, 3);
                    m_checkBoxes.push_back(box);
                    m_toolTip->Attach(box, TipFor(*element));
                    m_elementWindows.emplace(id, box);
                }
            }
            if (checkBoxes) {
                // The column is sized to fit its boxes once they are all added.
                checkBoxes->SetSizerAndFit(checks);
                m_checkBoxPanels.push_back(checkBoxes);
            }
        }
    }
    // The heights are set only after every page exists, because a column needs the tallest bar of
    // its page.
    RealizeWithOneRowHeight(*m_ribbon);
    // The first category's page is shown first.
    if (!m_categories.empty())
        m_ribbon->SetActivePage(static_cast<size_t>(0));
}

void CMFCRibbonBar::BuildTabRow()
{
    // The tab-row buttons are rebuilt on every Realize. Only button elements get a window; other
    // tab elements are skipped.
    for (auto* window : m_tabRowWindows)
        window->Destroy();
    m_tabRowWindows.clear();
    for (const auto& element : m_tabElements) {
        auto* button = dynamic_cast<const CMFCRibbonButton*>(element.get());
        if (!button)
            continue;
        unsigned id = button->GetID();
        wxBitmap picture = button->GetPicture();
        auto* window = new CRibbonCommandButton(m_ribbon, id, button->GetText(), picture,
                                                button->GetText().empty() ? wxSize(22, 20) : wxDefaultSize);
        window->SetDropdownArrow(button->HasMenu());
        // No box of its own around it: a button without text or picture
        // (the About button) shows nothing but the row, in every look.
        window->SetBackgroundPainter([this, window](wxDC& dc) { PaintTabRowBehind(*m_ribbon, *window, dc); });
        m_toolTip->Attach(window, TipFor(*button));
        // A button whose menu has no default command opens the menu. Any other button, including
        // one with both a menu and a default command, runs its command.
        if (button->HasMenu() && !button->IsDefaultCommand())
            window->SetOnClick([this, id] { ShowElementMenu(id); });
        else
            window->SetOnClick([this, id] { ExecuteCommand(id); });
        m_tabRowWindows.push_back(window);
    }
}

void CMFCRibbonBar::PositionTabRow()
{
    if (!m_ribbon || m_tabRowWindows.empty())
        return;
    int tabHeight = 22;
    // The tab height is the first page's top less one, but at least 18. It is 22 when there are no
    // pages.
    if (m_ribbon->GetPageCount() > 0)
        tabHeight = std::max(18, m_ribbon->GetPage(0)->GetPosition().y - 1);
    // The buttons are laid out leftwards from 4 px inside the right edge, last element first, with
    // 4 px gaps. For example, in an 800 px ribbon, buttons 60 and 22 wide land at x 774 and 710.
    int x = m_ribbon->GetClientSize().x - 4;
    for (auto it = m_tabRowWindows.rbegin(); it != m_tabRowWindows.rend(); ++it) {
        wxSize size = (*it)->GetBestSize();
        size.y = std::min(size.y, tabHeight);
        x -= size.x;
        (*it)->SetSize(x, std::max(0, (tabHeight - size.y) / 2), size.x, size.y);
        (*it)->Raise();
        x -= 4;
    }
}

// ---------------------------------------------------------------- running

void CMFCRibbonBar::ExecuteCommand(unsigned id)
{
    // The keytips and tooltip are hidden even when no command follows.
    HideKeytips();
    m_toolTip->Hide();
    // Id 0, the application button's, and the all-ones id are never sent. Nothing is sent without
    // a frame.
    if (!m_frame || id == static_cast<unsigned>(-1) || id == 0)
        return;
    m_frame->SendCommand(id);
    // The ribbon never keeps the keyboard: a command that did not put the
    // focus somewhere of its own (a dialog, a pane) leaves it to the view.
    m_frame->RestoreFocusIfAstray();
}

void CMFCRibbonBar::OnButtonClicked(wxRibbonButtonBarEvent& event)
{
    // A weak reference, because the command may destroy the bar; it turns null then, and
    // ForgetPointerIfGone does nothing.
    wxWeakRef<wxWindow> bar = event.GetBar();
    ExecuteCommand(static_cast<unsigned>(event.GetId()));
    ForgetPointerIfGone(bar);
}

void CMFCRibbonBar::OnButtonDropdown(wxRibbonButtonBarEvent& event)
{
    unsigned id = static_cast<unsigned>(event.GetId());
    auto* button = dynamic_cast<CMFCRibbonButton*>(FindByID(id));
    // Only buttons whose description names a menu resource open a menu here.
    if (!button || !button->GetMenuResource())
        return;
    wxWeakRef<wxWindow> bar = event.GetBar();
    if (auto menu = LoadMenuResource(button->GetMenuResource()))
        event.PopupMenu(&menu->GetMenu());
    ForgetPointerIfGone(bar);
}

std::unique_ptr<CResourceMenu> CMFCRibbonBar::LoadMenuResource(unsigned menuId)
{
    return CResourceMenu::Load(
        menuId,
        [this](unsigned command) {
            // Without a frame every command gets a default-constructed state.
            return m_frame ? m_frame->QueryCommandState(command) : CMDIFrameWndEx::CommandState{};
        },
        [this](unsigned command) { ExecuteCommand(command); });
}

void CMFCRibbonBar::ShowElementMenu(unsigned id)
{
    HideKeytips();
    m_toolTip->Hide();
    auto* button = dynamic_cast<CMFCRibbonButton*>(FindByID(id));
    if (!button || !button->GetMenuResource())
        return;
    std::unique_ptr<CResourceMenu> loaded = LoadMenuResource(button->GetMenuResource());
    if (!loaded)
        return;
    wxMenu* menu = &loaded->GetMenu();
    // The anchor is the element's window, else the tab-row button built for this element, else the
    // ribbon itself.
    wxWindow* window = GetElementWindow(id);
    if (!window) {
        for (size_t i = 0; i < m_tabElements.size(); ++i)
            if (m_tabElements[i].get() == button && i < m_tabRowWindows.size())
                window = m_tabRowWindows[i];
    }
    if (!window)
        window = this;
    // The menu opens at the anchor's bottom-left corner.
    wxPoint at(0, window->GetSize().y);
    if (button->IsMenuRightAligned()) {
        // The menu's right edge goes under the button's right edge.
        wxClientDC dc(window);
        int widest = 0;
        for (const auto* item : menu->GetMenuItems())
            widest = std::max(widest, dc.GetTextExtent(item->GetItemLabelText()).x);
        // The menu's width is estimated as the widest label plus 60 px. An 80 px window with a
        // widest label of 100 px opens the menu at x -80.
        at.x = window->GetSize().x - (widest + 60);
    }
    wxWeakRef<wxWindow> shown = window;
    // The point goes from anchor client coordinates through screen coordinates to frame
    // coordinates, because the frame shows the menu.
    m_frame->PopupMenu(menu, m_frame->ScreenToClient(window->ClientToScreen(at)));
    ForgetPointerIfGone(shown);
    m_frame->RestoreFocusIfAstray();
}

void CMFCRibbonBar::ShowApplicationMenu()
{
    HideKeytips();
    m_toolTip->Hide();
    if (!m_mainPanel)
        return;
    // Any open application menu is closed first, so at most one exists.
    CloseApplicationMenu();
    std::vector<std::string> recent;
    if (CWinAppEx* app = CWinAppEx::GetApp(); app && app->GetRecentFileList())
        for (size_t i = 0; i < app->GetRecentFileList()->GetCount(); ++i)
            recent.push_back(app->GetRecentFileList()->GetHistoryFile(i).utf8_string());
    platform::looks::LookPalette palette = CMFCVisualManager::GetInstance()->GetPalette();
    // The new window is reachable only through m_appMenu, and CloseApplicationMenu destroys it.
    m_appMenu = new CRibbonApplicationMenu(this, *m_mainPanel, recent, palette);
    // Keys typed while the menu has the focus take the frame's road.
    m_appMenu->Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        // Keys the frame does not take are skipped on to their normal handling.
        if (!ProcessFrameKey(event))
            event.Skip();
    });
    m_appMenu->ShowBelow(m_appButtonWindow);
}

void CMFCRibbonBar::CloseApplicationMenu()
{
    if (!m_appMenu)
        return;
    using Level = CRibbonKeytips::Level;
    // Only keytips at the application menu's levels are hidden; ribbon-level keytips stay.
    if (m_keytips->GetLevel() == Level::ApplicationMenu || m_keytips->GetLevel() == Level::SubMenu)
        m_keytips->Hide();
    CRibbonApplicationMenu* menu = m_appMenu;
    // Cleared before Dismiss, so any call back into this method during dismissal returns at once.
    m_appMenu = nullptr;
    if (menu->IsShown())
        menu->Dismiss();
    menu->Destroy();
    if (m_frame)
        m_frame->RestoreFocusIfAstray();
}

void CMFCRibbonBar::UpdateCommandStates()
{
    // The same update-UI events the toolkit sends when idle: the check boxes
    // carry their command's id, the button bars ask for each of their buttons.
    for (auto* box : m_checkBoxes)
        box->UpdateWindowUI(wxUPDATE_UI_NONE);
    for (auto* bar : m_buttonBars)
        static_cast<wxWindow*>(bar)->UpdateWindowUI(wxUPDATE_UI_NONE);
}

void CMFCRibbonBar::OnIdleTime(wxIdleEvent& event)
{
    // Skipped so other idle handlers still run.
    event.Skip();
    if (m_dirty)
        Realize();
}

// ---------------------------------------------------------------- keytips

void CMFCRibbonBar::ShowKeytips()
{
    // Any application menu is closed first, so the keytips start at the ribbon's top level.
    CloseApplicationMenu();
    m_toolTip->Hide();
    m_keytips->Show(CRibbonKeytips::Level::Top);
}

void CMFCRibbonBar::HideKeytips()
{
    m_keytips->Hide();
}

bool CMFCRibbonBar::AreKeytipsShown() const
{
    return m_keytips->IsShown();
}

std::vector<CMFCRibbonBar::Keytip> CMFCRibbonBar::GetVisibleKeytips() const
{
    return m_keytips->GetShown();
}

bool CMFCRibbonBar::OnKeytipKey(int keyCode)
{
    return m_keytips->OnKey(keyCode);
}

bool CMFCRibbonBar::ProcessFrameKey(const wxKeyEvent& event)
{
    int code = event.GetKeyCode();
    // Alt pressed by itself reports the Alt modifier, so it still counts as alone. Ctrl+Alt or
    // Shift+F10 do not.
    bool alone = !event.HasAnyModifiers() || (code == WXK_ALT && event.GetModifiers() == wxMOD_ALT);
    // Alt or F10 alone toggles the keytips, and turning them off also closes the application menu.
    if ((code == WXK_ALT || code == WXK_F10) && alone) {
        if (AreKeytipsShown()) {
            HideKeytips();
            CloseApplicationMenu();
        } else {
            ShowKeytips();
        }
        return true;
    }
    // Arrows, Enter and Escape in an open application menu are tried before any letter.
    if (m_appMenu && m_appMenu->IsShown() && !event.HasAnyModifiers() && ProcessApplicationMenuKey(code))
        return true;
    // An application menu opened with the mouse answers its letters too.
    if (!AreKeytipsShown() && m_appMenu && m_appMenu->IsShown() && !event.HasAnyModifiers()) {
        // The keytips come up at the level of what the menu shows, and the key is then tried as a
        // keytip letter.
        m_keytips->Show(m_appMenu->GetShownSubMenu() ? CRibbonKeytips::Level::SubMenu
                                                     : CRibbonKeytips::Level::ApplicationMenu,
                        false);
        return OnKeytipKey(code);
    }
    // Keys go on to the frame's normal handling unless keytips are showing.
    if (!AreKeytipsShown())
        return false;
    if (event.HasAnyModifiers()) {
        // Alt+Backspace and the like are accelerators, not keytips.
        HideKeytips();
        return false;
    }
    return OnKeytipKey(code);
}

bool CMFCRibbonBar::ProcessApplicationMenuKey(int code)
{
    using Level = CRibbonKeytips::Level;
    // Read before the switch, because the arrow keys change what the keytips show.
    const bool labelsShown = AreKeytipsShown() && m_keytips->ShowsLabels();
    switch (code) {
    case WXK_DOWN:
    case WXK_UP:
    case WXK_NUMPAD_DOWN:
    case WXK_NUMPAD_UP:
        // The highlight takes over from the letters, which still answer unseen.
        m_keytips->Show(m_appMenu->GetShownSubMenu() ? Level::SubMenu : Level::ApplicationMenu, false);
        // Down moves the highlight one command forward and Up one back.
        m_appMenu->MoveHighlight(code == WXK_DOWN || code == WXK_NUMPAD_DOWN ? 1 : -1);
        return true;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        // False when nothing ran, so the key goes on to the keytips.
        return m_appMenu->RunHighlighted();
    case WXK_ESCAPE:
        // With letters on show Escape steps back to the first level of
        // keytips; a menu without them closes, and the keys go to the view.
        if (labelsShown)
            return false;
        HideKeytips();
        CloseApplicationMenu();
        return true;
    default:
        return false;
    }
}

// ---------------------------------------------------------------- state and look

void CMFCRibbonBar::SaveState(CWinAppEx& app, const std::string& section) const
{
    std::string commands;
    for (unsigned id : m_quickAccess)
        commands += (commands.empty() ? "" : " ") + std::to_string(id);
    app.WriteProfileString(section, "QuickAccess", commands);
}

void CMFCRibbonBar::LoadState(CWinAppEx& app, const std::string& section)
{
    std::string stored = app.GetProfileString(section, "QuickAccess");
    // An empty or missing value keeps the current commands.
    if (stored.empty())
        return;
    std::vector<unsigned> commands;
    size_t start = 0;
    while (start < stored.size()) {
        size_t end = stored.find(' ', start);
        // Without a further space the word runs to the end of the string.
        std::string word = stored.substr(start, end == std::string::npos ? std::string::npos : end - start);
        try {
            unsigned long id = std::stoul(word);
            // Ids with no element are dropped, so this keeps commands only when it runs after the
            // elements have been added.
            if (FindByID(static_cast<unsigned>(id)))
                commands.push_back(static_cast<unsigned>(id));
        } catch (const std::exception&) {
            // Any word stoul cannot read abandons the whole load. For example, "10  20" yields an
            // empty word between the spaces.
            return;  // a damaged value leaves the program's own commands
        }
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    // The current commands stay when none of the stored ids was kept.
    if (!commands.empty())
        SetQuickAccessCommands(commands);
}

void CMFCRibbonBar::ApplyLook(const CMFCVisualManager& look)
{
    platform::looks::LookPalette palette = look.GetPalette();
    SetBackgroundColour(palette.ribbonPrimary);
    m_toolTip->SetColours(palette.menuBackground, palette.border, palette.menuText);
    m_quickAccessRow->SetBackgroundColour(palette.frameBackground);
    for (auto* child : m_quickAccessRow->GetChildren())
        if (auto* button = dynamic_cast<CRibbonCommandButton*>(child))
            button->SetColours(palette.frameBackground, palette.menuHighlight, palette.ribbonText);
    if (auto* appButton = dynamic_cast<CRibbonCommandButton*>(m_appButtonWindow))
        appButton->SetColours(palette.applicationButton, palette.applicationButton.ChangeLightness(130),
                              palette.applicationButtonText);
    for (auto* window : m_tabRowWindows)
        if (auto* button = dynamic_cast<CRibbonCommandButton*>(window))
            button->SetColours(palette.ribbonPrimary, palette.menuHighlight, palette.ribbonText);
    if (m_ribbon) {
        // The new art replaces the old one. The pages are then laid out again because its panel
        // sizes differ.
        m_ribbon->SetArtProvider(look.CreateRibbonArt());
        // The arts place panel labels differently (above or below the
        // elements) and size the elements differently: the pages are laid
        // out again for the new one.
        RealizeWithOneRowHeight(*m_ribbon);
        // The check boxes and their columns are recoloured after the new layout.
        for (auto* box : m_checkBoxes)
            box->SetColours(palette.ribbonPrimary, palette.menuBackground, palette.border, palette.menuText,
                            palette.ribbonText);
        for (auto* boxes : m_checkBoxPanels)
            boxes->SetBackgroundColour(palette.ribbonPrimary);
        m_ribbon->Refresh();
    }
    // The art's panels may be taller or lower than the last one's.
    FitDockedHeight();
    // The whole bar is repainted in the new colours.
    Refresh();
}
