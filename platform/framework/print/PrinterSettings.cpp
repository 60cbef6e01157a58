#include "platform/framework/print/PrinterSettings.h"

#include <wx/cmndata.h>

namespace platform::print {

wxPrintData& AppPrinterSettings()
{
    static wxPrintData settings;
    return settings;
}

void SelectAppPrinter(const wxPrintData& settings)
{
    AppPrinterSettings() = settings;
}

}  // namespace platform::print
