# Fuzz build (clang only; -DPELK_FUZZ=ON in a build folder of its own): every target of this
# folder is compiled with AddressSanitizer and UndefinedBehaviorSanitizer, stopping at the first
# report, the libraries and the fuzz targets also with fuzzer coverage, and each fuzz/<name>.cpp
# becomes the libFuzzer executable fuzz_<name>, linked with the portable libraries and the fake
# world. The same build gives the sanitized unit tests (scripts/sanitized_unit_tests.sh).
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "PELK_FUZZ needs clang: configure with CC=clang CXX=clang++")
endif()

# The flags in force at the end of this folder apply to all of its targets, libraries included.
set(PELK_SANITIZE "-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer")
string(APPEND CMAKE_C_FLAGS " ${PELK_SANITIZE}")
string(APPEND CMAKE_CXX_FLAGS " ${PELK_SANITIZE}")
# The fuzzer's coverage only where it fuzzes: the libraries and the fuzz targets, not the test
# programs (a sixth of their compile time).
foreach(lib ${PELK_NATIVE_LIBS})
  target_compile_options(${lib} PRIVATE -fsanitize=fuzzer-no-link)
endforeach()
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${PELK_SANITIZE}")
# The sanitizers' usual level: quick to compile, and reports keep their file and line.
set(CMAKE_C_FLAGS_RELWITHDEBINFO "-O1 -gline-tables-only -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O1 -gline-tables-only -DNDEBUG")

file(GLOB FUZZ_SRC CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*.cpp)
set(PELK_FUZZ_TARGETS)
foreach(src ${FUZZ_SRC})
  get_filename_component(name ${src} NAME_WE)
  add_executable(fuzz_${name} ${src})
  target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer-no-link)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(fuzz_${name} PRIVATE ${PELK_NATIVE_LIBS})
  list(APPEND PELK_FUZZ_TARGETS fuzz_${name})
endforeach()
# `cmake --build <dir> --target fuzz` builds every fuzz executable and nothing else.
if(PELK_FUZZ_TARGETS)
  add_custom_target(fuzz DEPENDS ${PELK_FUZZ_TARGETS})
endif()
