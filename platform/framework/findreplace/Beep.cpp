#include "platform/framework/findreplace/Beep.h"

#include <wx/utils.h>

namespace {

BeepObserver& Observer()
{
    static BeepObserver observer;
    return observer;
}

}  // namespace

BOOL MessageBeep(UINT type)
{
    if (Observer())
        Observer()(type);
    wxBell();
    return TRUE;
}

BeepObserver SetBeepObserver(BeepObserver observer)
{
    BeepObserver previous = std::move(Observer());
    Observer() = std::move(observer);
    return previous;
}
