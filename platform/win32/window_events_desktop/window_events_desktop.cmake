# The window-event library of the desktop taskbar hook (taskbar_hook_desktop.cpp): a DLL that
# global hooks load into every GUI process of its bitness, made 32-bit and 64-bit by the two
# mingw-w64 compilers whichever this build uses, and both embedded as resources into pelksw. It
# needs no C runtime, so none is linked: the files stay a few KB. (PELK_CXX_32 and PELK_CXX_64
# are the two compilers, cmake/windows.cmake.)
if(TARGET pelksw)
  set(dir ${CMAKE_SOURCE_DIR}/platform/win32/window_events_desktop)
  set(resources)
  foreach(bits 32 64)
    if(bits EQUAL 32)
      # Nothing unwinds through 32-bit code without unwind tables (64-bit code keeps its own);
      # the stdcall exports go by their plain names.
      set(unwind -fno-asynchronous-unwind-tables -Wl,--kill-at)
    else()
      set(unwind)
    endif()
    set(dll ${CMAKE_BINARY_DIR}/window_events_desktop_${bits}.dll)
    add_custom_command(OUTPUT ${dll}
      COMMAND ${PELK_CXX_${bits}} -std=c++17 -Os -s -shared -fno-exceptions ${unwind}
              -nostdlib -nostartfiles -Wl,--entry=0 -DUNICODE -D_UNICODE -DWIN32_LEAN_AND_MEAN
              -I${CMAKE_SOURCE_DIR} -o ${dll} ${dir}/window_events_desktop.cpp -luser32 -lkernel32
      DEPENDS ${dir}/window_events_desktop.cpp ${dir}/window_events_desktop.h VERBATIM)
    list(APPEND resources ${dll})
  endforeach()
  add_custom_target(window_events_desktop DEPENDS ${resources})
  target_sources(pelksw PRIVATE ${dir}/window_events_desktop.rc)
  add_dependencies(pelksw window_events_desktop)
  set_source_files_properties(${dir}/window_events_desktop.rc PROPERTIES
    OBJECT_DEPENDS "${resources}"
    COMPILE_DEFINITIONS "WINDOW_EVENTS_FOLDER=${CMAKE_BINARY_DIR}")
endif()
