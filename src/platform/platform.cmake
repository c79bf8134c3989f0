# Platform services: the only library that touches SDL, libpng and font files.
# The text-grid glyph table is generated at build time from the console font.
vergo_subsystem(platform ${VERGO_GLYPH_TABLE_SOURCE})
target_link_libraries(vergo_platform PUBLIC PkgConfig::SDL2 PNG::PNG ZLIB::ZLIB)
add_dependencies(vergo_platform vergo_fonts vergo_glyph_table)
