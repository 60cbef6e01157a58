#include "platform/framework/print/CupsLibrary.h"

#include <dlfcn.h>

#include "platform/os/LibrarySymbols.h"

namespace platform::print {

const CupsLibrary* LoadCupsLibrary()
{
    static const CupsLibrary* const loaded = []() -> const CupsLibrary* {
        // Never unloaded: the library keeps its connections and threads.
        void* library = ::dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return nullptr;
        static CupsLibrary functions;
        const auto Bind = [library](const char* name, auto& into) { return os::BindSymbol(library, name, into); };
        const bool complete =
            Bind("cupsGetNamedDest", functions.getNamedDest) && Bind("cupsCopyDestInfo", functions.copyDestInfo) &&
            Bind("cupsGetDestMediaBySize", functions.getDestMediaBySize) &&
            Bind("cupsFreeDestInfo", functions.freeDestInfo) && Bind("cupsFreeDests", functions.freeDests) &&
            Bind("cupsGetDestMediaByName", functions.getDestMediaByName) && Bind("ippGetString", functions.getString) &&
            Bind("cupsFindDestDefault", functions.findDestDefault) && Bind("ippGetInteger", functions.getInteger) &&
            Bind("cupsGetOption", functions.getOption) && Bind("cupsAddOption", functions.addOption) &&
            Bind("cupsFreeOptions", functions.freeOptions) && Bind("cupsCreateDestJob", functions.createDestJob) &&
            Bind("cupsStartDestDocument", functions.startDestDocument) &&
            Bind("cupsWriteRequestData", functions.writeRequestData) &&
            Bind("cupsFinishDestDocument", functions.finishDestDocument) &&
            Bind("cupsLastErrorString", functions.lastErrorString) && Bind("cupsGetJobs2", functions.getJobs) &&
            Bind("cupsFreeJobs", functions.freeJobs);
        return complete ? &functions : nullptr;
    }();
    return loaded;
}

}  // namespace platform::print
