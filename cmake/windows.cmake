# Windows build: the real backend, the two programs and the desktop rig.
enable_language(RC)
# Both mingw-w64 compilers, whichever one this build uses: the window-event library and the test
# task are made in both bitnesses.
find_program(PELK_CXX_32 i686-w64-mingw32-g++-posix REQUIRED)
find_program(PELK_CXX_64 x86_64-w64-mingw32-g++-posix REQUIRED)
add_link_options(-static -municode -mwindows)
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  # A 32-bit library's stdcall exports go by their plain names, as callers look them up.
  string(APPEND CMAKE_SHARED_LINKER_FLAGS " -Wl,--kill-at")
  string(APPEND CMAKE_MODULE_LINKER_FLAGS " -Wl,--kill-at")
endif()
# Built for size: each function and datum in its own section so that the linker drops what
# nothing calls, and the programs stripped (the launcher embeds the watcher file as built).
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  set(CMAKE_CXX_FLAGS_RELEASE "-Os -DNDEBUG -ffunction-sections -fdata-sections -fno-exceptions")
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    # Without exceptions nothing unwinds: 32-bit code needs no unwind tables (64-bit code keeps
    # the ones its calling convention asks for).
    string(APPEND CMAKE_CXX_FLAGS_RELEASE " -fno-asynchronous-unwind-tables")
  endif()
  add_link_options(-Wl,--gc-sections -s)
endif()
# Up to C++17 libstdc++ links its own prebuilt std::string and std::wstring, built with
# exceptions, which bring the exception runtime and its thread support along; from C++20 the
# members we use are made in our units, without exceptions.
set(CMAKE_CXX_STANDARD 20)
set_target_properties(pelk_common pelk_launcher pelk_watcher PROPERTIES CXX_STANDARD 20)

