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
};

// The library's functions; null when it or one of them cannot be had.
const CupsLibrary* LoadCupsLibrary();

}  // namespace platform::print
