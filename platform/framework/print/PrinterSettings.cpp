#include "platform/framework/print/PrinterSettings.h"

#include <wx/cmndata.h>

wxPrintData& AppPrinterSettings()
{
    static wxPrintData settings;
    return settings;
}

void SelectAppPrinter(const wxPrintData& settings)
{
    AppPrinterSettings() = settings;
}
