// Everything the build support library offers.
#pragma once

#include "buildsupport/BinMemOutStream.h"
#include "buildsupport/FileChecks.h"
#include "buildsupport/Md5.h"
#include "buildsupport/PathHelpers.h"
#include "buildsupport/ProgramRunner.h"
#include "buildsupport/StreamFunctions.h"
#include "buildsupport/UniqueName.h"
#include "buildsupport/WorkFolders.h"
