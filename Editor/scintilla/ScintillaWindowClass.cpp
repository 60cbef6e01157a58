/*
 * Registers the "scintilla" window class with the platform layer, so that creating a window of
 * that class builds a borderless StyledTextWindow that takes every key, at the requested position
 * and size. The creation style argument is ignored, and unregistering removes the class by the
 * same name.
 */
#include "Editor/scintilla/ScintillaWindowClass.h"

#include "platform/framework/core/WindowClasses.h"
#include "Editor/scintilla/StyledTextWindow.h"

namespace editor::scintilla {

BOOL RegisterScintillaWindowClass()
{
    return platform::core::RegisterWindowClass(
        kScintillaWindowClass, [](wxWindow* parent, int id, const wxRect& rect, DWORD) {
            return static_cast<wxWindow*>(
                new StyledTextWindow(parent, id, rect.GetPosition(), rect.GetSize(), wxBORDER_NONE | wxWANTS_CHARS));
        });
}

BOOL UnregisterScintillaWindowClass()
{
    return platform::core::UnregisterWindowClass(kScintillaWindowClass);
}

}  // namespace editor::scintilla
