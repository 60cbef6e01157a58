# The translator's libFuzzer target (clang only). It compiles the translator
# and its tables itself, with coverage and sanitizers, apart from libParlo.so.
file(GLOB parlo_fuzz_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/Parlo/translator/*.cpp
  ${PROJECT_SOURCE_DIR}/Parlo/tables/*.cpp)
add_executable(parlo_translate_fuzzer ${CMAKE_CURRENT_LIST_DIR}/TranslateTextFuzzer.cpp ${parlo_fuzz_sources})
target_compile_options(parlo_translate_fuzzer PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
target_link_options(parlo_translate_fuzzer PRIVATE -fsanitize=fuzzer,address,undefined)
