/*
 * Asks the print service which margins a printer keeps on the paper of a given size; any step that
 * fails (no service, no usable size, no library, no destination, no matching paper) leaves all
 * four margins at zero.
 */
#include "platform/framework/print/PrinterMargins.h"

#include "platform/framework/print/CupsLibrary.h"
#include "platform/framework/print/PrintService.h"

namespace platform::print {

PaperMargins PrinterPaperMargins(const std::string& printer, int widthHundredthsMm, int heightHundredthsMm)
{
    PaperMargins margins;
    // Without a scheduler libcups would wait on a connection that never comes.
    if (!PrintServiceAvailable() || widthHundredthsMm <= 0 || heightHundredthsMm <= 0)
        return margins;
    const CupsLibrary* cups = LoadCupsLibrary();
    if (!cups)
        return margins;
    // A null name asks libcups for the default destination, which is what an empty printer name
    // means here.
    cups_dest_t* destination =
        cups->getNamedDest(CUPS_HTTP_DEFAULT, printer.empty() ? nullptr : printer.c_str(), nullptr);
    if (!destination)
        return margins;
    if (cups_dinfo_t* info = cups->copyDestInfo(CUPS_HTTP_DEFAULT, destination)) {
        cups_size_t size{};
        if (cups->getDestMediaBySize(CUPS_HTTP_DEFAULT, destination, info, widthHundredthsMm, heightHundredthsMm, 0,
                                     &size)) {
            // The matched media's margins come in hundredths of a millimetre, the unit
            // PaperMargins uses.
            margins = {size.left, size.top, size.right, size.bottom};
        }
        cups->freeDestInfo(info);
    }
    // The destination info is freed first, then the one destination that was looked up.
    cups->freeDests(1, destination);
    return margins;
}

}  // namespace platform::print