# Backend files: <service>.cpp serve both platforms; where the device differs, the differing
# pieces live in <service>_desktop.cpp (linked here) and <service>_ce.cpp (the device's twin).
file(GLOB WIN32_SRC CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/win32/*.cpp)
list(FILTER WIN32_SRC EXCLUDE REGEX "_ce\\.cpp$")
add_library(pelk_win32 STATIC ${WIN32_SRC} ${CMAKE_SOURCE_DIR}/platform/win32/win32.h)
set_target_properties(pelk_win32 PROPERTIES LINKER_LANGUAGE CXX)
target_compile_definitions(pelk_win32 PUBLIC UNICODE _UNICODE WIN32_LEAN_AND_MEAN)
# <windows.h> compiled once for the backend's files, which all read it through win32.h: after
# every seam header, whose names <windows.h> would otherwise turn into its macros.
file(GLOB PELK_SEAM_HEADERS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/*.h)
target_precompile_headers(pelk_win32 PRIVATE ${PELK_SEAM_HEADERS}
                          ${CMAKE_SOURCE_DIR}/platform/win32/win32.h)
# It reads the device's values of names that <windows.h> makes macros of before it includes it.
set_source_files_properties(${CMAKE_SOURCE_DIR}/platform/win32/display_desktop.cpp PROPERTIES
                            SKIP_PRECOMPILE_HEADERS ON)
# The libraries a popup started with "#DISPLAY" does not call are loaded when first used: their
# calls go through delay-load import libraries made from the toolchain's own, every export listed.
# Not at 32 bits: there the delayed calls jumped to address 0 (measured: the watcher's rules and
# the menus' pictures), so the 32-bit programs import these libraries as usual.
set(PELK_DELAYED_LIBS)
foreach(dll comctl32 shell32 msimg32 ole32 winmm)
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    list(APPEND PELK_DELAYED_LIBS ${dll})
    continue()
  endif()
  find_library(PELK_IMPORT_${dll} NAMES lib${dll}.a)
  set(delayed ${CMAKE_BINARY_DIR}/delayed/lib${dll}_delayed.a)
  if(NOT EXISTS ${delayed})
    execute_process(COMMAND ${CMAKE_NM} -g --defined-only ${PELK_IMPORT_${dll}}
                    OUTPUT_VARIABLE symbols)
    string(REGEX MATCHALL "__imp_[A-Za-z0-9_]+" names "${symbols}")
    list(TRANSFORM names REPLACE "^__imp_" "")
    list(REMOVE_DUPLICATES names)
    list(JOIN names "\n" exports)
    file(WRITE ${CMAKE_BINARY_DIR}/delayed/${dll}.def "LIBRARY ${dll}.dll\nEXPORTS\n${exports}\n")
    execute_process(COMMAND ${CMAKE_DLLTOOL} --input-def ${CMAKE_BINARY_DIR}/delayed/${dll}.def
                            --output-delaylib ${delayed} COMMAND_ERROR_IS_FATAL ANY)
  endif()
  list(APPEND PELK_DELAYED_LIBS ${delayed})
endforeach()
# Linked after the portable libraries, which call the seam; the backend uses none of them.
set(PELK_WIN32_LIBS pelk_win32 gdi32 user32 ${PELK_DELAYED_LIBS} advapi32)

# Device-only services: compiled against our own declarations so they cannot rot, never linked.
file(GLOB CE_SRC CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/win32/*_ce.cpp)
if(CE_SRC)
  add_library(pelk_ce_check OBJECT ${CE_SRC})
  target_compile_definitions(pelk_ce_check PRIVATE _WIN32_WCE=0x502 UNICODE _UNICODE)
endif()

function(pelk_program name entry)
  add_executable(${name} ${CMAKE_SOURCE_DIR}/platform/win32/entry/${entry} ${ARGN})
  target_link_libraries(${name} PRIVATE ${PELK_PROGRAM_LIBS} ${PELK_WIN32_LIBS})
endfunction()

if(EXISTS ${CMAKE_SOURCE_DIR}/platform/win32/entry/pelksw.cpp)
  set(PELK_PROGRAM_LIBS pelk_watcher pelk_common)
  pelk_program(pelksw pelksw.cpp ${CMAKE_SOURCE_DIR}/watcher/version.rc)
endif()

if(EXISTS ${CMAKE_SOURCE_DIR}/platform/win32/entry/pelkmenu.cpp)
  file(GLOB RC_SRC CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/launcher/resources/*.rc)
  set(PELK_PROGRAM_LIBS pelk_launcher pelk_common)
  pelk_program(pelkmenu pelkmenu.cpp ${RC_SRC})
  if(TARGET pelksw)
    # The launcher embeds the very watcher file this build made.
    add_dependencies(pelkmenu pelksw)
    set_source_files_properties(${CMAKE_SOURCE_DIR}/launcher/resources/pelksw.rc
                                PROPERTIES OBJECT_DEPENDS ${CMAKE_BINARY_DIR}/pelksw.exe)
    target_compile_definitions(pelkmenu PRIVATE PELKSW_EXE="$<TARGET_FILE:pelksw>")
  endif()
endif()
# The stopwatch of the folder-menu benchmark under Wine (bench/folder_listing.cpp).
add_executable(folder_clock ${CMAKE_SOURCE_DIR}/bench/win/folder_clock.cpp)
target_link_libraries(folder_clock PRIVATE pelk_launcher pelk_common ${PELK_WIN32_LIBS})
include(${CMAKE_SOURCE_DIR}/launcher/resources/glyphset.cmake)
include(${CMAKE_SOURCE_DIR}/watcher/watcher_icon.cmake)
include(${CMAKE_SOURCE_DIR}/platform/win32/window_events_desktop/window_events_desktop.cmake)

file(GLOB RIG_DIRS LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/rig/*)
foreach(dir ${RIG_DIRS})
  if(IS_DIRECTORY ${dir} AND EXISTS ${dir}/CMakeLists.txt)
    # A stand-in that is not a plain program (a library) says how it is built.
    add_subdirectory(${dir})
  elseif(IS_DIRECTORY ${dir})
    get_filename_component(name ${dir} NAME)
    file(GLOB src CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.rc)
    if(src)
      add_executable(${name} ${src})
      target_compile_definitions(${name} PRIVATE UNICODE _UNICODE)
      target_link_libraries(${name} PRIVATE gdi32 user32 comctl32 shell32)
    endif()
  endif()
endforeach()

# The test task in both bitnesses whichever this build is (taskapp32.exe, taskapp64.exe), so
# that the tests can open windows of 32-bit and 64-bit programs side by side.
foreach(bits 32 64)
  set(exe ${CMAKE_BINARY_DIR}/taskapp${bits}.exe)
  add_custom_command(OUTPUT ${exe}
    COMMAND ${PELK_CXX_${bits}} -Os -s -static -municode -mwindows -DUNICODE -D_UNICODE
            -I${CMAKE_SOURCE_DIR} -o ${exe} ${CMAKE_SOURCE_DIR}/rig/taskapp/taskapp.cpp
            -lgdi32 -luser32 -lcomctl32 -lshell32
    DEPENDS ${CMAKE_SOURCE_DIR}/rig/taskapp/taskapp.cpp VERBATIM)
  list(APPEND PELK_TASKAPPS ${exe})
endforeach()
add_custom_target(taskapps ALL DEPENDS ${PELK_TASKAPPS})

# The configuration checker: a console program over the real backend, beside the launcher.
add_executable(pelkcheck ${CMAKE_SOURCE_DIR}/checker/pelkcheck_windows.cpp ${PELK_CHECKER_SRC})
target_link_options(pelkcheck PRIVATE -mconsole)
target_link_libraries(pelkcheck PRIVATE pelk_launcher pelk_watcher pelk_common ${PELK_WIN32_LIBS})
