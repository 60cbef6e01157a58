// The print service's client library, loaded the first time the service is
// asked something: linked in, it and the libraries it needs (TLS, Kerberos,
// service discovery: eighteen in all) were mapped and relocated at every
// start of the program.
#pragma once

#include <cups/cups.h>

namespace platform::print {

struct CupsLibrary {
    decltype(&cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&cupsCopyDestInfo) copyDestInfo = nullptr;
    decltype(&cupsGetDestMediaBySize) getDestMediaBySize = nullptr;
    decltype(&cupsFreeDestInfo) freeDestInfo = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;
    decltype(&cupsGetDestMediaByName) getDestMediaByName = nullptr;
    decltype(&::ippGetString) getString = nullptr;
    decltype(&cupsFindDestDefault) findDestDefault = nullptr;
    decltype(&::ippGetInteger) getInteger = nullptr;
    decltype(&cupsGetOption) getOption = nullptr;
    decltype(&cupsAddOption) addOption = nullptr;
    decltype(&cupsFreeOptions) freeOptions = nullptr;
    decltype(&cupsCreateDestJob) createDestJob = nullptr;
    decltype(&cupsStartDestDocument) startDestDocument = nullptr;
    decltype(&cupsWriteRequestData) writeRequestData = nullptr;
    decltype(&cupsFinishDestDocument) finishDestDocument = nullptr;
    decltype(&cupsLastErrorString) lastErrorString = nullptr;
    decltype(&cupsGetJobs2) getJobs = nullptr;
    decltype(&cupsFreeJobs) freeJobs = nullptr;
};

// The library's functions; null when it or one of them cannot be had.
const CupsLibrary* LoadCupsLibrary();

}  // namespace platform::print
