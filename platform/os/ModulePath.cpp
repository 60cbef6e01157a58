#include "platform/os/ModulePath.h"

#include <dlfcn.h>
#include <link.h>
#include <limits.h>
#include <unistd.h>

#include <vector>

#include "platform/os/FullPath.h"

namespace platform::os {
namespace {

std::string ExecutablePath()
{
    std::vector<char> buffer(PATH_MAX);
    for (;;) {
        ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0)
            return {};
        if (static_cast<std::size_t>(n) < buffer.size())
            return std::string(buffer.data(), n);
        buffer.resize(buffer.size() * 2);  // cut off: try again with more room
    }
}

}  // namespace

std::string GetModuleFilePath(ModuleHandle module)
{
    if (module == nullptr)
        return ExecutablePath();
    Dl_info info{};
    link_map* map = nullptr;
    if (dladdr1(module, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) == 0 || map == nullptr) {
        return {};
    }
    // The loader keeps no name for the main program; the kernel's link has it.
    if (map->l_name == nullptr || *map->l_name == '\0')
        return ExecutablePath();
    return LexicalFullPath(map->l_name).value_or(std::string());
}

}  // namespace platform::os
