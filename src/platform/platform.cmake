# Platform services: the only library that touches SDL, libpng and font files.
# The text-grid glyph table is generated at build time from the console font.
vergo_subsystem(platform ${VERGO_GLYPH_TABLE_SOURCE})
# OpenGL only to ask which rasteriser the window's renderer runs on.
find_package(OpenGL REQUIRED)
target_link_libraries(vergo_platform PUBLIC PkgConfig::SDL2 PNG::PNG ZLIB::ZLIB OpenGL::GL)
add_dependencies(vergo_platform vergo_fonts vergo_glyph_table)
