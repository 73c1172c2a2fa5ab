# Native build: the fake platform, unit tests (one executable per folder of tests/unit),
# benchmarks and the end-to-end driver.
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
enable_testing()

pelk_library(pelk_fake platform/fake)

add_library(pelk_checker STATIC ${PELK_CHECKER_SRC})

# The libraries in link order, each using only those after it: the portable libraries call the
# seam, and the fake world, which supplies it, uses none of them.
set(PELK_NATIVE_LIBS pelk_checker pelk_launcher pelk_watcher pelk_common pelk_fake)
# A link in that order fails on a use of an earlier library only where no earlier object happens
# to pull the definition in; the check reads every use.
list(TRANSFORM PELK_NATIVE_LIBS REPLACE ".+" "$<TARGET_FILE:\\0>" OUTPUT_VARIABLE archives)
add_test(NAME link_order COMMAND python3 ${CMAKE_SOURCE_DIR}/scripts/link_order_check.py
                                 ${CMAKE_NM} ${archives})

# pelkcheck reads a host folder as the device through the fake world.
add_executable(pelkcheck ${CMAKE_SOURCE_DIR}/checker/pelkcheck_native.cpp)
target_link_libraries(pelkcheck PRIVATE ${PELK_NATIVE_LIBS})
add_test(NAME pelkcheck_samples COMMAND pelkcheck ${CMAKE_SOURCE_DIR}/samples/pelkmenu.pkc)

# Test programs compile unoptimised and without debug data: they take most of the compile
# time and run for seconds. The code they test keeps the build type's flags.
set(PELK_TEST_COMPILE -O0 -g0)
# GoogleTest's header, compiled once for every test program (this target's empty unit is never
# linked). A program can use it only with the same flags, so the per-folder PELK_TEST_DATA is
# set on each program's sources, not on the program.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/test_header.cpp CONTENT "")
add_library(pelk_test_header OBJECT ${CMAKE_BINARY_DIR}/test_header.cpp)
target_compile_options(pelk_test_header PRIVATE ${PELK_TEST_COMPILE})
target_link_libraries(pelk_test_header PRIVATE GTest::gtest)
target_precompile_headers(pelk_test_header PRIVATE <gtest/gtest.h>)

set(PELK_UNIT_TARGETS)
file(GLOB UNIT_DIRS LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/unit/*)
foreach(dir ${UNIT_DIRS})
  if(IS_DIRECTORY ${dir})
    get_filename_component(area ${dir} NAME)
    file(GLOB_RECURSE src CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(src)
      add_executable(unit_${area} ${src})
      target_link_libraries(unit_${area} PRIVATE ${PELK_NATIVE_LIBS} GTest::gtest_main)
      set_source_files_properties(${src} PROPERTIES
        COMPILE_DEFINITIONS PELK_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/unit/${area}/data")
      target_compile_options(unit_${area} PRIVATE ${PELK_TEST_COMPILE})
      target_precompile_headers(unit_${area} REUSE_FROM pelk_test_header)
      add_test(NAME unit_${area} COMMAND unit_${area})
      list(APPEND PELK_UNIT_TARGETS unit_${area})
    endif()
  endif()
endforeach()

# `cmake --build <dir> --target unit_tests` builds the programs ctest runs and nothing else.
add_custom_target(unit_tests DEPENDS ${PELK_UNIT_TARGETS} pelkcheck)

file(GLOB BENCH_SRC CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
foreach(src ${BENCH_SRC})
  get_filename_component(name ${src} NAME_WE)
  add_executable(bench_${name} ${src})
  target_link_libraries(bench_${name} PRIVATE ${PELK_NATIVE_LIBS} benchmark::benchmark)
endforeach()

file(GLOB E2E_SRC CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e/*.cpp)
if(E2E_SRC)
  add_executable(e2e_tests ${E2E_SRC})
  target_compile_options(e2e_tests PRIVATE ${PELK_TEST_COMPILE})
  target_precompile_headers(e2e_tests REUSE_FROM pelk_test_header)
  target_link_libraries(e2e_tests PRIVATE GTest::gtest_main)
endif()

# Fuzz targets (libFuzzer) need clang: scripts/test makes a separate build/fuzz with it.
if(PELK_FUZZ)
  include(cmake/fuzz.cmake)
endif()

# The browser view of the device's screen (needs the packages of scripts/deps.sh web).
add_test(NAME web_view COMMAND bash ${CMAKE_SOURCE_DIR}/tests/web/web_view_test.sh)
set_tests_properties(web_view PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 60)
# The manual names every keyword, line kind, command and watcher switch of the programs' tables.
add_test(NAME manual_coverage COMMAND python3 ${CMAKE_SOURCE_DIR}/tests/docs/manual_coverage_test.py)
# The layer check finds what it must on small trees (scripts/test runs it on launcher/).
add_test(NAME layer_check COMMAND python3 ${CMAKE_SOURCE_DIR}/tests/scripts/layer_check_test.py)
add_test(NAME link_order_check
         COMMAND python3 ${CMAKE_SOURCE_DIR}/tests/scripts/link_order_check_test.py)
