# platform_embed_resources(<target> MODULE <symbol> TYPE <type> FILES <file>...)
# Compiles the files into <target> as resources of <type>, each named by its
# file name without extension, reachable through the ResourceModule <symbol>
# (which may be qualified by its namespace: parlo::WaveResources).
# Repeating TYPE/FILES groups is not needed by anyone yet; one type per call.
function(platform_embed_resources target)
  cmake_parse_arguments(R "" "MODULE;TYPE" "FILES" ${ARGN})
  string(REPLACE "::" "_" file_stem ${R_MODULE})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${file_stem}.resources.cpp)
  set(args)
  foreach(file IN LISTS R_FILES)
    get_filename_component(name ${file} NAME_WE)
    list(APPEND args ${R_TYPE} ${name} ${file})
  endforeach()
  add_custom_command(
    OUTPUT ${out}
    COMMAND resource_compiler ${out} ${R_MODULE} ${args}
    DEPENDS resource_compiler ${R_FILES}
    COMMENT "Embedding ${R_TYPE} resources into ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
  target_link_libraries(${target} PUBLIC platform_resources)
endfunction()
