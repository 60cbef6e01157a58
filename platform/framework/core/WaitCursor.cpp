#include "platform/framework/core/WaitCursor.h"

#include <wx/app.h>
#include <wx/utils.h>

CWaitCursor::CWaitCursor()
{
    // Without a running GUI there is no cursor to change.
    if (wxTheApp)
        m_busy = std::make_unique<wxBusyCursor>();
}

CWaitCursor::~CWaitCursor() = default;

void CWaitCursor::Restore()
{
    m_busy.reset();
}
