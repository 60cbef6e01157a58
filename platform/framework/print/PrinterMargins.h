#pragma once
// The parts of the paper a printer cannot reach. wx's GTK printing hands the
// whole sheet to the program, so the printer's own margins for a paper size
// are asked of the print service.

#include <string>

namespace platform::print {

struct PaperMargins {
    // In hundredths of a millimetre from each edge of the sheet.
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The margins of `printer` (the default printer when empty) for paper of
// the given size in hundredths of a millimetre; zero when the print service
// does not say.
PaperMargins PrinterPaperMargins(const std::string& printer, int widthHundredthsMm, int heightHundredthsMm);

}  // namespace platform::print
