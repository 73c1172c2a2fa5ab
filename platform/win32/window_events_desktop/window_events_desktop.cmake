# The window-event library of the desktop taskbar hook (taskbar_hook_desktop.cpp): a DLL that
# global hooks load into every GUI process, embedded as a resource into pelksw.
if(TARGET pelksw)
  set(dir ${CMAKE_SOURCE_DIR}/platform/win32/window_events_desktop)
  add_library(window_events_desktop SHARED ${dir}/window_events_desktop.cpp)
  set_target_properties(window_events_desktop PROPERTIES PREFIX "")
  target_compile_definitions(window_events_desktop PRIVATE UNICODE _UNICODE WIN32_LEAN_AND_MEAN)
  target_link_libraries(window_events_desktop PRIVATE user32 -s)
  target_sources(pelksw PRIVATE ${dir}/window_events_desktop.rc)
  add_dependencies(pelksw window_events_desktop)
  set_source_files_properties(${dir}/window_events_desktop.rc PROPERTIES
    OBJECT_DEPENDS ${CMAKE_BINARY_DIR}/window_events_desktop.dll
    COMPILE_DEFINITIONS WINDOW_EVENTS_DLL="${CMAKE_BINARY_DIR}/window_events_desktop.dll")
endif()
