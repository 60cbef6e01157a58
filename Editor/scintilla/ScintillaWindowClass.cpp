#include "scintilla/ScintillaWindowClass.h"

#include "core/WindowClasses.h"
#include "scintilla/StyledTextWindow.h"

BOOL RegisterScintillaWindowClass()
{
    return RegisterWindowClass(kScintillaWindowClass, [](wxWindow* parent, int id, const wxRect& rect, DWORD) {
        return static_cast<wxWindow*>(
            new StyledTextWindow(parent, id, rect.GetPosition(), rect.GetSize(), wxBORDER_NONE | wxWANTS_CHARS));
    });
}

BOOL UnregisterScintillaWindowClass()
{
    return UnregisterWindowClass(kScintillaWindowClass);
}
