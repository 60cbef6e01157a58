/*
 * Looks up resources in a module's entry table by a linear scan, comparing type and name with
 * ASCII letters folded to upper case. The handle found points at the table entry itself, so
 * loading passes it through and locking reads its data pointer; each step gives null or zero when
 * handed null.
 */
#include "platform/resources/Resources.h"

namespace platform::resources {

namespace {

bool SameIgnoringCase(const char* a, const char* b)
{
    for (;; ++a, ++b) {
        char x = *a, y = *b;
        if (x >= 'a' && x <= 'z')
            x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z')
            y = static_cast<char>(y - 'a' + 'A');
        if (x != y)
            return false;
        if (x == 0)
            return true;
    }
}

}  // namespace

ResourceHandle FindResource(ModuleHandle module, const char* name, const char* type)
{
    if (!module || !name || !type)
        return nullptr;
    for (std::size_t i = 0; i < module->count; ++i) {
        const ResourceEntry& entry = module->entries[i];
        // Entries with null data are skipped and never found; the first match in table order wins.
        if (entry.data && SameIgnoringCase(entry.type, type) && SameIgnoringCase(entry.name, name))
            return &entry;
    }
    return nullptr;
}

ResourceMemory LoadResource(ModuleHandle module, ResourceHandle resource)
{
    return module ? resource : nullptr;
}

std::size_t SizeofResource(ModuleHandle module, ResourceHandle resource)
{
    return module && resource ? resource->size : 0;
}

const void* LockResource(ResourceMemory memory)
{
    return memory ? memory->data : nullptr;
}

}  // namespace platform::resources
