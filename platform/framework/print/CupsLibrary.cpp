#include "platform/framework/print/CupsLibrary.h"

#include "platform/framework/print/LibraryFunction.h"

namespace platform::print {

const CupsLibrary* LoadCupsLibrary()
{
    static const CupsLibrary* const loaded = []() -> const CupsLibrary* {
        // Never unloaded: the library keeps its connections and threads.
        void* library = ::dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return nullptr;
        static CupsLibrary functions;
        const bool complete = FindFunction(library, "cupsGetNamedDest", functions.getNamedDest) &&
                              FindFunction(library, "cupsCopyDestInfo", functions.copyDestInfo) &&
                              FindFunction(library, "cupsGetDestMediaBySize", functions.getDestMediaBySize) &&
                              FindFunction(library, "cupsFreeDestInfo", functions.freeDestInfo) &&
                              FindFunction(library, "cupsFreeDests", functions.freeDests) &&
                              FindFunction(library, "cupsGetDestMediaByName", functions.getDestMediaByName) &&
                              FindFunction(library, "ippGetString", functions.getString) &&
                              FindFunction(library, "cupsFindDestDefault", functions.findDestDefault) &&
                              FindFunction(library, "ippGetInteger", functions.getInteger) &&
                              FindFunction(library, "cupsGetOption", functions.getOption) &&
                              FindFunction(library, "cupsAddOption", functions.addOption) &&
                              FindFunction(library, "cupsFreeOptions", functions.freeOptions) &&
                              FindFunction(library, "cupsCreateDestJob", functions.createDestJob) &&
                              FindFunction(library, "cupsStartDestDocument", functions.startDestDocument) &&
                              FindFunction(library, "cupsWriteRequestData", functions.writeRequestData) &&
                              FindFunction(library, "cupsFinishDestDocument", functions.finishDestDocument) &&
                              FindFunction(library, "cupsLastErrorString", functions.lastErrorString) &&
                              FindFunction(library, "cupsGetJobs2", functions.getJobs) &&
                              FindFunction(library, "cupsFreeJobs", functions.freeJobs);
        return complete ? &functions : nullptr;
    }();
    return loaded;
}

}  // namespace platform::print
