#pragma once
// Print jobs of a view: the class library's DoPreparePrinting and the bodies
// of its Print, Quick Print and Print Preview commands.

#include <memory>

#include "platform/framework/core/WinTypes.h"

class CView;
class CPrintInfo;

// Prepares a job's printer settings. FALSE when printing (not previewing)
// finds no print service, which is reported to the user instead of waiting
// on a printer that never answers. The print dialog of a job that is not
// direct is shown when the job is sent, as part of the toolkit's print
// operation; cancelling it prints nothing.
BOOL DoPreparePrinting(CView* view, CPrintInfo* info);

namespace platform::print {

// Sends a job that OnPreparePrinting prepared to the printer, with the print
// dialog first unless the job is direct; reports a failure to print.
void SendPrintJob(CView* view, std::unique_ptr<CPrintInfo> info);

// Print (direct FALSE) or Quick Print (direct TRUE) of the view's document.
// While the view's frame shows its print preview the preview prints instead.
void PrintViewDocument(CView* view, BOOL direct);

}  // namespace platform::print

// The print preview of the view, in a window of its own that leaves the
// rest of the program usable. While it is open the view's frame is in its
// print-preview state. FALSE when the preview could not be started.
BOOL AFXPrintPreview(CView* view);
