/*
 * Turns ampersand-marked labels into shown text and keytip letters, and builds the ribbon's
 * categories and panels. Categories, panels and the main panel own what is added to them through
 * unique pointers. A panel's name may carry its keytip after a line feed, while a category's
 * keytip comes from the letter marked in its name. A category loads its small and large image
 * lists once, when it is constructed.
 */
#include "platform/framework/ribbon/RibbonCategory.h"

#include <cctype>

namespace platform::ribbon {

// A doubled ampersand becomes one literal '&', and a single one is dropped. For example, "Save
// &As" becomes "Save As", "A&&B" becomes "A&B", and a trailing lone '&' vanishes.
std::string StripMnemonic(const std::string& text)
{
    std::string shown;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&')
                shown += '&', ++i;
            continue;
        }
        shown += text[i];
    }
    return shown;
}

// Stopping one short of the end means a trailing '&' gives no letter. For "&&Fi&le", the "&&" is
// skipped and "l" is returned.
std::string MnemonicLetter(const std::string& text)
{
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1]))));
    }
    return {};
}

}  // namespace platform::ribbon

CMFCRibbonPanel::CMFCRibbonPanel(const std::string& name, const wxBitmap& icon) : m_icon(icon)
{
    // "Edit\nd" gives the name "Edit" and the keys "d". Without a line feed, substr(0, npos) keeps
    // the whole name and the keys stay empty.
    auto newline = name.find('\n');
    m_name = name.substr(0, newline);
    if (newline != std::string::npos)
        m_keys = name.substr(newline + 1);
}

std::string CMFCRibbonPanel::GetDisplayName() const
{
    return platform::ribbon::StripMnemonic(m_name);
}

void CMFCRibbonPanel::Add(CMFCRibbonBaseElement* element)
{
    // A null element is ignored. Any other element is owned and deleted by the panel.
    if (element)
        m_elements.emplace_back(element);
}

void CMFCRibbonMainPanel::AddRecentFilesList(const std::string& caption, int width)
{
    // Calling this again replaces the earlier list.
    m_recentFiles = std::make_unique<CMFCRibbonRecentFilesList>(caption, width);
}

void CMFCRibbonMainPanel::AddToBottom(CMFCRibbonMainPanelButton* button)
{
    if (button)
        m_bottom.emplace_back(button);
}

CMFCRibbonCategory::CMFCRibbonCategory(const std::string& name, unsigned smallImagesId, unsigned largeImagesId,
                                       const wxSize& smallSize, const wxSize& largeSize)
    : m_name(name)
{
    m_smallImages.SetImageSize(smallSize);
    m_smallImages.Load(smallImagesId);
    m_largeImages.SetImageSize(largeSize);
    m_largeImages.Load(largeImagesId);
}

std::string CMFCRibbonCategory::GetDisplayName() const
{
    return platform::ribbon::StripMnemonic(m_name);
}

std::string CMFCRibbonCategory::GetKeys() const
{
    return platform::ribbon::MnemonicLetter(m_name);
}

CMFCRibbonPanel* CMFCRibbonCategory::AddPanel(const std::string& name, const wxBitmap& icon)
{
    // The panel stays owned by the category. Its address survives later AddPanel calls because
    // only the unique pointers move.
    m_panels.push_back(std::make_unique<CMFCRibbonPanel>(name, icon));
    return m_panels.back().get();
}
