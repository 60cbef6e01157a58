/*
 * Loads the print service's client library at most once per run and returns a table of its
 * functions, or null. The first call opens the shared object and binds every entry of CupsLibrary.
 * Later calls return the same cached pointer, so a failed attempt is not retried.
 */
#include "platform/framework/print/CupsLibrary.h"

#include "platform/os/LibrarySymbols.h"

namespace platform::print {

const CupsLibrary* LoadCupsLibrary()
{
    // A function-local static set up by a lambda runs its body only once, even when several
    // threads make the first call together, so the opening and binding happen once.
    static const CupsLibrary* const loaded = []() -> const CupsLibrary* {
        // Never unloaded: the library keeps its connections and threads.
        void* library = ::dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
        // RTLD_NOW resolves the library's own symbols when it is opened, and RTLD_LOCAL keeps them
        // out of the global namespace, so they are reached only through this table.
        if (!library)
            return nullptr;
        static CupsLibrary functions;
        // The && chain stops at the first symbol that is not found and leaves the later entries
        // null; the table is then withheld, so a caller gets all of the functions or none.
        const bool complete = os::BindSymbol(library, "cupsGetNamedDest", functions.getNamedDest) &&
                              os::BindSymbol(library, "cupsCopyDestInfo", functions.copyDestInfo) &&
                              os::BindSymbol(library, "cupsGetDestMediaBySize", functions.getDestMediaBySize) &&
                              os::BindSymbol(library, "cupsFreeDestInfo", functions.freeDestInfo) &&
                              os::BindSymbol(library, "cupsFreeDests", functions.freeDests) &&
                              os::BindSymbol(library, "cupsGetDestMediaByName", functions.getDestMediaByName) &&
                              os::BindSymbol(library, "ippGetString", functions.getString) &&
                              os::BindSymbol(library, "cupsFindDestDefault", functions.findDestDefault) &&
                              os::BindSymbol(library, "ippGetInteger", functions.getInteger) &&
                              os::BindSymbol(library, "cupsGetOption", functions.getOption) &&
                              os::BindSymbol(library, "cupsAddOption", functions.addOption) &&
                              os::BindSymbol(library, "cupsFreeOptions", functions.freeOptions) &&
                              os::BindSymbol(library, "cupsCreateDestJob", functions.createDestJob) &&
                              os::BindSymbol(library, "cupsStartDestDocument", functions.startDestDocument) &&
                              os::BindSymbol(library, "cupsWriteRequestData", functions.writeRequestData) &&
                              os::BindSymbol(library, "cupsFinishDestDocument", functions.finishDestDocument) &&
                              os::BindSymbol(library, "cupsLastErrorString", functions.lastErrorString) &&
                              os::BindSymbol(library, "cupsGetJobs2", functions.getJobs) &&
                              os::BindSymbol(library, "cupsFreeJobs", functions.freeJobs);
        return complete ? &functions : nullptr;
    }();
    return loaded;
}

}  // namespace platform::print
