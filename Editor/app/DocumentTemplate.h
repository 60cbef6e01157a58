// The one document template of the Editor: scripts in child frames with an
// editor view (template string 130).
#pragma once

class wxDocManager;
class wxDocTemplate;

namespace editor::app {

wxDocTemplate* CreateDocumentTemplate(wxDocManager& manager);

}  // namespace editor::app
