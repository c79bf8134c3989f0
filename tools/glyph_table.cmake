# The text grid's glyph table, generated from the Debian console fonts
# (console-setup-linux). Sets VERGO_GLYPH_TABLE_SOURCE for the platform
# library and the target vergo_glyph_table that makes it.
set(console_fonts /usr/share/consolefonts)
set(glyph_fonts ${console_fonts}/Uni2-VGA14.psf.gz ${console_fonts}/FullCyrSlav-VGA14.psf.gz)
set(glyph_table_source ${CMAKE_CURRENT_BINARY_DIR}/glyph_table.cpp)

add_executable(make_glyph_table ${CMAKE_CURRENT_SOURCE_DIR}/make_glyph_table.cpp
                                ${PROJECT_SOURCE_DIR}/src/platform/cp866.cpp)
target_include_directories(make_glyph_table PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(make_glyph_table PRIVATE ZLIB::ZLIB)
# A tool, not part of the program: keep it out of bin/.
set_target_properties(make_glyph_table PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})

add_custom_command(OUTPUT ${glyph_table_source}
  COMMAND make_glyph_table ${glyph_fonts} ${glyph_table_source}
  DEPENDS make_glyph_table ${glyph_fonts}
  COMMENT "Generating the text-grid glyph table from the console fonts"
  VERBATIM)
add_custom_target(vergo_glyph_table DEPENDS ${glyph_table_source})

set(VERGO_GLYPH_TABLE_SOURCE ${glyph_table_source} PARENT_SCOPE)
