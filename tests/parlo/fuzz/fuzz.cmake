# The libFuzzer targets (clang only).
# The translator's target compiles the translator and its tables itself, with
# coverage and sanitizers, apart from libParlo.so.
file(GLOB parlo_fuzz_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/Parlo/translator/*.cpp
  ${PROJECT_SOURCE_DIR}/Parlo/tables/*.cpp)
add_executable(parlo_translate_fuzzer ${CMAKE_CURRENT_LIST_DIR}/TranslateTextFuzzer.cpp ${parlo_fuzz_sources})
target_compile_options(parlo_translate_fuzzer PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
target_link_options(parlo_translate_fuzzer PRIVATE -fsanitize=fuzzer,address,undefined)

# One target per speech path, through its export and the real engines. The
# library's code, the speech layer and the engine host are built with the
# address sanitizer in this tree (the fuzz preset), the engines run in the host.
foreach(path IN ITEMS sapi5 sapi4)
  string(TOUPPER ${path} upper)
  add_executable(parlo_${path}_fuzzer ${CMAKE_CURRENT_LIST_DIR}/SpeechPathFuzzer.cpp)
  target_compile_definitions(parlo_${path}_fuzzer PRIVATE PARLO_FUZZ_EXPORT=${upper}_SpeakToWave)
  target_compile_options(parlo_${path}_fuzzer PRIVATE -fsanitize=fuzzer)
  target_link_options(parlo_${path}_fuzzer PRIVATE -fsanitize=fuzzer)
  target_link_libraries(parlo_${path}_fuzzer PRIVATE ParloCore platform_speech)
endforeach()
