#include "platform/framework/html/BrowserModule.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/framework/html/WebExtensionPrefix.h"
#include "platform/os/ModulePath.h"

namespace platform::html {

std::string BrowserModulePath()
{
    // The module of this code is the program: the framework is linked in.
    const std::string self = platform::os::GetModuleFilePath(reinterpret_cast<const void*>(&BrowserModulePath));
    const auto slash = self.rfind('/');
    return (slash == std::string::npos ? std::string(".") : self.substr(0, slash)) + "/" + kBrowserModuleName;
}

std::string FindBrowserModuleProblem()
{
    const std::string path = BrowserModulePath();
    if (::access(path.c_str(), R_OK) == 0)
        return {};
    return path + ": " + std::strerror(errno);
}

const BrowserModule& LoadBrowserModule()
{
    static const BrowserModule module = [] {
        BrowserModule loaded;
        const std::string path = BrowserModulePath();
        void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = ::dlerror();
            loaded.error = why ? why : "cannot load " + path;
            return loaded;
        }
        // Never unloaded: the toolkit keeps its classes and windows.
        loaded.create = reinterpret_cast<CreateBrowserFunction>(::dlsym(handle, kCreateBrowserSymbol));
        if (!loaded.create) {
            loaded.error = path + " has no " + kCreateBrowserSymbol;
            return loaded;
        }
        // The browser library is in now: its web extension can be found.
        EnsureWebExtensionPrefix();
        return loaded;
    }();
    return module;
}

}  // namespace platform::html
