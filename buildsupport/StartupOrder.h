// Construction order of the program's global objects.
//
// GCC and Clang build globals of different translation units in an order the
// language leaves open; init_priority fixes it. Lower numbers are built first
// and destroyed last. Use as
//   static Foo g_foo __attribute__((init_priority(QUILLABY_INIT_APPLICATION)));
//
// Values 0..100 are reserved for the implementation, so ours start above.
#pragma once

#define QUILLABY_INIT_APPLICATION 1010
#define QUILLABY_INIT_FIND_REPLACE_STATE 1020
#define QUILLABY_INIT_FIND_REPLACE_MESSAGE 1030
#define QUILLABY_INIT_LEXER_CATALOGUE 1040
#define QUILLABY_INIT_GDI_OBJECTS 1050
#define QUILLABY_INIT_METAFILES 1060
#define QUILLABY_INIT_NAMED_OBJECTS 1070
#define QUILLABY_INIT_UTILITY_STATE 1080
