#include "Editor/resources/EditorResources.h"

#include <span>
#include <vector>

#include <wx/bitmap.h>

#include "platform/framework/app/Resources.h"
#include "platform/framework/ribbon/ToolBarImages.h"

namespace editor_resources {
std::span<const resources::StringEntry> StringTable();
std::span<const resources::MenuResource> Menus();
std::span<const resources::AcceleratorResource> Accelerators();
std::vector<wxBitmap> ImageStrip(unsigned resourceId, const wxSize& requested);
}  // namespace editor_resources

void RegisterEditorResources()
{
    resources::RegisterStrings(editor_resources::StringTable());
    resources::RegisterMenus(editor_resources::Menus());
    resources::RegisterAccelerators(editor_resources::Accelerators());
    CMFCToolBarImages::SetProvider(&editor_resources::ImageStrip);
}
