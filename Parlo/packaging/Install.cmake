# What an outside program needs of Parlo: the library with a versioned soname,
# its C header, a pkg-config file and a CMake package (find_package(Parlo)).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# The soname changes only when the exports change incompatibly.
set(PARLO_SOVERSION 1)
set_target_properties(Parlo PROPERTIES
  VERSION ${PROJECT_VERSION}
  SOVERSION ${PARLO_SOVERSION}
  PUBLIC_HEADER ${CMAKE_CURRENT_SOURCE_DIR}/include/parlo.h)
target_include_directories(Parlo INTERFACE
  $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/include>
  $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)

install(TARGETS Parlo EXPORT ParloTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Parlo
  PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT Parlo)

# The engines render in the engine host, which the library looks for in its own folder.
install(TARGETS parlo-engine-host RUNTIME DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Parlo)

set(parlo_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Parlo)
install(EXPORT ParloTargets NAMESPACE Parlo:: DESTINATION ${parlo_cmake_dir} COMPONENT Parlo)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/ParloConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/ParloConfig.cmake
  INSTALL_DESTINATION ${parlo_cmake_dir})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/ParloConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/ParloConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/ParloConfigVersion.cmake
  DESTINATION ${parlo_cmake_dir} COMPONENT Parlo)

file(RELATIVE_PATH PARLO_PC_PREFIX_FROM_PCFILEDIR /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
# The prefix is found from the file's own place, so the same file serves
# `cmake --install --prefix P` and the package installed under /usr.
configure_file(${CMAKE_CURRENT_LIST_DIR}/parlo.pc.in ${CMAKE_CURRENT_BINARY_DIR}/parlo.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/parlo.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT Parlo)
