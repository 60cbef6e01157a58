#pragma once
// The modal page-setup dialog: paper, orientation, printer and the four
// margins, which come in and go out in hundredths of a millimetre or in
// thousandths of an inch as the flags say.

#include <memory>

#include "platform/framework/core/Rect.h"
#include "platform/framework/core/WinTypes.h"

class wxPrintData;
class wxWindow;

constexpr DWORD PSD_MARGINS = 0x2;
constexpr DWORD PSD_INTHOUSANDTHSOFINCHES = 0x4;
constexpr DWORD PSD_INHUNDREDTHSOFMILLIMETERS = 0x8;

struct PAGESETUPDLG {
    DWORD Flags = 0;
    CRect rtMargin;                        // left, top, right, bottom, in the unit of the flags
    std::unique_ptr<wxPrintData> printer;  // device mode and device names
};

class CPageSetupDialog {
public:
    explicit CPageSetupDialog(DWORD flags = PSD_MARGINS, wxWindow* parent = nullptr);
    ~CPageSetupDialog();

    // Shows the dialog; IDOK or IDCANCEL. On IDOK m_psd holds the choice.
    int DoModal();
    void GetMargins(CRect* margins) const;

    PAGESETUPDLG m_psd;

private:
    wxWindow* m_parent;
};
