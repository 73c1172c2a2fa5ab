# The files a device build compiles, relative to the source folder: the portable code and every
# backend file but what is named for the desktop (the "_desktop" twins, the desktop's own DLL),
# the entry files among them. cmake/wince.cmake builds them; scripts/ce_check.sh checks them, as
# this file prints them when run as a script (cmake -P cmake/device_files.cmake).
get_filename_component(root ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)
if(CMAKE_SCRIPT_MODE_FILE)
  set(rescan)
else()
  set(rescan CONFIGURE_DEPENDS)
endif()
file(GLOB_RECURSE PELK_DEVICE_FILES ${rescan} RELATIVE ${root}
     ${root}/common/*.cpp ${root}/launcher/*.cpp ${root}/watcher/*.cpp ${root}/platform/win32/*.cpp)
list(FILTER PELK_DEVICE_FILES EXCLUDE REGEX "_desktop(\\.cpp$|/)")
if(CMAKE_SCRIPT_MODE_FILE)
  list(JOIN PELK_DEVICE_FILES "\n" lines)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${lines}")
endif()
