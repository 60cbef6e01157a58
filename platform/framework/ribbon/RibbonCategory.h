// Categories (ribbon tabs) and their panels, and the main panel of the
// application menu.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/framework/ribbon/RibbonElements.h"
#include "platform/framework/ribbon/ToolBarImages.h"

class CMFCRibbonPanel {
public:
    // `name` may carry a keytip after a line feed ("Edit\nd").
    CMFCRibbonPanel(const std::string& name, const wxBitmap& icon);
    virtual ~CMFCRibbonPanel() = default;

    const std::string& GetName() const { return m_name; }
    std::string GetDisplayName() const;
    const std::string& GetKeys() const { return m_keys; }
    const wxBitmap& GetIcon() const { return m_icon; }

    // Takes ownership.
    void Add(CMFCRibbonBaseElement* element);
    const std::vector<std::unique_ptr<CMFCRibbonBaseElement>>& GetElements() const { return m_elements; }

private:
    std::string m_name;
    std::string m_keys;
    wxBitmap m_icon;
    std::vector<std::unique_ptr<CMFCRibbonBaseElement>> m_elements;
};

// The application menu's panel: its column of commands, the recent-files
// list beside it and the buttons along its bottom.
class CMFCRibbonMainPanel : public CMFCRibbonPanel {
public:
    CMFCRibbonMainPanel() : CMFCRibbonPanel({}, wxBitmap()) {}

    void AddRecentFilesList(const std::string& caption, int width = 300);
    const CMFCRibbonRecentFilesList* GetRecentFilesList() const { return m_recentFiles.get(); }
    void AddToBottom(CMFCRibbonMainPanelButton* button);
    const std::vector<std::unique_ptr<CMFCRibbonMainPanelButton>>& GetBottomButtons() const { return m_bottom; }

private:
    std::unique_ptr<CMFCRibbonRecentFilesList> m_recentFiles;
    std::vector<std::unique_ptr<CMFCRibbonMainPanelButton>> m_bottom;
};

class CMFCRibbonCategory {
public:
    CMFCRibbonCategory(const std::string& name, unsigned smallImagesId, unsigned largeImagesId,
                       const wxSize& smallSize = {16, 16}, const wxSize& largeSize = {32, 32});

    const std::string& GetName() const { return m_name; }
    std::string GetDisplayName() const;
    // The keytip of the tab: the mnemonic letter of its name.
    std::string GetKeys() const;

    CMFCRibbonPanel* AddPanel(const std::string& name, const wxBitmap& icon = wxBitmap());
    const std::vector<std::unique_ptr<CMFCRibbonPanel>>& GetPanels() const { return m_panels; }

    const CMFCToolBarImages& GetSmallImages() const { return m_smallImages; }
    const CMFCToolBarImages& GetLargeImages() const { return m_largeImages; }

private:
    std::string m_name;
    CMFCToolBarImages m_smallImages;
    CMFCToolBarImages m_largeImages;
    std::vector<std::unique_ptr<CMFCRibbonPanel>> m_panels;
};

namespace platform::ribbon {

// Removes the mnemonic ampersands of a label.
std::string StripMnemonic(const std::string& text);
// The letter after the first single ampersand, lower case; empty when none.
std::string MnemonicLetter(const std::string& text);

}  // namespace platform::ribbon
