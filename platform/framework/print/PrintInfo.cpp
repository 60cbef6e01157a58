/*
 * Sets up a job's print information with its dialog. Pages start at 1 with an open-ended maximum,
 * and the from and to getters use the dialog's page numbers only when PD_PAGENUMS is set.
 */
#include "platform/framework/print/PrintInfo.h"

#include <wx/cmndata.h>

CPrintDialog::CPrintDialog(DWORD flags) : m_data(std::make_unique<wxPrintDialogData>())
{
    m_pd.Flags = flags;
}

CPrintDialog::~CPrintDialog() = default;

CPrintInfo::CPrintInfo() : m_pPD(std::make_unique<CPrintDialog>(PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOSELECTION))
{
    SetMinPage(1);
    SetMaxPage(platform::print::kOpenEndedMaxPage);
    m_pPD->m_pd.nFromPage = 1;
    // kOpenEndedMaxPage is 0xFFFF, which fits a WORD exactly.
    m_pPD->m_pd.nToPage = static_cast<WORD>(platform::print::kOpenEndedMaxPage);
}

CPrintInfo::~CPrintInfo() = default;

UINT CPrintInfo::GetFromPage() const
{
    return (m_pPD->m_pd.Flags & PD_PAGENUMS) ? m_pPD->m_pd.nFromPage : GetMinPage();
}

UINT CPrintInfo::GetToPage() const
{
    return (m_pPD->m_pd.Flags & PD_PAGENUMS) ? m_pPD->m_pd.nToPage : GetMaxPage();
}
