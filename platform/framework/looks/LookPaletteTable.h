// The colours of the nine looks: one row per look, read by the visual
// managers.
#pragma once

#include <cstdint>
#include <span>

namespace platform::looks {

enum class Look {
    Windows2000,
    OfficeXP,
    WindowsXP,
    Office2003,
    VisualStudio2005,
    Office2007Blue,
    Office2007Black,
    Office2007Silver,
    Office2007Aqua,
};

// One look's colours as 0xRRGGBB, in the order of LookPalette's members.
struct PaletteRow {
    Look look;
    // frame background; ribbon primary, secondary, tertiary and text
    std::uint32_t frameBackground, ribbonPrimary, ribbonSecondary, ribbonTertiary, ribbonText;
    // application button and its text
    std::uint32_t applicationButton, applicationButtonText;
    // pane captions: active and its gradient, inactive and its gradient, text
    std::uint32_t captionActive, captionActiveGradient, captionInactive, captionInactiveGradient, captionText;
    std::uint32_t sash, border;
    // document tabs: active, inactive
    std::uint32_t tabActive, tabInactive;
    std::uint32_t statusBar, statusText;
    // application menu: background, highlight, text
    std::uint32_t menuBackground, menuHighlight, menuText;
    int gradientType;
    int borderSize;
};

std::span<const PaletteRow> LookPaletteTable();

}  // namespace platform::looks
