#pragma once
// Print jobs of a view: the class library's DoPreparePrinting and the bodies
// of its Print, Quick Print and Print Preview commands.

#include <memory>

#include "core/WinTypes.h"

class CView;
class CPrintInfo;

// Shows the print dialog unless the job prints directly or previews. FALSE
// when the user cancels, or when printing (not previewing) finds no print
// service, which is reported to the user instead of waiting on a printer
// that never answers.
BOOL DoPreparePrinting(CView* view, CPrintInfo* info);

// Sends a job that OnPreparePrinting (and the print dialog) prepared to the
// printer; reports a failure to print.
void SendPrintJob(CView* view, std::unique_ptr<CPrintInfo> info);

// Print (direct FALSE) or Quick Print (direct TRUE) of the view's document.
// While the view's frame shows its print preview the preview prints instead.
void PrintViewDocument(CView* view, BOOL direct);

// The print preview of the view, in a window of its own that leaves the
// rest of the program usable. While it is open the view's frame is in its
// print-preview state. FALSE when the preview could not be started.
BOOL AFXPrintPreview(CView* view);
