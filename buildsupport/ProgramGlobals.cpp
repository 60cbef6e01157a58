// All four globals live in this file. GetProgramFolder reads g_UtilityState,
// so any program that uses the work folders links this file and its globals,
// even from the static library.
#include "buildsupport/ProgramGlobals.h"

#include "buildsupport/StartupOrder.h"

TPArray<GdiObjectRecord> g_GdiObjects __attribute__((init_priority(QUILLABY_INIT_GDI_OBJECTS))) (0, 100);
TPArray<MetafileRecord> g_Metafiles __attribute__((init_priority(QUILLABY_INIT_METAFILES))) (0, 100);
TPArray<NamedObjectRecord> g_NamedObjects __attribute__((init_priority(QUILLABY_INIT_NAMED_OBJECTS))) (0, 100);
CUtilityState g_UtilityState __attribute__((init_priority(QUILLABY_INIT_UTILITY_STATE)));
