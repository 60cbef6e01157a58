// The library's global objects. They are built before main, after the
// program's own globals, in this order, and destroyed in the reverse order
// (see StartupOrder.h): the three arrays, then the state, whose construction
// creates the work folder.
#pragma once

#include "buildsupport/NamedRecords.h"
#include "buildsupport/TPArray.h"
#include "buildsupport/UtilityState.h"

extern TPArray<GdiObjectRecord> g_GdiObjects;
extern TPArray<MetafileRecord> g_Metafiles;
extern TPArray<NamedObjectRecord> g_NamedObjects;
extern CUtilityState g_UtilityState;
