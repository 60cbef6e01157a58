#pragma once
// GTK's own print and page set-up dialogs, run by the program itself: the
// toolkit's wrapper hands GTK a page count and lets GTK apply the dialog's
// range to it, so the choices are taken from the dialogs here and the job is
// run by the program's own page loop.

#include "platform/framework/print/PrinterChoice.h"

class wxWindow;

namespace platform::print {

enum class PrintDialogAnswer { Print, Preview, Cancel };

// The print dialog, starting from `choice` (Selection offered and chosen
// when `hasSelection`); on Print `choice` holds what the user chose.
PrintDialogAnswer ShowPrintDialog(wxWindow* parent, bool hasSelection, JobChoice& choice);

// The set-up dialog: printer, paper and orientation, no Print button; true
// when confirmed, with `choice` changed.
bool ShowPrintSetupDialog(wxWindow* parent, PrinterChoice& choice);

}  // namespace platform::print
