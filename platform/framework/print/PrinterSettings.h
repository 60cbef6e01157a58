#pragma once
// The application's current printer: the settings that every print job,
// preview and page setup starts from, changed by the page-setup dialog.

class wxPrintData;

namespace platform::print {

// The printer's device mode and names as the application holds them.
wxPrintData& AppPrinterSettings();
// Makes the given settings the application's printer.
void SelectAppPrinter(const wxPrintData& settings);

}  // namespace platform::print
