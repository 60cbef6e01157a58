// The class library's Print and Print Preview commands of a view. The
// printing layer supplies the print job; until a view overrides its hooks,
// these only run the preparation hook.
#include "docview/View.h"

#include <wx/event.h>

void CView::OnFilePrint(wxCommandEvent&)
{
    OnPreparePrinting(nullptr);
}

void CView::OnFilePrintPreview(wxCommandEvent&)
{
    OnPreparePrinting(nullptr);
}
