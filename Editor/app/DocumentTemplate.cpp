#include "app/DocumentTemplate.h"

#include <wx/docview.h>

wxDocTemplate* CreateDocumentTemplate(wxDocManager& manager)
{
    return new wxDocTemplate(&manager, "C++ Files (*.cpp)", "*.cpp", "", "cpp", "CPP.Document", "CPP.Document",
                             wxCLASSINFO(wxDocument), wxCLASSINFO(wxView));
}
