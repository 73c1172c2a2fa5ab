# The watcher's program icon (group 104), drawn at build time by make_icon.py and compiled
# into pelksw.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
if(TARGET pelksw)
  set(PELK_WATCHER_ICON ${CMAKE_BINARY_DIR}/watcher_icon)
  add_custom_command(OUTPUT ${PELK_WATCHER_ICON}/pelksw_icon.rc
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/watcher/make_icon.py ${PELK_WATCHER_ICON}
    DEPENDS ${CMAKE_SOURCE_DIR}/watcher/make_icon.py VERBATIM)
  target_sources(pelksw PRIVATE ${PELK_WATCHER_ICON}/pelksw_icon.rc)
endif()
