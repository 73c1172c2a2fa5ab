# The launcher's pictures, drawn at build time by make_pictures.py: the program's own icons
# (tray entries, program, folder), compiled into pelkmenu, and the data-only image libraries
# glyphset.<dpi>.dll placed beside it, one per screen dpi the emulated device runs at.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(PELK_PICTURES ${CMAKE_BINARY_DIR}/pictures)
set(PELK_MAKE_PICTURES ${CMAKE_SOURCE_DIR}/launcher/resources/make_pictures.py)

if(TARGET pelkmenu)
  add_custom_command(OUTPUT ${PELK_PICTURES}/icons/icons.rc
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PELK_PICTURES}/icons
    COMMAND Python3::Interpreter ${PELK_MAKE_PICTURES} icons ${PELK_PICTURES}/icons
    DEPENDS ${PELK_MAKE_PICTURES} VERBATIM)
  target_sources(pelkmenu PRIVATE ${PELK_PICTURES}/icons/icons.rc)
endif()

foreach(dpi 96 192)
  set(dir ${PELK_PICTURES}/glyphs${dpi})
  add_custom_command(OUTPUT ${dir}/glyphset.rc
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND Python3::Interpreter ${PELK_MAKE_PICTURES} glyphs ${dpi} ${dir}
    DEPENDS ${PELK_MAKE_PICTURES} VERBATIM)
  add_library(glyphset${dpi} SHARED ${dir}/glyphset.rc)
  set_target_properties(glyphset${dpi} PROPERTIES OUTPUT_NAME glyphset.${dpi} PREFIX ""
    LINKER_LANGUAGE C RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  target_link_options(glyphset${dpi} PRIVATE -nostdlib -Wl,-e,0)
  if(TARGET pelkmenu)
    add_dependencies(pelkmenu glyphset${dpi})
  endif()
endforeach()
