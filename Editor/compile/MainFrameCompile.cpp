#include "mainframe/MainFrame.h"

void CMainFrame::OnCompile()
{
}
