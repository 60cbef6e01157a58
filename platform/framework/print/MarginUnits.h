#pragma once
// Print margins between the units the views keep (hundredths of a
// millimetre, or thousandths of an inch) and the whole millimetres of the
// page-setup dialog, rounded to the nearest.

namespace platform::print {

int MarginToMillimetres(int margin, bool metric);
int MillimetresToMargin(int millimetres, bool metric);
// Device units from a margin: margin x unitsPerInch / (2540 or 1000),
// rounded to the nearest like MulDiv.
int MarginToDeviceUnits(int margin, int unitsPerInch, bool metric);

}  // namespace platform::print

// n x m / d rounded half away from zero; -1 when d is 0.
int MulDiv(int n, int m, int d);
