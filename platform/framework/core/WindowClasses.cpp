/*
 * Keeps one process-wide table from class name to window factory. Registering a known name
 * replaces its factory. Creation looks the name up and returns whatever the factory returns, null
 * included.
 */
#include "platform/framework/core/WindowClasses.h"

#include <map>

namespace platform::core {

namespace {

std::map<std::string, WindowFactory>& Classes()
{
    // As a function-local static, the map is built on the first call, whenever that comes.
    static std::map<std::string, WindowFactory> classes;
    return classes;
}

}  // namespace

BOOL RegisterWindowClass(const std::string& className, WindowFactory factory)
{
    if (className.empty() || !factory)
        return FALSE;
    Classes()[className] = std::move(factory);
    return TRUE;
}

BOOL UnregisterWindowClass(const std::string& className)
{
    return Classes().erase(className) ? TRUE : FALSE;
}

BOOL IsWindowClassRegistered(const std::string& className)
{
    return Classes().count(className) ? TRUE : FALSE;
}

wxWindow* CreateWindowOfClass(const std::string& className, wxWindow* parent, int id, const wxRect& rect, DWORD style)
{
    auto found = Classes().find(className);
    if (found == Classes().end())
        return nullptr;
    // The arguments go through to the factory unchanged.
    return found->second(parent, id, rect, style);
}

}  // namespace platform::core
