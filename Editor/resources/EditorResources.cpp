/*
 * Hands the framework the Editor's string, menu and accelerator tables, and makes ImageStrip the
 * function that CMFCToolBarImages asks for pictures by resource id.
 */
#include "Editor/resources/EditorResources.h"

#include <span>
#include <vector>

#include <wx/bitmap.h>

#include "platform/framework/app/Resources.h"
#include "platform/framework/ribbon/ToolBarImages.h"

namespace editor::resources {
std::span<const platform::app::StringEntry> StringTable();
std::span<const platform::app::MenuResource> Menus();
std::span<const platform::app::AcceleratorResource> Accelerators();
std::vector<wxBitmap> ImageStrip(unsigned resourceId, const wxSize& requested);

void RegisterEditorResources()
{
    platform::app::RegisterStrings(StringTable());
    platform::app::RegisterMenus(Menus());
    platform::app::RegisterAccelerators(Accelerators());
    CMFCToolBarImages::SetProvider(&ImageStrip);
}

}  // namespace editor::resources
