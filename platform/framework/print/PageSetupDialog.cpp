/*
 * Wraps the generic wx page-setup dialog. Margins stored in hundredths of a millimetre or
 * thousandths of an inch are shown as whole millimetres. On OK the chosen millimetres and print
 * data are written back into m_psd. The printer data starts as a copy of the application's printer
 * settings.
 */
#include "platform/framework/print/PageSetupDialog.h"

#include <wx/cmndata.h>
#include <wx/generic/prntdlgg.h>

#include "platform/framework/core/MessageBox.h"
#include "platform/framework/print/MarginUnits.h"
#include "platform/framework/print/PrinterSettings.h"

namespace {

// Keeps the exact value when the dialog left the millimetres as they were,
// so that a round trip through whole millimetres loses nothing.
int MarginFromDialog(int before, int millimetres, bool metric)
{
    // Inch example: 1000 shows as 25 mm; if 25 comes back, 1000 is kept instead of becoming 984.
    return platform::print::MarginToMillimetres(before, metric) == millimetres
               ? before
               : platform::print::MillimetresToMargin(millimetres, metric);
}

}  // namespace

CPageSetupDialog::CPageSetupDialog(DWORD flags, wxWindow* parent) : m_parent(parent)
{
    m_psd.Flags = flags;
    m_psd.printer = std::make_unique<wxPrintData>(platform::print::AppPrinterSettings());
}

CPageSetupDialog::~CPageSetupDialog() = default;

int CPageSetupDialog::DoModal()
{
    // Any flags without PSD_INTHOUSANDTHSOFINCHES count as metric, including flags with neither
    // unit bit.
    const bool metric = !(m_psd.Flags & PSD_INTHOUSANDTHSOFINCHES);
    const CRect before = m_psd.rtMargin;

    wxPageSetupDialogData data(*m_psd.printer);
    data.EnableMargins((m_psd.Flags & PSD_MARGINS) != 0);
    // Zero minimum margins, so the dialog imposes none of its default minimums on what the user
    // enters.
    data.SetDefaultMinMargins(false);
    data.SetMinMarginTopLeft(wxPoint(0, 0));
    data.SetMinMarginBottomRight(wxPoint(0, 0));
    data.SetMarginTopLeft(wxPoint(platform::print::MarginToMillimetres(before.left, metric),
                                  platform::print::MarginToMillimetres(before.top, metric)));
    data.SetMarginBottomRight(wxPoint(platform::print::MarginToMillimetres(before.right, metric),
                                      platform::print::MarginToMillimetres(before.bottom, metric)));

    // The generic dialog: GTK's own page setup has no margins.
    wxGenericPageSetupDialog dialog(m_parent, &data);
    // On cancel m_psd is left exactly as it was.
    if (dialog.ShowModal() != wxID_OK)
        return IDCANCEL;

    const wxPageSetupDialogData& chosen = dialog.GetPageSetupDialogData();
    const wxPoint topLeft = chosen.GetMarginTopLeft();
    const wxPoint bottomRight = chosen.GetMarginBottomRight();
    m_psd.rtMargin = CRect(
        MarginFromDialog(before.left, topLeft.x, metric), MarginFromDialog(before.top, topLeft.y, metric),
        MarginFromDialog(before.right, bottomRight.x, metric), MarginFromDialog(before.bottom, bottomRight.y, metric));
    *m_psd.printer = chosen.GetPrintData();
    return IDOK;
}

void CPageSetupDialog::GetMargins(CRect* margins) const
{
    if (margins)
        *margins = m_psd.rtMargin;
}
