// Registers the Editor's strings, menus, accelerator tables and pictures
// with the framework. Called once, before any window is made.
#pragma once

namespace editor::resources {

void RegisterEditorResources();

}  // namespace editor::resources
