/*
 * Holds the constructors and text handling of the ribbon element descriptions. SetText splits a
 * "label\nkeytip" text into label and keytip, and GetDisplayText strips the mnemonic from the
 * label. The derived kinds only store their extra fields, with ID 0 for labels, separators and the
 * recent-files list.
 */
#include "platform/framework/ribbon/RibbonElements.h"

#include "platform/framework/ribbon/RibbonCategory.h"

CMFCRibbonBaseElement::CMFCRibbonBaseElement(unsigned id, const std::string& text) : m_id(id)
{
    // Going through SetText lets a constructor's text carry a keytip after a newline.
    SetText(text);
}

void CMFCRibbonBaseElement::SetText(const std::string& text)
{
    auto newline = text.find('\n');
    // Without a newline the keytip is left as it was: SetText("Open") after "Save\ns" keeps "s".
    if (newline == std::string::npos) {
        m_text = text;
        return;
    }
    m_text = text.substr(0, newline);
    // Everything after the first newline is the keytip, further newlines included.
    m_keys = text.substr(newline + 1);
}

std::string CMFCRibbonBaseElement::GetDisplayText() const
{
    return platform::ribbon::StripMnemonic(m_text);
}

void CMFCRibbonBaseElement::SetKeys(const std::string& keys, const std::string& menuKeys)
{
    m_keys = keys;
    m_menuKeys = menuKeys;
}

CMFCRibbonButton::CMFCRibbonButton(unsigned id, const std::string& text, int smallImage, int largeImage,
                                   bool alwaysShowDescription)
    : CMFCRibbonBaseElement(id, text), m_smallImage(smallImage), m_largeImage(largeImage),
      m_alwaysShowDescription(alwaysShowDescription)
{
}

void CMFCRibbonButton::AddSubItem(CMFCRibbonBaseElement* item)
{
    // A null item is ignored; any other is owned by the button from now on and deleted with it.
    if (item)
        m_subItems.emplace_back(item);
}

void CMFCRibbonButton::SetMenu(unsigned menuResourceId, bool defaultCommand, bool rightAlign)
{
    m_menuResource = menuResourceId;
    m_defaultCommand = defaultCommand;
    m_rightAlign = rightAlign;
}

CMFCRibbonLabel::CMFCRibbonLabel(const std::string& text, bool multiLine)
    : CMFCRibbonBaseElement(0, text), m_multiLine(multiLine)
{
}

CMFCRibbonSeparator::CMFCRibbonSeparator(bool horizontal) : CMFCRibbonBaseElement(0, {}), m_horizontal(horizontal) {}

CMFCRibbonCheckBox::CMFCRibbonCheckBox(unsigned id, const std::string& text) : CMFCRibbonBaseElement(id, text) {}

CMFCRibbonRecentFilesList::CMFCRibbonRecentFilesList(const std::string& caption, int width)
    : CMFCRibbonBaseElement(0, caption), m_width(width)
{
}

void CMFCRibbonApplicationButton::SetImage(unsigned bitmapResourceId)
{
    m_imageResource = bitmapResourceId;
}

void CMFCRibbonApplicationButton::SetText(const std::string& text)
{
    auto newline = text.find('\n');
    // Unlike the element's SetText, this one clears the keys when there is no newline; substr(0,
    // npos) takes the whole text.
    m_text = text.substr(0, newline);
    m_keys = newline == std::string::npos ? std::string() : text.substr(newline + 1);
}
