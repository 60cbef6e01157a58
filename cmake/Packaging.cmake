# `cpack -G DEB` in a configured build tree makes two Debian packages from
# the install rules: quillaby-editor (the program, its samples, launcher
# entry and icon) and parlo (the library with its header, pkg-config file and
# CMake package). Library dependencies come from dpkg-shlibdeps; what is only
# started or loaded at run time is listed by hand.
set(CPACK_PACKAGE_NAME quillaby)
set(CPACK_PACKAGE_VENDOR "Quillaby")
set(CPACK_PACKAGE_CONTACT "Quillaby <authoring@quillaby.invalid>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL)
if(TARGET Editor)
  list(APPEND CPACK_COMPONENTS_ALL Editor)
endif()
if(TARGET Parlo)
  list(APPEND CPACK_COMPONENTS_ALL Parlo)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)

set(CPACK_DEBIAN_EDITOR_PACKAGE_NAME quillaby-editor)
set(CPACK_DEBIAN_EDITOR_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_EDITOR_DESCRIPTION "Quillaby script editor\n\
A multi-document editor for Quillaby animation scripts, with C++ colouring, \
folding, find and replace, printing and a Compile command that runs the \
outside script compiler placed beside the program.")
# Compile hands the compiled result to the desktop's opener.
set(CPACK_DEBIAN_EDITOR_PACKAGE_RECOMMENDS xdg-utils)
# The print service's library is loaded when printing first asks it.
set(CPACK_DEBIAN_EDITOR_PACKAGE_DEPENDS libcups2)

set(CPACK_DEBIAN_PARLO_PACKAGE_NAME parlo)
set(CPACK_DEBIAN_PARLO_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_PARLO_DESCRIPTION "Parlo speech-to-wave library\n\
A shared library rendering English text into RIFF wave files through \
espeak-ng, through flite, or through a built-in engine of letter-to-sound \
rules and recorded phoneme samples; with its C header, pkg-config file and \
CMake package.")
# The engines are loaded with dlopen when present; without them the built-in
# engine speaks.
set(CPACK_DEBIAN_PARLO_PACKAGE_RECOMMENDS "libespeak-ng1, libflite1")
set(CPACK_DEBIAN_PARLO_PACKAGE_GENERATE_SHLIBS ON)

include(CPack)
