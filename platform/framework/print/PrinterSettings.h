#pragma once
// The application's current printer: the settings that every print job,
// preview and page setup starts from. It starts as the print service's
// default printer with that printer's own paper and orientation (the
// locale's paper where no printer is known), and is changed by Print
// Setup, the page-setup dialog and the printer and set-up chosen in the
// print dialog.

#include "platform/framework/print/PrinterChoice.h"

class wxPrintData;

namespace platform::print {

// The printer's device mode and names as the application holds them.
wxPrintData& AppPrinterSettings();
// Makes the given settings the application's printer.
void SelectAppPrinter(const wxPrintData& settings);
void SelectAppPrinter(const PrinterChoice& choice);
PrinterChoice CurrentPrinter();

// The printer, paper and orientation that settings hold, and back.
PrinterChoice ChoiceOf(const wxPrintData& settings);
void ApplyChoice(const PrinterChoice& choice, wxPrintData& settings);

// The locale's paper (LC_PAPER), A4 when it says none.
Paper LocalePaper();

}  // namespace platform::print
