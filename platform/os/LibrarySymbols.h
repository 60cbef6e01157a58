// Entry points of a library loaded at run time. A caller keeps a struct of
// typed function pointers and fills it with one BindSymbol per entry, so
// each pointer keeps the type of the function it stands for.
#pragma once

#include <dlfcn.h>

namespace platform::os {

// Looks `name` up in `library` (a dlopen handle, or RTLD_DEFAULT for what the
// program already has loaded) into `into`; false, with `into` null, when the
// library lacks it.
template <class Function>
bool BindSymbol(void* library, const char* name, Function& into)
{
    into = reinterpret_cast<Function>(::dlsym(library, name));
    return into != nullptr;
}

// The same among the libraries the program has loaded already (the toolkit's
// GTK, cairo and Pango, whose development headers are not needed).
template <class Function>
bool BindLoadedSymbol(const char* name, Function& into)
{
    return BindSymbol(RTLD_DEFAULT, name, into);
}

}  // namespace platform::os
