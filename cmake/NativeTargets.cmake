# Native build: the portable program on the simulated desktop and headless widgets, its tests and
# its benchmarks.
find_package(GTest REQUIRED)
# The benchmark build cannot do without the library; the test build builds benchmarks when it is there.
if(QLR_TESTS)
  find_package(benchmark QUIET)
else()
  find_package(benchmark REQUIRED)
endif()

qlr_sources(FAKE_SOURCES src/platform/fake/*.cpp src/ui/headless/*.cpp)
qlr_library(quillora_fake ${FAKE_SOURCES})
target_link_libraries(quillora_fake PUBLIC quillora_core)

# Shared test helpers (fixtures) live in tests/support.
qlr_sources(TEST_SUPPORT_SOURCES tests/support/*.cpp)
qlr_library(quillora_test_support ${TEST_SUPPORT_SOURCES})
target_include_directories(quillora_test_support PUBLIC ${CMAKE_SOURCE_DIR}/tests)
target_compile_definitions(quillora_test_support PUBLIC QLR_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
target_link_libraries(quillora_test_support PUBLIC quillora_fake GTest::gtest GTest::gmock)

# One test program per folder: tests/unit/<subsystem> gives test_<subsystem>; tests/scenario
# gives test_scenario. The benchmark build leaves them out: it builds only what the benchmarks run.
if(QLR_TESTS)
  enable_testing()
  file(GLOB TEST_DIRS LIST_DIRECTORIES true CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/tests/unit/* ${CMAKE_SOURCE_DIR}/tests/scenario ${CMAKE_SOURCE_DIR}/tests/fuzz)
  set(QLR_TEST_PROGRAMS "")
  foreach(dir IN LISTS TEST_DIRS)
    if(NOT IS_DIRECTORY ${dir})
      continue()
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(NOT sources)
      continue()
    endif()
    get_filename_component(name ${dir} NAME)
    add_executable(test_${name} ${sources})
    target_link_libraries(test_${name} PRIVATE quillora_test_support GTest::gtest_main)
    add_test(NAME ${name} COMMAND test_${name})
    list(APPEND QLR_TEST_PROGRAMS test_${name})
  endforeach()
  # scripts/test reads this list to know which programs to run.
  string(REPLACE ";" "\n" QLR_TEST_PROGRAM_LINES "${QLR_TEST_PROGRAMS}")
  file(WRITE ${CMAKE_BINARY_DIR}/test-programs.txt "${QLR_TEST_PROGRAM_LINES}\n")
endif()

# Benchmarks: bench/*.cpp, one program each.
if(benchmark_FOUND)
  file(GLOB BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
  foreach(source IN LISTS BENCH_SOURCES)
    get_filename_component(name ${source} NAME_WE)
    add_executable(bench_${name} ${source})
    target_link_libraries(bench_${name} PRIVATE quillora_test_support benchmark::benchmark)
    # A benchmark that measures against OpenSSL links it; nothing else in the program does.
    file(STRINGS ${source} uses_openssl REGEX "#include <openssl/")
    if(uses_openssl)
      find_package(OpenSSL REQUIRED)
      target_link_libraries(bench_${name} PRIVATE OpenSSL::Crypto)
    endif()
  endforeach()
endif()

# The help file, and the test program that reads it back with a CHM reader; the benchmark build
# needs neither.
if(QLR_TESTS)
  include(cmake/HelpFile.cmake)
  add_subdirectory(help/generator ${CMAKE_BINARY_DIR}/helpgen)
  set(QLR_HELP_FILE ${CMAKE_BINARY_DIR}/Quillora.chm)
  qlr_help_file(${QLR_HELP_FILE} $<TARGET_FILE:helpgen> helpgen)
  if(TARGET test_help)
    find_library(QLR_CHMLIB chm REQUIRED)
    target_link_libraries(test_help PRIVATE quillora_helppage ${QLR_CHMLIB})
    target_compile_definitions(test_help PRIVATE QLR_HELP_FILE="${QLR_HELP_FILE}"
                                                 QLR_FUNCTION_NOTES="${CMAKE_SOURCE_DIR}/help/function-notes.txt")
    add_dependencies(test_help helpfile)
  endif()
endif()
