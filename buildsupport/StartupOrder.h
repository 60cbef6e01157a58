// Construction order of the build support library's global objects.
//
// GCC and Clang build globals of different translation units in an order the
// language leaves open; init_priority fixes it. Lower numbers are built first
// and destroyed last. Use as
//   static Foo g_foo __attribute__((init_priority(QUILLABY_INIT_UTILITY_STATE)));
//
// Values 0..100 are reserved for the implementation. The library's globals
// come after everything a program builds before them, below
// QUILLABY_INIT_BUILDSUPPORT_FIRST.
#pragma once

#define QUILLABY_INIT_BUILDSUPPORT_FIRST 1050
#define QUILLABY_INIT_GDI_OBJECTS 1050
#define QUILLABY_INIT_METAFILES 1060
#define QUILLABY_INIT_NAMED_OBJECTS 1070
#define QUILLABY_INIT_UTILITY_STATE 1080
