/*
 * Sounds the beep for a failed action. MessageBeep first reports the type to the observer, if one
 * is set; the observer is kept in a function-local static. It then rings the wx bell and always
 * returns TRUE.
 */
#include "platform/framework/findreplace/Beep.h"

#include <wx/utils.h>

namespace platform::findreplace {

namespace {

BeepObserver& Observer()
{
    static BeepObserver observer;
    return observer;
}

}  // namespace

BeepObserver SetBeepObserver(BeepObserver observer)
{
    BeepObserver previous = std::move(Observer());
    Observer() = std::move(observer);
    return previous;
}

}  // namespace platform::findreplace

BOOL MessageBeep(UINT type)
{
    if (const auto& observer = platform::findreplace::Observer())
        observer(type);
    wxBell();
    return TRUE;
}
