#pragma once
// Named binary resources linked into a module, looked up by type and name the
// way FindResource / LoadResource / SizeofResource / LockResource do it.
// A module's table is generated at build time (see EmbedResources.cmake) as a
// constant-initialised object, so it can be searched from any constructor.
#include <cstddef>

namespace platform::resources {

struct ResourceEntry {
    const char* type;
    const char* name;
    const unsigned char* data;
    std::size_t size;
};

struct ResourceModule {
    const ResourceEntry* entries;
    std::size_t count;
};

using ModuleHandle = const ResourceModule*;
using ResourceHandle = const ResourceEntry*;
using ResourceMemory = const ResourceEntry*;

// Type and name compare without regard to ASCII case, as resource names do.
// Null when the module is null or holds no such resource.
ResourceHandle FindResource(ModuleHandle module, const char* name, const char* type);
ResourceMemory LoadResource(ModuleHandle module, ResourceHandle resource);
std::size_t SizeofResource(ModuleHandle module, ResourceHandle resource);
const void* LockResource(ResourceMemory memory);

}  // namespace platform::resources
