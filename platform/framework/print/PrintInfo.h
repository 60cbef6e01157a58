#pragma once
// One print job as the view's print operations see it: the page being
// produced, the page range, the drawing rectangle, the continue switch and
// the print dialog's flags.

#include <memory>

#include "platform/framework/core/Rect.h"
#include "platform/framework/core/WinTypes.h"

class wxPrintDialogData;

// Print dialog flags.
constexpr DWORD PD_ALLPAGES = 0x0;
constexpr DWORD PD_SELECTION = 0x1;
constexpr DWORD PD_PAGENUMS = 0x2;
constexpr DWORD PD_NOSELECTION = 0x4;
constexpr DWORD PD_NOPAGENUMS = 0x8;
constexpr DWORD PD_USEDEVMODECOPIES = 0x40000;

struct PRINTDLG {
    DWORD Flags = 0;
    WORD nFromPage = 0;
    WORD nToPage = 0;
    WORD nMinPage = 0;
    WORD nMaxPage = 0;
    WORD nCopies = 1;
};

// The print dialog of a job: its flags and page numbers, and the printer
// settings it was opened with and left behind.
class CPrintDialog {
public:
    explicit CPrintDialog(DWORD flags);
    ~CPrintDialog();

    PRINTDLG m_pd;
    wxPrintDialogData& GetDialogData() { return *m_data; }

private:
    std::unique_ptr<wxPrintDialogData> m_data;
};

class CPrintInfo {
public:
    CPrintInfo();
    ~CPrintInfo();
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;

    void SetMinPage(UINT page) { m_pPD->m_pd.nMinPage = static_cast<WORD>(page); }
    void SetMaxPage(UINT page) { m_pPD->m_pd.nMaxPage = static_cast<WORD>(page); }
    UINT GetMinPage() const { return m_pPD->m_pd.nMinPage; }
    UINT GetMaxPage() const { return m_pPD->m_pd.nMaxPage; }
    // The first and last page to produce: the dialog's range when it chose
    // page numbers, else the whole job.
    UINT GetFromPage() const;
    UINT GetToPage() const;

    std::unique_ptr<CPrintDialog> m_pPD;
    BOOL m_bDirect = FALSE;           // printing without a dialog (Quick Print)
    BOOL m_bPreview = FALSE;          // producing pages for the print preview
    BOOL m_bContinuePrinting = TRUE;  // cleared when the current page does not exist
    UINT m_nCurPage = 1;              // counted from 1
    UINT m_nNumPreviewPages = 0;
    CRect m_rectDraw;  // printable area of the current page
};

namespace platform::print {

// Largest page number a job can have; the maximum page of a job whose end
// has not been found yet.
constexpr UINT kOpenEndedMaxPage = 0xFFFF;

}  // namespace platform::print
