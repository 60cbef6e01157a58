#pragma once
// A library's function by its name: in a library opened with dlopen, or
// among those the running program has loaded already (the toolkit's GTK
// and Pango, whose development headers are not needed).

#include <dlfcn.h>

namespace platform::print {

template <class Function>
bool FindFunction(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}

template <class Function>
bool FindLoadedFunction(const char* name, Function& function)
{
    return FindFunction(RTLD_DEFAULT, name, function);
}

}  // namespace platform::print
