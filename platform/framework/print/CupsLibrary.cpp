#include "platform/framework/print/CupsLibrary.h"

#include <dlfcn.h>

namespace platform::print {

namespace {

template <class Function>
bool Find(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}

}  // namespace

const CupsLibrary* LoadCupsLibrary()
{
    static const CupsLibrary* const loaded = []() -> const CupsLibrary* {
        // Never unloaded: the library keeps its connections and threads.
        void* library = ::dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return nullptr;
        static CupsLibrary functions;
        const bool complete = Find(library, "cupsGetNamedDest", functions.getNamedDest) &&
                              Find(library, "cupsCopyDestInfo", functions.copyDestInfo) &&
                              Find(library, "cupsGetDestMediaBySize", functions.getDestMediaBySize) &&
                              Find(library, "cupsFreeDestInfo", functions.freeDestInfo) &&
                              Find(library, "cupsFreeDests", functions.freeDests) &&
                              Find(library, "cupsGetDestMediaByName", functions.getDestMediaByName) &&
                              Find(library, "ippGetString", functions.getString) &&
                              Find(library, "cupsFindDestDefault", functions.findDestDefault) &&
                              Find(library, "ippGetInteger", functions.getInteger) &&
                              Find(library, "cupsGetOption", functions.getOption) &&
                              Find(library, "cupsAddOption", functions.addOption) &&
                              Find(library, "cupsFreeOptions", functions.freeOptions) &&
                              Find(library, "cupsCreateDestJob", functions.createDestJob) &&
                              Find(library, "cupsStartDestDocument", functions.startDestDocument) &&
                              Find(library, "cupsWriteRequestData", functions.writeRequestData) &&
                              Find(library, "cupsFinishDestDocument", functions.finishDestDocument) &&
                              Find(library, "cupsLastErrorString", functions.lastErrorString) &&
                              Find(library, "cupsGetJobs2", functions.getJobs) &&
                              Find(library, "cupsFreeJobs", functions.freeJobs);
        return complete ? &functions : nullptr;
    }();
    return loaded;
}

}  // namespace platform::print
