# Windows build: the real backend, the two programs and the desktop rig.
enable_language(RC)
add_link_options(-static -municode -mwindows)

# Backend files: <service>.cpp serve both platforms; where the device differs, the differing
# pieces live in <service>_desktop.cpp (linked here) and <service>_ce.cpp (the device's twin).
file(GLOB WIN32_SRC CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/win32/*.cpp)
list(FILTER WIN32_SRC EXCLUDE REGEX "_ce\\.cpp$")
add_library(pelk_win32 STATIC ${WIN32_SRC} ${CMAKE_SOURCE_DIR}/platform/win32/win32.h)
set_target_properties(pelk_win32 PROPERTIES LINKER_LANGUAGE CXX)
target_compile_definitions(pelk_win32 PUBLIC UNICODE _UNICODE WIN32_LEAN_AND_MEAN)
set(PELK_WIN32_LIBS pelk_win32 gdi32 user32 comctl32 shell32 ole32 msimg32 advapi32 winmm)

# Device-only services: compiled against our own declarations so they cannot rot, never linked.
file(GLOB CE_SRC CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/win32/*_ce.cpp)
if(CE_SRC)
  add_library(pelk_ce_check OBJECT ${CE_SRC})
  target_compile_definitions(pelk_ce_check PRIVATE _WIN32_WCE=0x502 UNICODE _UNICODE)
endif()

function(pelk_program name entry)
  add_executable(${name} ${CMAKE_SOURCE_DIR}/platform/win32/entry/${entry} ${ARGN})
  target_link_libraries(${name} PRIVATE -Wl,--start-group ${PELK_PROGRAM_LIBS} ${PELK_WIN32_LIBS} -Wl,--end-group)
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
include(${CMAKE_SOURCE_DIR}/launcher/resources/glyphset.cmake)
include(${CMAKE_SOURCE_DIR}/watcher/watcher_icon.cmake)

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

# The configuration checker: a console program over the real backend, beside the launcher.
file(GLOB CHECKER_SRC CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/checker/*.cpp)
list(FILTER CHECKER_SRC EXCLUDE REGEX "/pelkcheck_native\\.cpp$")
add_executable(pelkcheck ${CHECKER_SRC})
target_link_options(pelkcheck PRIVATE -mconsole)
target_link_libraries(pelkcheck PRIVATE
  -Wl,--start-group pelk_launcher pelk_watcher pelk_common ${PELK_WIN32_LIBS} -Wl,--end-group)
