# Device build (cmake/wince-arm.cmake; never run here, see there): every backend file but the
# desktop twins, the two programs, and none of the rig, the benchmarks or the image libraries
# (resource files a device may lack).
# The backend library takes the platform/win32/ files of the device's list
# (cmake/device_files.cmake, which the ARM check reads too); its entry files go to the programs,
# and its portable folders are those of the portable libraries (CMakeLists.txt).
include(cmake/device_files.cmake)
set(DEVICE_SRC ${PELK_DEVICE_FILES})
list(FILTER DEVICE_SRC INCLUDE REGEX "^platform/win32/[^/]+$")
list(TRANSFORM DEVICE_SRC PREPEND ${CMAKE_SOURCE_DIR}/)
add_library(pelk_win32 STATIC ${DEVICE_SRC})
target_compile_definitions(pelk_win32 PUBLIC UNICODE _UNICODE WIN32_LEAN_AND_MEAN)

# The device's libraries (platform/win32/ce_api.h says what each serves); CMake's WindowsCE
# platform links coredll and, with the SDKs' compilers, corelibc already.
set(PELK_DEVICE_LIBS pelk_win32 coredll aygshell toolhelp commctrl ole32)

# The entry files define wWinMain.
function(pelk_device_program name entry)
  add_executable(${name} WIN32 ${CMAKE_SOURCE_DIR}/platform/win32/entry/${entry} ${ARGN})
  target_link_libraries(${name} PRIVATE ${PELK_PROGRAM_LIBS} ${PELK_DEVICE_LIBS})
  target_link_options(${name} PRIVATE /entry:wWinMainCRTStartup)
endfunction()

set(PELK_PROGRAM_LIBS pelk_watcher pelk_common)
pelk_device_program(pelksw pelksw.cpp)
include(${CMAKE_SOURCE_DIR}/watcher/watcher_icon.cmake)

file(GLOB RC_SRC CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/launcher/resources/*.rc)
set(PELK_PROGRAM_LIBS pelk_launcher pelk_common)
pelk_device_program(pelkmenu pelkmenu.cpp ${RC_SRC})
add_dependencies(pelkmenu pelksw)
set_source_files_properties(${CMAKE_SOURCE_DIR}/launcher/resources/pelksw.rc
                            PROPERTIES OBJECT_DEPENDS ${CMAKE_BINARY_DIR}/pelksw.exe)
target_compile_definitions(pelkmenu PRIVATE PELKSW_EXE="$<TARGET_FILE:pelksw>")

# The launcher's own icons, drawn at build time as for the desktop build.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(PELK_ICONS ${CMAKE_BINARY_DIR}/pictures/icons)
add_custom_command(OUTPUT ${PELK_ICONS}/icons.rc
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PELK_ICONS}
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/launcher/resources/make_pictures.py icons ${PELK_ICONS}
  DEPENDS ${CMAKE_SOURCE_DIR}/launcher/resources/make_pictures.py VERBATIM)
target_sources(pelkmenu PRIVATE ${PELK_ICONS}/icons.rc)
