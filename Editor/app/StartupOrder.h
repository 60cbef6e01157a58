// Construction order of the Editor's global objects: the application, the
// find-and-replace state and message, the lexer catalogue, then the build
// support library's globals (their own order is in buildsupport/StartupOrder.h).
// Lower numbers are built first and destroyed last; see init_priority.
#pragma once

#include "buildsupport/StartupOrder.h"

#define QUILLABY_INIT_APPLICATION 1010
#define QUILLABY_INIT_FIND_REPLACE_STATE 1020
#define QUILLABY_INIT_FIND_REPLACE_MESSAGE 1030
#define QUILLABY_INIT_LEXER_CATALOGUE 1040

static_assert(QUILLABY_INIT_LEXER_CATALOGUE < QUILLABY_INIT_BUILDSUPPORT_FIRST,
              "the Editor's globals are built before the build support library's");
