// The elements of a ribbon as the program builds them (the class library's
// ribbon element classes). They hold what is shown and which command they
// send; CMFCRibbonBar turns them into windows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <wx/bitmap.h>

class CMFCRibbonPanel;

class CMFCRibbonBaseElement {
public:
    enum class Kind { Button, MainPanelButton, Label, Separator, CheckBox, RecentFilesList };

    CMFCRibbonBaseElement(unsigned id, const std::string& text);
    virtual ~CMFCRibbonBaseElement() = default;
    virtual Kind GetKind() const = 0;

    unsigned GetID() const { return m_id; }
    void SetID(unsigned id) { m_id = id; }

    // A text "Label\nkeytip" sets both the label and the keytip.
    void SetText(const std::string& text);
    const std::string& GetText() const { return m_text; }
    // The label as shown: the mnemonic ampersand removed ("&&" stays one "&").
    std::string GetDisplayText() const;

    void SetKeys(const std::string& keys, const std::string& menuKeys = {});
    const std::string& GetKeys() const { return m_keys; }
    const std::string& GetMenuKeys() const { return m_menuKeys; }

    void SetToolTipText(const std::string& text) { m_tooltip = text; }
    const std::string& GetToolTipText() const { return m_tooltip; }
    void SetDescription(const std::string& text) { m_description = text; }
    const std::string& GetDescription() const { return m_description; }

private:
    unsigned m_id;
    std::string m_text;
    std::string m_keys;
    std::string m_menuKeys;
    std::string m_tooltip;
    std::string m_description;
};

class CMFCRibbonButton : public CMFCRibbonBaseElement {
public:
    CMFCRibbonButton(unsigned id, const std::string& text, int smallImage = -1, int largeImage = -1,
                     bool alwaysShowDescription = false);
    Kind GetKind() const override { return Kind::Button; }

    int GetSmallImageIndex() const { return m_smallImage; }
    int GetLargeImageIndex() const { return m_largeImage; }
    bool IsAlwaysShowDescription() const { return m_alwaysShowDescription; }

    // Items of its drop-down, owned by the button.
    void AddSubItem(CMFCRibbonBaseElement* item);
    const std::vector<std::unique_ptr<CMFCRibbonBaseElement>>& GetSubItems() const { return m_subItems; }

    // A menu resource as the drop-down. With `defaultCommand` false any click
    // opens the menu; `rightAlign` aligns it to the button's right edge.
    void SetMenu(unsigned menuResourceId, bool defaultCommand = false, bool rightAlign = false);
    unsigned GetMenuResource() const { return m_menuResource; }
    bool IsDefaultCommand() const { return m_defaultCommand; }
    bool IsMenuRightAligned() const { return m_rightAlign; }
    bool HasMenu() const { return m_menuResource != 0 || !m_subItems.empty(); }

    // A picture of its own (used where no image strip applies).
    void SetPicture(const wxBitmap& picture) { m_picture = picture; }
    const wxBitmap& GetPicture() const { return m_picture; }

private:
    int m_smallImage;
    int m_largeImage;
    bool m_alwaysShowDescription;
    std::vector<std::unique_ptr<CMFCRibbonBaseElement>> m_subItems;
    unsigned m_menuResource = 0;
    bool m_defaultCommand = true;
    bool m_rightAlign = false;
    wxBitmap m_picture;
};

class CMFCRibbonMainPanelButton : public CMFCRibbonButton {
public:
    using CMFCRibbonButton::CMFCRibbonButton;
    Kind GetKind() const override { return Kind::MainPanelButton; }
};

class CMFCRibbonLabel : public CMFCRibbonBaseElement {
public:
    explicit CMFCRibbonLabel(const std::string& text, bool multiLine = false);
    Kind GetKind() const override { return Kind::Label; }
    bool IsMultiLine() const { return m_multiLine; }

private:
    bool m_multiLine;
};

class CMFCRibbonSeparator : public CMFCRibbonBaseElement {
public:
    explicit CMFCRibbonSeparator(bool horizontal = false);
    Kind GetKind() const override { return Kind::Separator; }
    bool IsHorizontal() const { return m_horizontal; }

private:
    bool m_horizontal;
};

class CMFCRibbonCheckBox : public CMFCRibbonBaseElement {
public:
    CMFCRibbonCheckBox(unsigned id, const std::string& text);
    Kind GetKind() const override { return Kind::CheckBox; }
};

class CMFCRibbonRecentFilesList : public CMFCRibbonBaseElement {
public:
    CMFCRibbonRecentFilesList(const std::string& caption, int width);
    Kind GetKind() const override { return Kind::RecentFilesList; }
    int GetWidth() const { return m_width; }

private:
    int m_width;
};

class CMFCRibbonApplicationButton {
public:
    void SetImage(unsigned bitmapResourceId);
    unsigned GetImageResource() const { return m_imageResource; }
    void SetText(const std::string& text);  // "\nf": no label, keytip "f"
    const std::string& GetText() const { return m_text; }
    const std::string& GetKeys() const { return m_keys; }
    void SetToolTipText(const std::string& text) { m_tooltip = text; }
    const std::string& GetToolTipText() const { return m_tooltip; }

private:
    unsigned m_imageResource = 0;
    std::string m_text;
    std::string m_keys;
    std::string m_tooltip;
};
