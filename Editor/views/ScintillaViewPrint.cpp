// Printing and page setup of the editor view.
#include <wx/event.h>

#include "views/EditorView.h"
#include "views/ScintillaView.h"

void CScintillaView::OnPrepareDC(CDC*, CPrintInfo*) {}

BOOL CScintillaView::OnPreparePrinting(CPrintInfo*)
{
    return FALSE;
}

void CScintillaView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CScintillaView::OnPrint(CDC*, CPrintInfo*) {}

void CScintillaView::OnEndPrinting(CDC*, CPrintInfo*)
{
    m_pageStarts.clear();
}

BOOL CScintillaView::PaginateUpTo(CDC*, CPrintInfo*)
{
    return FALSE;
}

long CScintillaView::PrintOnePage(CDC*, CPrintInfo*, long, long end)
{
    return end;
}

void CScintillaView::DrawPageHeader(CDC*, CPrintInfo*, Sci_RangeToFormat&) {}

void CScintillaView::DrawPageFooter(CDC*, CPrintInfo*, Sci_RangeToFormat&) {}

void CScintillaView::LoadPrintMargins(LPCTSTR) {}

void CScintillaView::SavePrintMargins(LPCTSTR) {}

void CScintillaView::OnFilePageSetup(wxCommandEvent&) {}

void CEditorView::OnFilePrintPreviewEx(wxCommandEvent&) {}
