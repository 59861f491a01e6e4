# tavrix_add_test(name SOURCES a.cpp b.cpp LIBS lib...): one GoogleTest program,
# its cases registered with CTest one by one.
function(tavrix_add_test name)
  if(NOT TAVRIX_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  include(GoogleTest)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                       DISCOVERY_TIMEOUT 30)
endfunction()

# tavrix_add_fuzzer(name SOURCES a.cpp LIBS lib... [CORPUS dir]): a libFuzzer target,
# built only with TAVRIX_FUZZ, into <build>/fuzzers/; its seed corpus folder is
# recorded beside it as <name>.corpus (default: corpus/<name> next to the sources).
function(tavrix_add_fuzzer name)
  if(NOT TAVRIX_FUZZ)
    return()
  endif()
  cmake_parse_arguments(F "" "CORPUS" "SOURCES;LIBS" ${ARGN})
  if(NOT F_CORPUS)
    set(F_CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
  endif()
  add_executable(${name} ${F_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzzers)
  file(WRITE ${CMAKE_BINARY_DIR}/fuzzers/${name}.corpus "${F_CORPUS}\n")
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${F_LIBS})
endfunction()
